#pragma once

#include <utility>

#include "webapi/ValtorApiErrorCode.h"
#include "webapi/records/GetCardsReply.h"

namespace tindrel {

// The backend's card list: fired by ValtorApiManager on success; heard by CardRecoverySequence.
struct SignalCardsListReceive {
    ValtorApiErrorCode ErrorCode;
    GetCardsReply Reply;

    SignalCardsListReceive() = default;
    SignalCardsListReceive(ValtorApiErrorCode errorCode, GetCardsReply reply)
        : ErrorCode(errorCode), Reply(std::move(reply)) {}
};

}  // namespace tindrel
