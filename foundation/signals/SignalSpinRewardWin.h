#pragma once

#include <utility>

#include "webapi/ValtorApiErrorCode.h"
#include "webapi/records/SpinReply.h"

namespace tindrel {

// The backend's answer to a spin: fired by ValtorApiManager; heard by SpinRewardService and the wheel.
struct SignalSpinRewardWin {
    SpinReply Reply;
    ValtorApiErrorCode ErrorCode;

    SignalSpinRewardWin() = default;
    SignalSpinRewardWin(SpinReply reply, ValtorApiErrorCode errorCode)
        : Reply(std::move(reply)), ErrorCode(errorCode) {}
};

}  // namespace tindrel
