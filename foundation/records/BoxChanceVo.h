#pragma once

#include <cstdint>

#include "foundation/items/BoxType.h"
#include "platform/json/Fields.h"

namespace tindrel {

// Chances of the low and high unit level a box of one kind opens into.
struct BoxChanceVo {
    tindrel::BoxType Type{};
    float LowBoxChance = 0.0f;
    float HighBoxChance = 0.0f;
    int32_t LowBoxLevel = 0;
    int32_t HighBoxLevel = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Type", &BoxChanceVo::Type),
                            json::Field("LowBoxChance", &BoxChanceVo::LowBoxChance),
                            json::Field("HighBoxChance", &BoxChanceVo::HighBoxChance),
                            json::Field("LowBoxLevel", &BoxChanceVo::LowBoxLevel),
                            json::Field("HighBoxLevel", &BoxChanceVo::HighBoxLevel));
    }
};

}  // namespace tindrel
