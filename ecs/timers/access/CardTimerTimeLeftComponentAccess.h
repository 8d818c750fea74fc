/*
 * Binds the shared ComponentAccess template to TimerTimeLeftComponent on card entities; the index
 * and matcher must name that same component.
 */
#pragma once

#include "ecs/generated/Card/CardContext.h"
#include "ecs/timers/ComponentAccess.h"

namespace tindrel {

class CardTimerTimeLeftComponentAccess final
    : public ComponentAccess<CardEntity, Ecs::Common::Components::TimerTimeLeftComponent, CardComponentsLookup::TimerTimeLeft,
                             &CardMatcher::TimerTimeLeft> {};

}  // namespace tindrel
