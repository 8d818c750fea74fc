/*
 * Expands the shared callback lists into method definitions that append each call to Calls, so a
 * callback added to a list is recorded without further code here.
 */
#include "tests/support/webapi/RecordingWebCallbacks.h"

namespace tindrel::testing {

#define TINDREL_RECORD_CODED(Name, Reply) \
    void RecordingWebCallbacks::Name(const Reply& reply, ValtorApiErrorCode errorCode) { \
        Calls.push_back({#Name, errorCode, true, reply}); \
    }
#define TINDREL_RECORD_UNCODED(Name, Reply) \
    void RecordingWebCallbacks::Name(const Reply& reply) { Calls.push_back({#Name, ValtorApiErrorCode(), false, reply}); }
// With no reply to copy, the record's any stays empty, and Last on it throws bad_any_cast.
#define TINDREL_RECORD_BARE(Name) \
    void RecordingWebCallbacks::Name() { Calls.push_back({#Name, ValtorApiErrorCode(), false, {}}); }
TINDREL_WEB_CALLBACKS(TINDREL_RECORD_CODED, TINDREL_RECORD_UNCODED)
TINDREL_TEST_WEB_CALLBACKS(TINDREL_RECORD_CODED, TINDREL_RECORD_BARE)
#undef TINDREL_RECORD_CODED
#undef TINDREL_RECORD_UNCODED
#undef TINDREL_RECORD_BARE

}  // namespace tindrel::testing
