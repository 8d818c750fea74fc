/*
 * Fills one container in four steps: component accessors, contexts, clean-ups and finally the
 * client install list. The contexts come from the Contexts object given to the constructor and are
 * bound without ownership. The base class calls InstallSystems from InstallBindings and binds the
 * MainBootstrap afterwards, which then receives the contexts and systems of this container.
 */
#include "ecs/bootstrap/EcsProjectInstaller.h"

#include "ecs/bootstrap/EcsClientSystems.h"
#include "ecs/generated/Action/ActionContext.h"
#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Item/ItemContext.h"
#include "ecs/generated/Lootbox/LootboxContext.h"
#include "ecs/generated/Parameter/ParameterContext.h"
#include "ecs/generated/Skill/SkillContext.h"
#include "ecs/systems/ContextExtension.h"
#include "ecs/timers/access/CardTimerComponentAccess.h"
#include "ecs/timers/access/CardTimerTimeLeftComponentAccess.h"
#include "ecs/timers/access/LootboxTimerComponentAccess.h"
#include "ecs/timers/access/LootboxTimerTimeLeftComponentAccess.h"
#include "ecs/timers/access/SkillTimerComponentAccess.h"
#include "ecs/timers/access/SkillTimerTimeLeftComponentAccess.h"

namespace tindrel {

// Maps each pair of entity and component to its own accessor class, so code written against
// IComponentAccess<CardEntity, TimerComponent> gets CardTimerComponentAccess. A further entity
// type with timers needs both a TimerComponent and a TimerTimeLeftComponent line here.
void EcsProjectInstaller::BindComponentAccess(di::Container& container) {
    using Ecs::Common::Components::TimerComponent;
    using Ecs::Common::Components::TimerTimeLeftComponent;
    container.Bind<IComponentAccess<SkillEntity, TimerComponent>>().To<SkillTimerComponentAccess>();
    container.Bind<IComponentAccess<SkillEntity, TimerTimeLeftComponent>>().To<SkillTimerTimeLeftComponentAccess>();
    container.Bind<IComponentAccess<CardEntity, TimerComponent>>().To<CardTimerComponentAccess>();
    container.Bind<IComponentAccess<CardEntity, TimerTimeLeftComponent>>().To<CardTimerTimeLeftComponentAccess>();
    container.Bind<IComponentAccess<LootboxEntity, TimerComponent>>().To<LootboxTimerComponentAccess>();
    container.Bind<IComponentAccess<LootboxEntity, TimerTimeLeftComponent>>().To<LootboxTimerTimeLeftComponentAccess>();
}

void EcsProjectInstaller::InstallSystems(di::Container& container, bool isDebug) {
    BindComponentAccess(container);

    // The contexts bound here are the ones this container's MainBootstrap empties on Reset and
    // Dispose; a context left out would keep its entities through both.
    Contexts& world = contexts();
    BindContextFromInstance(container, world.item());
    BindContextFromInstance(container, world.command());
    BindContextFromInstance(container, world.action());
    BindContextFromInstance(container, world.card());
    BindContextFromInstance(container, world.skill());
    BindContextFromInstance(container, world.parameter());
    BindContextFromInstance(container, world.lootbox());

    // Context, entity and matcher must belong together in each line. Parameter is the one context
    // bound above that gets no destroyed clean-up here.
    ContextExtension::BindDestroyedCleanup<CommandContext, CommandEntity>(container, CommandMatcher::Destroyed());
    ContextExtension::BindDestroyedCleanup<ActionContext, ActionEntity>(container, ActionMatcher::Destroyed());
    ContextExtension::BindDestroyedCleanup<ItemContext, ItemEntity>(container, ItemMatcher::Destroyed());
    ContextExtension::BindDestroyedCleanup<CardContext, CardEntity>(container, CardMatcher::Destroyed());
    ContextExtension::BindDestroyedCleanup<SkillContext, SkillEntity>(container, SkillMatcher::Destroyed());
    ContextExtension::BindDestroyedCleanup<LootboxContext, LootboxEntity>(container, LootboxMatcher::Destroyed());

    EcsClientSystems::Install(container, isDebug, registry());
}

}  // namespace tindrel
