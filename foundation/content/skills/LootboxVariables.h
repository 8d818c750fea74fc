/*
 * Says which lootbox to give and how many, in a shape that a skill level's variables can fill.
 */
#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel {

// Lootboxes of one kind given.
struct LootboxVariables {
    int32_t LootBoxId = 0;
    int32_t Amount = 0;

    // Both numbers may be written as text, since skill variables hold texts: "3" is read as 3.
    static constexpr auto JsonFields() {
        return json::Fields(json::Field("LootBoxId", &LootboxVariables::LootBoxId, json::AcceptText),
                            json::Field("Amount", &LootboxVariables::Amount, json::AcceptText));
    }
};

}  // namespace tindrel
