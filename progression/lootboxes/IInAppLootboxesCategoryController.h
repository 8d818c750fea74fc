#pragma once

#include "ecs/generated/ContextsFwd.h"

namespace tindrel {

// The lootbox category of the in-app shop.
class IInAppLootboxesCategoryController {
public:
    virtual ~IInAppLootboxesCategoryController() = default;
    // Binds a shop item to the lootbox kind.
    virtual void LinkView(LootboxEntity& lootbox, LootboxContext& context) = 0;
    // Redraws the kind's stock and amount.
    virtual void UpdateAvailableInStock(LootboxEntity& lootbox) = 0;
};

}  // namespace tindrel
