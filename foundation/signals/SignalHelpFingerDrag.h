#pragma once

#include <string>
#include <utility>

#include "foundation/signals/ElementState.h"

namespace tindrel {

// A finger hint between two board places: fired by HelperFingerManager; heard by the tutorial overlay.
struct SignalHelpFingerDrag {
    tindrel::ElementState State{};
    std::string From;
    std::string To;

    SignalHelpFingerDrag() = default;
    SignalHelpFingerDrag(tindrel::ElementState state, std::string from, std::string to)
        : State(state), From(std::move(from)), To(std::move(to)) {}
};

}  // namespace tindrel
