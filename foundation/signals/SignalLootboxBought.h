#pragma once

#include <utility>

#include "backend/client/ValtorApiErrorCode.h"
#include "backend/client/records/BuyUsualLootboxReply.h"

namespace tindrel {

struct SignalLootboxBought {
    ValtorApiErrorCode ErrorCode;
    BuyUsualLootboxReply Reply;

    SignalLootboxBought() = default;
    SignalLootboxBought(ValtorApiErrorCode errorCode, BuyUsualLootboxReply reply)
        : ErrorCode(errorCode), Reply(std::move(reply)) {}
};

}  // namespace tindrel
