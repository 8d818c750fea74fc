#pragma once

#include <cstdint>

namespace tindrel {

// The backend's hard-currency balance.
struct SignalHardBalance {
    int32_t Balance = 0;

    SignalHardBalance() = default;
    explicit SignalHardBalance(int32_t balance) : Balance(balance) {}
};

}  // namespace tindrel
