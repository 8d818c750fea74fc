#pragma once

namespace tindrel {

// Content for players with a site account is available or not.
struct SignalAuthorizedContentAvailability {
    bool IsAvailable = false;

    SignalAuthorizedContentAvailability() = default;
    explicit SignalAuthorizedContentAvailability(bool isAvailable) : IsAvailable(isAvailable) {}
};

}  // namespace tindrel
