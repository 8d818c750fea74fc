/*
 * Holds three button sprites, named for the unavailable, buy and open cases. It carries no lootbox
 * id, unlike LootboxStyleVo, because these are shared and not tied to one box; choosing between
 * them is left to the reader.
 */
#pragma once

#include "foundation/records/Sprite.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The lootbox screens' shared sprites.
struct LootboxCommonStyleVo {
    tindrel::Sprite UnavailableLootboxButtonSprite;
    tindrel::Sprite BuyLootboxButtonSprite;
    tindrel::Sprite OpenLootboxButtonSprite;

    static constexpr auto JsonFields() {
        return json::Fields(
            json::Field("UnavailableLootboxButtonSprite", &LootboxCommonStyleVo::UnavailableLootboxButtonSprite),
            json::Field("BuyLootboxButtonSprite", &LootboxCommonStyleVo::BuyLootboxButtonSprite),
            json::Field("OpenLootboxButtonSprite", &LootboxCommonStyleVo::OpenLootboxButtonSprite));
    }
};

}  // namespace tindrel
