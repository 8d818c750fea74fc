#pragma once

#include <utility>

#include "backend/client/ValtorApiErrorCode.h"
#include "backend/client/records/RefuseOfferReply.h"

namespace tindrel {

struct SignalRefuseOffer {
    ValtorApiErrorCode ErrorCode;
    RefuseOfferReply Reply;

    SignalRefuseOffer() = default;
    SignalRefuseOffer(ValtorApiErrorCode errorCode, RefuseOfferReply reply)
        : ErrorCode(errorCode), Reply(std::move(reply)) {}
};

}  // namespace tindrel
