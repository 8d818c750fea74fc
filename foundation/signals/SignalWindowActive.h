#pragma once

#include <memory>
#include <utility>

#include "foundation/signals/IWindow.h"

namespace tindrel {

// The window was just made active and focused.
struct SignalWindowActive {
    std::shared_ptr<const IWindow> Window;

    SignalWindowActive() = default;
    explicit SignalWindowActive(std::shared_ptr<const IWindow> window) : Window(std::move(window)) {}
};

}  // namespace tindrel
