/*
 * Binds the shared ComponentAccess template to TimerComponent on lootbox entities, taking index
 * and matcher from the Lootbox context.
 */
#pragma once

#include "ecs/generated/Lootbox/LootboxContext.h"
#include "ecs/timers/ComponentAccess.h"

namespace tindrel {

class LootboxTimerComponentAccess final
    : public ComponentAccess<LootboxEntity, Ecs::Common::Components::TimerComponent, LootboxComponentsLookup::Timer,
                             &LootboxMatcher::Timer> {};

}  // namespace tindrel
