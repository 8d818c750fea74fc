#pragma once

#include <cstdint>

namespace tindrel {

// A lootbox purchase was applied.
struct SignalsLootboxBought {
    int32_t LootboxId = 0;

    SignalsLootboxBought() = default;
    explicit SignalsLootboxBought(int32_t lootboxId) : LootboxId(lootboxId) {}
};

}  // namespace tindrel
