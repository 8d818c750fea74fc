#pragma once

#include <utility>

#include "foundation/signals/AdPlace.h"

namespace tindrel {

// The player tapped an advert.
struct SignalAdClick {
    AdPlace Place;

    SignalAdClick() = default;
    explicit SignalAdClick(AdPlace place) : Place(std::move(place)) {}
};

}  // namespace tindrel
