/*
 * Links a lootbox id to its left and right sprites.
 */
#pragma once

#include <cstdint>

#include "foundation/records/Sprite.h"
#include "platform/json/Fields.h"

namespace tindrel {

// How one lootbox is drawn.
struct LootboxStyleVo {
    // Defaults to 0, which is not marked as invalid here, so an unset id cannot be told from a
    // real 0.
    int32_t Id = 0;
    tindrel::Sprite LeftLootboxSprite;
    tindrel::Sprite RightLootboxSprite;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Id", &LootboxStyleVo::Id),
                            json::Field("LeftLootboxSprite", &LootboxStyleVo::LeftLootboxSprite),
                            json::Field("RightLootboxSprite", &LootboxStyleVo::RightLootboxSprite));
    }
};

}  // namespace tindrel
