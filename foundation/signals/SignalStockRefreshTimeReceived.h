#pragma once

#include <utility>

#include "backend/client/ValtorApiErrorCode.h"
#include "backend/client/records/GetUsualLootboxUpdateAtReply.h"

namespace tindrel {

struct SignalStockRefreshTimeReceived {
    ValtorApiErrorCode ErrorCode;
    GetUsualLootboxUpdateAtReply Reply;

    SignalStockRefreshTimeReceived() = default;
    SignalStockRefreshTimeReceived(ValtorApiErrorCode errorCode, GetUsualLootboxUpdateAtReply reply)
        : ErrorCode(errorCode), Reply(std::move(reply)) {}
};

}  // namespace tindrel
