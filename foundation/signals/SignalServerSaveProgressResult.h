#pragma once

#include "foundation/signals/ASignalServerResponse.h"

namespace tindrel {

struct SignalServerSaveProgressResult : ASignalServerResponse {
    SignalServerSaveProgressResult() = default;
    explicit SignalServerSaveProgressResult(ValtorApiErrorCode errorCode) : ASignalServerResponse(errorCode) {}
};

}  // namespace tindrel
