#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel {

// A lootbox that cools down after opening.
struct CooldownedLootbox {
    std::int32_t LootboxId = 0;
    std::int32_t openedAmount = 0;
    std::int64_t lastOpenTime = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("LootboxId", &CooldownedLootbox::LootboxId),
                            json::Field("openedAmount", &CooldownedLootbox::openedAmount),
                            json::Field("lastOpenTime", &CooldownedLootbox::lastOpenTime));
    }
};

}  // namespace tindrel
