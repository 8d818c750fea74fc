#pragma once

#include <utility>

#include "webapi/ValtorApiErrorCode.h"
#include "webapi/records/BuyUsualLootboxReply.h"

namespace tindrel {

// The backend's answer to a lootbox purchase; heard by LootboxService.
struct SignalLootboxBought {
    ValtorApiErrorCode ErrorCode;
    BuyUsualLootboxReply Reply;

    SignalLootboxBought() = default;
    SignalLootboxBought(ValtorApiErrorCode errorCode, BuyUsualLootboxReply reply)
        : ErrorCode(errorCode), Reply(std::move(reply)) {}
};

}  // namespace tindrel
