#pragma once

#include <cstdint>
#include <string>

#include "foundation/offers/OfferSettingsVo.h"
#include "platform/rx/IObservable.h"

namespace tindrel {

// The in-app shop's offer rows: one per active offer that is a shop item.
class IInAppOffersCategoryController {
public:
    virtual ~IInAppOffersCategoryController() = default;
    virtual void AddOfferItem(const OfferSettingsVo& offer, rx::Observable<int64_t> timeLeft) = 0;
    virtual void RemoveOfferItem(const std::string& offerKey) = 0;
};

}  // namespace tindrel
