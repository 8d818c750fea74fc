#pragma once

#include <cstdint>

#include "foundation/offers/EDependentOfferType.h"
#include "foundation/offers/OfferSettingsVo.h"
#include "platform/rx/IObservable.h"

namespace tindrel {

// A part of the game that sells something while a dependent offer of its type
// is on: told when such an offer starts, with its seconds left, and when it ends.
class IDependentOfferHandler {
public:
    virtual ~IDependentOfferHandler() = default;
    virtual EDependentOfferType Type() const = 0;
    virtual void AddOfferItem(const OfferSettingsVo& offer, rx::Observable<int64_t> timeLeft) = 0;
    virtual void RemoveOfferItem(const OfferSettingsVo& offer) = 0;
};

}  // namespace tindrel
