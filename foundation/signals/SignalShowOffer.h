#pragma once

#include <cstdint>
#include <utility>

#include "foundation/offers/OfferSettingsVo.h"
#include "platform/rx/IObservable.h"

namespace tindrel {

// The offer an offer window shows, with its seconds left: fired by the shop and the offer pop-ups.
struct SignalShowOffer {
    tindrel::OfferSettingsVo Offer;
    rx::Observable<int64_t> TimeLeft;

    SignalShowOffer() = default;
    SignalShowOffer(tindrel::OfferSettingsVo offer, rx::Observable<int64_t> timeLeft)
        : Offer(std::move(offer)), TimeLeft(std::move(timeLeft)) {}
};

}  // namespace tindrel
