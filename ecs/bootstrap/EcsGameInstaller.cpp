/*
 * Fills the container with the game's systems: three contexts are bound as instances, then come
 * the registered systems, the event features and the cleanup of destroyed entities.
 */
#include "ecs/bootstrap/EcsGameInstaller.h"

#include <memory>

#include "ecs/bootstrap/EcsGameSystems.h"
#include "ecs/generated/Action/ActionContext.h"
#include "ecs/generated/Card/CardEventSystems.h"
#include "ecs/generated/Game/GameContext.h"
#include "ecs/generated/Item/ItemEventSystems.h"
#include "ecs/generated/Jackpot/JackpotContext.h"
#include "ecs/generated/Jackpot/JackpotEventSystems.h"
#include "ecs/generated/Lootbox/LootboxEventSystems.h"
#include "ecs/generated/Parameter/ParameterEventSystems.h"
#include "ecs/generated/Skill/SkillEventSystems.h"
#include "ecs/systems/ContextExtension.h"

namespace tindrel {

namespace {

template <class TFeature, class TContext>
void BindEventFeature(di::Container& container, TContext& context) {
    // The factory captures the context by reference, so the world must outlive any use of this
    // binding. NonLazy has the feature built without waiting for something to request it.
    container.Bind<ecs::ISystem, TFeature>()
        .FromMethod([&context] { return std::make_shared<TFeature>(context); })
        .NonLazy();
}

}  // namespace

void EcsGameInstaller::InstallSystems(di::Container& container, bool isDebug) {
    Contexts& world = contexts();
    BindContextFromInstance(container, world.game());
    BindContextFromInstance(container, world.action());
    BindContextFromInstance(container, world.jackpot());

    EcsGameSystems::Install(container, isDebug, registry());

    // Each feature is handed its context directly, which is why item, card, skill, parameter and
    // lootbox need no context binding above.
    BindEventFeature<ItemEventSystems>(container, world.item());
    BindEventFeature<CardEventSystems>(container, world.card());
    BindEventFeature<SkillEventSystems>(container, world.skill());
    BindEventFeature<ParameterEventSystems>(container, world.parameter());
    BindEventFeature<LootboxEventSystems>(container, world.lootbox());
    BindEventFeature<JackpotEventSystems>(container, world.jackpot());

    // These two calls cover game and jackpot entities only; another context would need its own
    // call with its own matcher.
    ContextExtension::BindDestroyedCleanup<GameContext, GameEntity>(container, GameMatcher::Destroyed());
    ContextExtension::BindDestroyedCleanup<JackpotContext, JackpotEntity>(container, JackpotMatcher::Destroyed());
}

}  // namespace tindrel
