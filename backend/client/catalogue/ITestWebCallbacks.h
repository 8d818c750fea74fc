#pragma once

#include "backend/client/ValtorApiErrorCode.h"
#include "backend/client/catalogue/IWebCallbacks.h"
#include "backend/client/records/FailNextReply.h"
#include "backend/client/records/FailedReply.h"

namespace tindrel {

// The callbacks of the backend's two test requests. A callback set used with
// them must implement this; the game's own set does not.
class ITestWebCallbacks : public IWebCallbacks {
public:
    virtual void OnFailed(const FailedReply& reply, ValtorApiErrorCode errorCode) = 0;
    virtual void OnFailNext() = 0;
};

}  // namespace tindrel
