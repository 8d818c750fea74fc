#pragma once

#include <utility>

#include "webapi/ValtorApiErrorCode.h"
#include "webapi/records/GetUsualLootboxUpdateAtReply.h"

namespace tindrel {

// The backend's lootbox stock refresh time: fired by ValtorApiManager; heard by LootboxService and its recovery.
struct SignalStockRefreshTimeReceived {
    ValtorApiErrorCode ErrorCode;
    GetUsualLootboxUpdateAtReply Reply;

    SignalStockRefreshTimeReceived() = default;
    SignalStockRefreshTimeReceived(ValtorApiErrorCode errorCode, GetUsualLootboxUpdateAtReply reply)
        : ErrorCode(errorCode), Reply(std::move(reply)) {}
};

}  // namespace tindrel
