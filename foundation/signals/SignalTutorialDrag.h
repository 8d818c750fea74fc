#pragma once

#include <string>
#include <utility>

#include "foundation/signals/ElementState.h"

namespace tindrel {

// A tutorial drag hint between two elements: fired by the tutorial steps; heard by the tutorial overlay.
struct SignalTutorialDrag {
    tindrel::ElementState State{};
    std::string Start;
    std::string End;

    SignalTutorialDrag() = default;
    explicit SignalTutorialDrag(tindrel::ElementState state) : State(state) {}
    SignalTutorialDrag(tindrel::ElementState state, std::string start, std::string end)
        : State(state), Start(std::move(start)), End(std::move(end)) {}
};

}  // namespace tindrel
