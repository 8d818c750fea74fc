#pragma once

#include <utility>

#include "webapi/ValtorApiErrorCode.h"
#include "webapi/records/GetUsualLootboxUpdateAtReply.h"

namespace tindrel {

struct SignalStockRefreshTimeReceived {
    ValtorApiErrorCode ErrorCode;
    GetUsualLootboxUpdateAtReply Reply;

    SignalStockRefreshTimeReceived() = default;
    SignalStockRefreshTimeReceived(ValtorApiErrorCode errorCode, GetUsualLootboxUpdateAtReply reply)
        : ErrorCode(errorCode), Reply(std::move(reply)) {}
};

}  // namespace tindrel
