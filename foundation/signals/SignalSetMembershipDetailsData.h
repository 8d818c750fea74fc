#pragma once

#include <utility>

#include "foundation/offers/OfferDataVo.h"

namespace tindrel {

// The offer a membership details window shows: fired by the membership screens before they open it.
struct SignalSetMembershipDetailsData {
    tindrel::OfferDataVo OfferData;

    explicit SignalSetMembershipDetailsData(tindrel::OfferDataVo offerData) : OfferData(std::move(offerData)) {}
};

}  // namespace tindrel
