#pragma once

#include <cstdint>
#include <string>

#include "foundation/offers/OfferSettingsVo.h"
#include "platform/rx/IObservable.h"

namespace tindrel {

// Offers shown on a game object, each waiting until the offer it depends on has left the list.
class IDependentOfferService {
public:
    virtual ~IDependentOfferService() = default;
    virtual void DisplayOffer(const OfferSettingsVo& offer, rx::Observable<int64_t> timeLeft) = 0;
    virtual void RemoveOffer(const OfferSettingsVo& offer) = 0;
    // An offer left the list, active or not: the active offer waiting on it is shown.
    virtual void ShowDependentOf(const std::string& removedOfferKey) = 0;
};

}  // namespace tindrel
