#pragma once

#include <cstdint>

namespace tindrel {

struct SignalHangarUprgade {
    int32_t UpgradedHangar = 0;

    SignalHangarUprgade() = default;
    explicit SignalHangarUprgade(int32_t upgradedHangar) : UpgradedHangar(upgradedHangar) {}
};

}  // namespace tindrel
