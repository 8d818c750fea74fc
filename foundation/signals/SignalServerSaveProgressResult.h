#pragma once

#include "foundation/signals/ASignalServerResponse.h"

namespace tindrel {

// The backend's answer to a progress save: fired by ValtorApiManager; heard by the remote save store and GameRunner.
struct SignalServerSaveProgressResult : ASignalServerResponse {
    SignalServerSaveProgressResult() = default;
    explicit SignalServerSaveProgressResult(ValtorApiErrorCode errorCode) : ASignalServerResponse(errorCode) {}
};

}  // namespace tindrel
