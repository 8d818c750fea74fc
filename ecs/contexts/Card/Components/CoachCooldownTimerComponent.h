/*
 * Declares a distinct component type that adds nothing to DeltaTimerComponent.
 */
#pragma once

#include "ecs/contexts/Common/DeltaTimerComponent.h"

namespace tindrel::Ecs::Card::Components {

class CoachCooldownTimerComponent : public DeltaTimerComponent {};

}  // namespace tindrel::Ecs::Card::Components
