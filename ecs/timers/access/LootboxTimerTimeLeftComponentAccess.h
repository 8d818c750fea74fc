/*
 * Binds the shared ComponentAccess template to TimerTimeLeftComponent on lootbox entities, with
 * index and matcher both taken from the Lootbox context.
 */
#pragma once

#include "ecs/generated/Lootbox/LootboxContext.h"
#include "ecs/timers/ComponentAccess.h"

namespace tindrel {

class LootboxTimerTimeLeftComponentAccess final
    : public ComponentAccess<LootboxEntity, Ecs::Common::Components::TimerTimeLeftComponent, LootboxComponentsLookup::TimerTimeLeft,
                             &LootboxMatcher::TimerTimeLeft> {};

}  // namespace tindrel
