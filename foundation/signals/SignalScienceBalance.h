#pragma once

#include <cstdint>

namespace tindrel {

// The backend's science balance.
struct SignalScienceBalance {
    int64_t Balance = 0;

    SignalScienceBalance() = default;
    explicit SignalScienceBalance(int64_t balance) : Balance(balance) {}
};

}  // namespace tindrel
