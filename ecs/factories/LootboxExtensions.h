#pragma once

#include "ecs/generated/ContextsFwd.h"
#include "foundation/records/LootboxSettingsVo.h"

namespace tindrel {

class LootboxExtensions {
public:
    // A lootbox kind as configured, in full stock and none owned; Free when the kind
    // has a cooldown. A second entity of an id already present is refused by the "Id" index.
    static LootboxEntity* CreateLootbox(LootboxContext& context, const LootboxSettingsVo& settings);
};

}  // namespace tindrel
