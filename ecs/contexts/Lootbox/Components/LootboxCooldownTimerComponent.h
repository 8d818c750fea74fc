/*
 * Gives the lootbox cooldown its own component type; all its content comes from
 * DeltaTimerComponent.
 */
#pragma once

#include "ecs/contexts/Common/DeltaTimerComponent.h"

namespace tindrel::Ecs::Lootbox::Components {

class LootboxCooldownTimerComponent : public DeltaTimerComponent {};

}  // namespace tindrel::Ecs::Lootbox::Components
