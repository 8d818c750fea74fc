#pragma once

#include <cstdint>
#include <random>

#include "platform/core/IRandom.h"

namespace tindrel::core {

// Deterministic for a given seed on every platform: only the Mersenne Twister's raw
// output is used (the standard library's distributions differ between vendors).
class SeededRandom final : public IRandom {
public:
    explicit SeededRandom(uint32_t seed);
    // Seeded from the device's entropy source.
    SeededRandom();

    float Value() override;
    int Range(int min, int max) override;
    float Range(float min, float max) override;

private:
    // Uniform in [0, bound), bound in [1, 2^32].
    uint64_t Below(uint64_t bound);

    std::mt19937 _engine;
};

}  // namespace tindrel::core
