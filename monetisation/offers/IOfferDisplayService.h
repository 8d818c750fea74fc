#pragma once

#include <cstdint>

#include "foundation/offers/OfferSettingsVo.h"
#include "platform/rx/IObservable.h"

namespace tindrel {

// Where an active offer is shown: shop row, game object, side-bar button, pop-up.
class IOfferDisplayService {
public:
    virtual ~IOfferDisplayService() = default;
    // Its conditions were reached during play.
    virtual void ActivateOffer(const OfferSettingsVo& offer, rx::Observable<int64_t> timeLeft) = 0;
    // It is active as the game starts.
    virtual void InitializeOffer(const OfferSettingsVo& offer, rx::Observable<int64_t> timeLeft) = 0;
    virtual void RemoveOffer(const OfferSettingsVo& offer) = 0;
};

}  // namespace tindrel
