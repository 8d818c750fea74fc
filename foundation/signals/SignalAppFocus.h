#pragma once

namespace tindrel {

// The application gained (true) or lost (false) focus.
struct SignalAppFocus {
    bool IsFocus = false;

    SignalAppFocus() = default;
    explicit SignalAppFocus(bool isFocus) : IsFocus(isFocus) {}
};

}  // namespace tindrel
