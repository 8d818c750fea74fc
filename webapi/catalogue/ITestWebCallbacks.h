#pragma once

#include "webapi/ValtorApiErrorCode.h"
#include "webapi/catalogue/IWebCallbacks.h"
#include "webapi/records/FailNextReply.h"
#include "webapi/records/FailedReply.h"

namespace tindrel {

// The callbacks of the backend's two test requests. A callback set used with
// them must implement this; the game's own set does not.
class ITestWebCallbacks : public IWebCallbacks {
public:
    virtual void OnFailed(const FailedReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnFailNext() = 0;
};

}  // namespace tindrel
