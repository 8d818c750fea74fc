/*
 * Binds the shared ComponentAccess template to TimerComponent on card entities, with its index and
 * matcher fixed at compile time.
 */
#pragma once

#include "ecs/generated/Card/CardContext.h"
#include "ecs/timers/ComponentAccess.h"

namespace tindrel {

class CardTimerComponentAccess final
    : public ComponentAccess<CardEntity, Ecs::Common::Components::TimerComponent, CardComponentsLookup::Timer,
                             &CardMatcher::Timer> {};

}  // namespace tindrel
