#pragma once

#include <cstdint>

namespace tindrel {

// A merge animation ended in that hangar: fired by the board; heard by the hangar effects and the unit shop.
struct SignalHangarUprgade {
    int32_t UpgradedHangar = 0;

    SignalHangarUprgade() = default;
    explicit SignalHangarUprgade(int32_t upgradedHangar) : UpgradedHangar(upgradedHangar) {}
};

}  // namespace tindrel
