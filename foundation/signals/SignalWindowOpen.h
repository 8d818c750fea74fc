#pragma once

#include <string>
#include <utility>

namespace tindrel {

// Asks the window framework to open a window: by its type, named by its class
// name ("LevelUpWindow"; WindowTypes.h lists the ones the economy opens), or by
// the window's own name ("GameplayHud"). Exactly one of the two is set.
struct SignalWindowOpen {
    std::string WindowType;
    std::string Name;

    SignalWindowOpen() = default;
    explicit SignalWindowOpen(std::string windowType) : WindowType(std::move(windowType)) {}

    static SignalWindowOpen ByName(std::string name) {
        SignalWindowOpen signal;
        signal.Name = std::move(name);
        return signal;
    }
};

}  // namespace tindrel
