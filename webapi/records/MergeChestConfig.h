#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel {

// Reward bounds of a chest, read from a configuration document.
struct MergeChestConfig {
    std::int32_t LowerBound = 0;
    std::int32_t UpperBound = 0;
    float Multiplier = 0.0f;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("LowerBound", &MergeChestConfig::LowerBound),
                            json::Field("UpperBound", &MergeChestConfig::UpperBound),
                            json::Field("Multiplier", &MergeChestConfig::Multiplier));
    }
};

}  // namespace tindrel
