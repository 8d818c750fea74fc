#pragma once

#include "webapi/ValtorApiErrorCode.h"
#include "webapi/catalogue/IWebCallbacks.h"
#include "webapi/catalogue/WebCallbackList.h"
#include "webapi/records/FailNextReply.h"
#include "webapi/records/FailedReply.h"

namespace tindrel {

// The callbacks of the backend's two test requests. A callback set used with
// them must implement this; the game's own set does not.
class ITestWebCallbacks : public IWebCallbacks {
public:
    TINDREL_TEST_WEB_CALLBACKS(TINDREL_WEB_CALLBACK_CODED_SLOT, TINDREL_WEB_CALLBACK_BARE_SLOT)
};

}  // namespace tindrel
