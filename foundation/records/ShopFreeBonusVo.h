#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel {

// The cooldown of the unit shop's free unit.
struct ShopFreeBonusVo {
    int32_t Cooldown = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Cooldown", &ShopFreeBonusVo::Cooldown));
    }
};

}  // namespace tindrel
