#pragma once

#include <string>
#include <utility>

namespace tindrel {

// Asks the window framework to open the window of that type. A window type is
// named by its class name ("LevelUpWindow"); WindowTypes.h lists the ones the
// economy opens.
struct SignalWindowOpen {
    std::string WindowType;
    SignalWindowOpen() = default;
    explicit SignalWindowOpen(std::string windowType) : WindowType(std::move(windowType)) {}
};

}  // namespace tindrel
