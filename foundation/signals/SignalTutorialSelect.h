#pragma once

#include <string>
#include <utility>

#include "foundation/signals/ElementState.h"

namespace tindrel {

// A tutorial highlight of a named element: fired by the tutorial steps; heard by the tutorial overlay.
struct SignalTutorialSelect {
    std::string Name;
    tindrel::ElementState State{};
    bool Flippable = false;

    SignalTutorialSelect() = default;
    SignalTutorialSelect(std::string name, tindrel::ElementState state, bool flippable)
        : Name(std::move(name)), State(state), Flippable(flippable) {}
};

}  // namespace tindrel
