#pragma once

#include <utility>

#include "foundation/signals/AdPlace.h"
#include "foundation/signals/EAdType.h"

namespace tindrel {

// An advert was shown and counted by its network.
struct SignalAdImpression {
    EAdType Type = EAdType::none;
    AdPlace Place;

    SignalAdImpression() = default;
    SignalAdImpression(EAdType type, AdPlace place) : Type(type), Place(std::move(place)) {}
};

}  // namespace tindrel
