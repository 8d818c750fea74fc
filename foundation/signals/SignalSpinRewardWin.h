#pragma once

#include <utility>

#include "webapi/ValtorApiErrorCode.h"
#include "webapi/records/SpinReply.h"

namespace tindrel {

struct SignalSpinRewardWin {
    SpinReply Reply;
    ValtorApiErrorCode ErrorCode;

    SignalSpinRewardWin() = default;
    SignalSpinRewardWin(SpinReply reply, ValtorApiErrorCode errorCode)
        : Reply(std::move(reply)), ErrorCode(errorCode) {}
};

}  // namespace tindrel
