#pragma once

#include <cstdint>

namespace tindrel {

// The science missing for a card level-up.
struct SignalNotEnoughScience {
    int64_t _value = 0;

    SignalNotEnoughScience() = default;
    explicit SignalNotEnoughScience(int64_t value) : _value(value) {}
};

}  // namespace tindrel
