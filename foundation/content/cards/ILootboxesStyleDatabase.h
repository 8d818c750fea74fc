#pragma once

#include <cstdint>

#include "foundation/records/ELootboxRewardType.h"
#include "foundation/records/LootboxRewardStyleVo.h"
#include "foundation/records/LootboxStyleVo.h"
#include "foundation/records/Sprite.h"

namespace tindrel {

// How lootboxes and their rewards are drawn.
class ILootboxesStyleDatabase {
public:
    virtual ~ILootboxesStyleDatabase() = default;

    virtual const LootboxStyleVo& GetLootboxStyle(int32_t id) const = 0;
    virtual const LootboxRewardStyleVo& GetLootboxRewardStyle(ELootboxRewardType type) const = 0;
    // Open when one is in stock, buy when it can be bought, else the unavailable look.
    virtual const Sprite& GetButtonSprite(bool available, bool readyToBuy) const = 0;
};

}  // namespace tindrel
