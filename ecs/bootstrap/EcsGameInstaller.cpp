#include "ecs/bootstrap/EcsGameInstaller.h"

#include <memory>

#include "ecs/bootstrap/EcsGameSystems.h"
#include "ecs/generated/Card/CardEventSystems.h"
#include "ecs/generated/Item/ItemEventSystems.h"
#include "ecs/generated/Jackpot/JackpotEventSystems.h"
#include "ecs/generated/Lootbox/LootboxEventSystems.h"
#include "ecs/generated/Parameter/ParameterEventSystems.h"
#include "ecs/generated/Skill/SkillEventSystems.h"
#include "ecs/systems/ContextExtension.h"

namespace tindrel {

namespace {

template <class TFeature>
void BindEventFeature(di::Container& container, Contexts& contexts) {
    container.Bind<ecs::ISystem, TFeature>()
        .FromMethod([&contexts] { return std::make_shared<TFeature>(contexts); })
        .NonLazy();
}

}  // namespace

void EcsGameInstaller::InstallSystems(di::Container& container, bool isDebug) {
    Contexts& world = contexts();
    BindContextFromInstance(container, world.game());
    BindContextFromInstance(container, world.action());
    BindContextFromInstance(container, world.jackpot());

    EcsGameSystems::Install(container, isDebug, registry());

    BindEventFeature<ItemEventSystems>(container, world);
    BindEventFeature<CardEventSystems>(container, world);
    BindEventFeature<SkillEventSystems>(container, world);
    BindEventFeature<ParameterEventSystems>(container, world);
    BindEventFeature<LootboxEventSystems>(container, world);
    BindEventFeature<JackpotEventSystems>(container, world);

    ContextExtension::BindDestroyedCleanup<GameContext, GameEntity>(container, GameMatcher::Destroyed());
    ContextExtension::BindDestroyedCleanup<JackpotContext, JackpotEntity>(container, JackpotMatcher::Destroyed());
}

}  // namespace tindrel
