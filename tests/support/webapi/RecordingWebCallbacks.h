#pragma once

#include <any>
#include <string>
#include <vector>

#include "webapi/catalogue/ITestWebCallbacks.h"
#include "webapi/catalogue/WebCallbackList.h"

namespace tindrel::testing {

// A callback set that records every call: which operation, with which code and
// a copy of the reply. A test may extend it to look at the client during a call.
class RecordingWebCallbacks : public ITestWebCallbacks {
public:
    struct Call {
        std::string Callback;
        ValtorApiErrorCode Code;
        bool HasCode = true;
        std::any Reply;
    };

    std::vector<Call> Calls;

    // The reply of the last call, as its record type.
    template <class Reply>
    const Reply& Last() const { return std::any_cast<const Reply&>(Calls.back().Reply); }

    TINDREL_WEB_CALLBACK_OVERRIDES
    TINDREL_TEST_WEB_CALLBACK_OVERRIDES
};

}  // namespace tindrel::testing
