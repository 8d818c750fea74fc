#pragma once

#include "foundation/signals/ASignalServerResponse.h"

namespace tindrel {

// The backend's answer to a tutorial save: fired by ValtorApiManager; heard by the remote tutorial store.
struct SignalServerSaveTutorialResult : ASignalServerResponse {
    SignalServerSaveTutorialResult() = default;
    explicit SignalServerSaveTutorialResult(ValtorApiErrorCode errorCode) : ASignalServerResponse(errorCode) {}
};

}  // namespace tindrel
