#pragma once

namespace tindrel {

struct SignalFreeLootboxAvailable {
    bool IsAvailable = false;

    SignalFreeLootboxAvailable() = default;
    explicit SignalFreeLootboxAvailable(bool isAvailable) : IsAvailable(isAvailable) {}
};

}  // namespace tindrel
