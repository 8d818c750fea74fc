#pragma once

#include <utility>

#include "webapi/ValtorApiErrorCode.h"
#include "webapi/records/GetOffersAndBonusesReply.h"

namespace tindrel {

// The backend's offers and active bonuses: fired by ValtorApiManager; heard by LoadingOffersAndActiveBonusesProcess.
struct SignalOffersAndBonuses {
    ValtorApiErrorCode ErrorCode;
    GetOffersAndBonusesReply Reply;

    SignalOffersAndBonuses() = default;
    SignalOffersAndBonuses(ValtorApiErrorCode errorCode, GetOffersAndBonusesReply reply)
        : ErrorCode(errorCode), Reply(std::move(reply)) {}
};

}  // namespace tindrel
