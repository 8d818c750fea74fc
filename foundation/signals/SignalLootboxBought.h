#pragma once

#include <utility>

#include "webapi/ValtorApiErrorCode.h"
#include "webapi/records/BuyUsualLootboxReply.h"

namespace tindrel {

struct SignalLootboxBought {
    ValtorApiErrorCode ErrorCode;
    BuyUsualLootboxReply Reply;

    SignalLootboxBought() = default;
    SignalLootboxBought(ValtorApiErrorCode errorCode, BuyUsualLootboxReply reply)
        : ErrorCode(errorCode), Reply(std::move(reply)) {}
};

}  // namespace tindrel
