#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel {

// Stock of a usual lootbox.
struct UsualLootbox {
    std::int32_t LootboxId = 0;
    std::int32_t amount = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("LootboxId", &UsualLootbox::LootboxId),
                            json::Field("amount", &UsualLootbox::amount));
    }
};

}  // namespace tindrel
