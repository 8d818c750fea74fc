#pragma once

#include <cstdint>

#include "foundation/offers/OfferSettingsVo.h"
#include "platform/rx/ReactiveProperty.h"

namespace tindrel {

// The live entry of an offer on screen; its countdown is observed by the views.
struct OfferReactiveCollectionItemVo {
    OfferSettingsVo Offer;
    rx::ReactiveProperty<int64_t> TimeLeft;
    int64_t ExpireAt = 0;
    bool IsActive = false;
};

}  // namespace tindrel
