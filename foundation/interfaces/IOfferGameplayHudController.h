#pragma once

#include <cstdint>
#include <string>

#include "foundation/offers/OfferSettingsVo.h"
#include "platform/rx/IObservable.h"

namespace tindrel {

// The HUD's offer side bar: one button per active offer that asks for one.
class IOfferGameplayHudController {
public:
    virtual ~IOfferGameplayHudController() = default;
    virtual void AddOfferButton(const OfferSettingsVo& offer, rx::Observable<int64_t> timeLeft) = 0;
    virtual void RemoveOfferButton(const std::string& offerKey) = 0;
};

}  // namespace tindrel
