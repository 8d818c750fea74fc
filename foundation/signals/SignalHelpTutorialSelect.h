#pragma once

#include <string>
#include <utility>

#include "foundation/signals/ElementState.h"

namespace tindrel {

// A finger hint on a named element: fired by HelperFingerManager; heard by the tutorial overlay.
struct SignalHelpTutorialSelect {
    std::string Name;
    tindrel::ElementState State{};
    bool Flippable = false;

    SignalHelpTutorialSelect() = default;
    SignalHelpTutorialSelect(std::string name, tindrel::ElementState state, bool flippable)
        : Name(std::move(name)), State(state), Flippable(flippable) {}
};

}  // namespace tindrel
