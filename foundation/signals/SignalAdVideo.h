#pragma once

#include <any>
#include <optional>
#include <utility>

#include "foundation/signals/AdPlace.h"
#include "foundation/signals/EAdVideoState.h"

namespace tindrel {

// A rewarded video changed state. A preload reports no place.
struct SignalAdVideo {
    std::optional<tindrel::AdPlace> AdPlace;
    EAdVideoState State = EAdVideoState::None;
    std::any UserState;

    SignalAdVideo() = default;
    SignalAdVideo(std::optional<tindrel::AdPlace> adPlace, EAdVideoState state, std::any userState = {})
        : AdPlace(std::move(adPlace)), State(state), UserState(std::move(userState)) {}
};

}  // namespace tindrel
