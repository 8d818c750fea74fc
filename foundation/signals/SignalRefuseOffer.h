#pragma once

#include <utility>

#include "webapi/ValtorApiErrorCode.h"
#include "webapi/records/RefuseOfferReply.h"

namespace tindrel {

// The backend's answer to refusing an offer: fired by ValtorApiManager; heard by the offer service.
struct SignalRefuseOffer {
    ValtorApiErrorCode ErrorCode;
    RefuseOfferReply Reply;

    SignalRefuseOffer() = default;
    SignalRefuseOffer(ValtorApiErrorCode errorCode, RefuseOfferReply reply)
        : ErrorCode(errorCode), Reply(std::move(reply)) {}
};

}  // namespace tindrel
