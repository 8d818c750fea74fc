#pragma once

#include "ecs/generated/ContextsFwd.h"

namespace tindrel {

// The lootbox information window: shows one kind and follows its Amount.
class ILootboxInfoController {
public:
    virtual ~ILootboxInfoController() = default;
    virtual void LinkView(LootboxEntity& lootbox) = 0;
};

}  // namespace tindrel
