#pragma once

#include "foundation/signals/ASignalServerResponse.h"

namespace tindrel {

struct SignalServerSaveTutorialResult : ASignalServerResponse {
    SignalServerSaveTutorialResult() = default;
    explicit SignalServerSaveTutorialResult(ValtorApiErrorCode errorCode) : ASignalServerResponse(errorCode) {}
};

}  // namespace tindrel
