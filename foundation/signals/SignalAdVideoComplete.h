#pragma once

#include <any>
#include <utility>

#include "foundation/signals/AdPlace.h"

namespace tindrel {

// A rewarded video was watched to the end; UserState is what the caller handed
// to PreloadAndShowVideo.
struct SignalAdVideoComplete {
    tindrel::AdPlace AdPlace;
    std::any UserState;
    SignalAdVideoComplete() = default;
    SignalAdVideoComplete(tindrel::AdPlace adPlace, std::any userState)
        : AdPlace(std::move(adPlace)), UserState(std::move(userState)) {}
};

}  // namespace tindrel
