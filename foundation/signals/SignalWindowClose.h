#pragma once

#include <memory>
#include <utility>

#include "foundation/signals/IWindow.h"

namespace tindrel {

// The window stopped being the top window (popped, or another opened over it).
struct SignalWindowClose {
    std::shared_ptr<const IWindow> Window;

    SignalWindowClose() = default;
    explicit SignalWindowClose(std::shared_ptr<const IWindow> window) : Window(std::move(window)) {}
};

}  // namespace tindrel
