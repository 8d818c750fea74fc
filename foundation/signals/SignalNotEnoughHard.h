#pragma once

#include <cstdint>

namespace tindrel {

// The hard currency missing for a purchase.
struct SignalNotEnoughHard {
    int64_t _value = 0;

    SignalNotEnoughHard() = default;
    explicit SignalNotEnoughHard(int64_t value) : _value(value) {}
};

}  // namespace tindrel
