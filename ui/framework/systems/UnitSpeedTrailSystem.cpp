#include "ui/framework/systems/UnitSpeedTrailSystem.h"

#include "ecs/generated/Contexts.h"
#include "ecs/generated/Parameter/ParameterContext.h"
#include "foundation/items/Unit.h"
#include "foundation/profile/PlayerProfile.h"
#include "platform/core/Log.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "UnitSpeedTrailSystem";

bool IsSpeed(const ParameterEntity& entity) { return entity.hasType() && entity.type()->Value == EParameterType::Speed; }

}  // namespace

UnitSpeedTrailSystem::UnitSpeedTrailSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<PlayerProfile> profile)
    : ecs::ReactiveSystem<ParameterEntity>(contexts->parameter()),
      _contexts(std::move(contexts)),
      _profile(std::move(profile)) {}

void UnitSpeedTrailSystem::Initialize() {
    for (ParameterEntity* entity : _contexts->parameter().GetGroup(ParameterMatcher::Type()).GetEntities()) {
        if (IsSpeed(*entity)) {
            SetBoost(*entity);
            return;
        }
    }
    core::Log::Warning(Tag, "There is no speed parameter: the units keep their trails");
}

std::unique_ptr<ecs::Collector<ParameterEntity>> UnitSpeedTrailSystem::GetTrigger(
    ecs::Context<ParameterEntity>& context) {
    // A replacement is reported as removed, then added.
    return context.CreateCollector({{ParameterMatcher::Add(), ecs::GroupEvent::AddedOrRemoved},
                                    {ParameterMatcher::Multiplier(), ecs::GroupEvent::AddedOrRemoved}});
}

bool UnitSpeedTrailSystem::Filter(ParameterEntity& entity) { return IsSpeed(entity); }

// One parameter entity per type: the first collected is the one.
void UnitSpeedTrailSystem::Execute(const std::vector<ParameterEntity*>& entities) { SetBoost(*entities.front()); }

void UnitSpeedTrailSystem::SetBoost(ParameterEntity& speed) {
    // A part that is gone (its component removed) boosts nothing.
    const bool boosted = (speed.hasAdd() && speed.add()->Value > BigDecimal(0)) ||
                         (speed.hasMultiplier() && speed.multiplier()->Value > BigDecimal(1));
    for (const auto& unit : _profile->Units) {
        // The trails follow every set, also of an unchanged value.
        if (unit != nullptr) unit->IsBoosted.SetValueAndForceNotify(boosted);
    }
}

}  // namespace tindrel
