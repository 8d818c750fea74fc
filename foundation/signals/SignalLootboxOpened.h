#pragma once

#include <utility>

#include "webapi/ValtorApiErrorCode.h"
#include "webapi/records/OpenLootboxReply.h"

namespace tindrel {

struct SignalLootboxOpened {
    ValtorApiErrorCode ErrorCode;
    OpenLootboxReply Reply;

    SignalLootboxOpened() = default;
    SignalLootboxOpened(ValtorApiErrorCode errorCode, OpenLootboxReply reply)
        : ErrorCode(errorCode), Reply(std::move(reply)) {}
};

}  // namespace tindrel
