#pragma once

#include <utility>

#include "webapi/ValtorApiErrorCode.h"
#include "webapi/records/OpenLootboxReply.h"

namespace tindrel {

// The backend's answer to opening a lootbox: fired by ValtorApiManager; heard by LootboxService.
struct SignalLootboxOpened {
    ValtorApiErrorCode ErrorCode;
    OpenLootboxReply Reply;

    SignalLootboxOpened() = default;
    SignalLootboxOpened(ValtorApiErrorCode errorCode, OpenLootboxReply reply)
        : ErrorCode(errorCode), Reply(std::move(reply)) {}
};

}  // namespace tindrel
