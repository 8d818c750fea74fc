#pragma once

#include <optional>
#include <utility>

#include "foundation/signals/AdPlace.h"
#include "foundation/signals/EAdInterstitialState.h"

namespace tindrel {

// An interstitial advert changed state. A preload reports no place.
struct SignalAdInterstitial {
    std::optional<tindrel::AdPlace> AdPlace;
    EAdInterstitialState State = EAdInterstitialState::None;

    SignalAdInterstitial() = default;
    SignalAdInterstitial(std::optional<tindrel::AdPlace> adPlace, EAdInterstitialState state)
        : AdPlace(std::move(adPlace)), State(state) {}
};

}  // namespace tindrel
