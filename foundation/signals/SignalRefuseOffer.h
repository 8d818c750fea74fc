#pragma once

#include <utility>

#include "webapi/ValtorApiErrorCode.h"
#include "webapi/records/RefuseOfferReply.h"

namespace tindrel {

struct SignalRefuseOffer {
    ValtorApiErrorCode ErrorCode;
    RefuseOfferReply Reply;

    SignalRefuseOffer() = default;
    SignalRefuseOffer(ValtorApiErrorCode errorCode, RefuseOfferReply reply)
        : ErrorCode(errorCode), Reply(std::move(reply)) {}
};

}  // namespace tindrel
