#pragma once

#include <utility>

#include "webapi/ValtorApiErrorCode.h"
#include "webapi/records/GetLootboxesInfoReply.h"

namespace tindrel {

// The backend's lootbox list: fired by ValtorApiManager on success; heard by LootboxesRecoverySequence.
struct SignalLootboxesListReceived {
    ValtorApiErrorCode ErrorCode;
    GetLootboxesInfoReply Reply;

    SignalLootboxesListReceived() = default;
    SignalLootboxesListReceived(ValtorApiErrorCode errorCode, GetLootboxesInfoReply reply)
        : ErrorCode(errorCode), Reply(std::move(reply)) {}
};

}  // namespace tindrel
