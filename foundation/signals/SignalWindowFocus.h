#pragma once

#include <string>
#include <utility>

namespace tindrel {

// A window got focus; Name is the window's name ("GameplayHud" for the gameplay HUD),
// the one WindowState already holds when this fires.
struct SignalWindowFocus {
    std::string Name;

    SignalWindowFocus() = default;
    explicit SignalWindowFocus(std::string name) : Name(std::move(name)) {}
};

}  // namespace tindrel
