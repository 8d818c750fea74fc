#pragma once

#include <utility>

#include "foundation/offers/OfferDataVo.h"

namespace tindrel {

struct SignalSetMembershipDetailsData {
    tindrel::OfferDataVo OfferData;

    explicit SignalSetMembershipDetailsData(tindrel::OfferDataVo offerData) : OfferData(std::move(offerData)) {}
};

}  // namespace tindrel
