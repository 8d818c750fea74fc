#include "progression/skills/SetAdditionalHangarsSystem.h"

#include <climits>
#include <cstdint>
#include <utility>

#include "ecs/generated/Contexts.h"
#include "ecs/generated/Parameter/ParameterContext.h"

namespace tindrel {

SetAdditionalHangarsSystem::SetAdditionalHangarsSystem(
    std::shared_ptr<Contexts> contexts, std::shared_ptr<IAdditionalHangarsCountService> additionalHangarsCountService)
    : ecs::ReactiveSystem<ParameterEntity>(contexts->parameter()),
      _contexts(std::move(contexts)),
      _additionalHangarsCountService(std::move(additionalHangarsCountService)) {}

std::unique_ptr<ecs::Collector<ParameterEntity>> SetAdditionalHangarsSystem::GetTrigger(
    ecs::Context<ParameterEntity>& context) {
    return context.CreateCollector(ParameterMatcher::Add(), ecs::GroupEvent::Added);
}

bool SetAdditionalHangarsSystem::Filter(ParameterEntity& entity) {
    return entity.hasAdd() && entity.hasType() && entity.type()->Value == EParameterType::AdditionalHangars;
}

// Only one entity can be of this type, so the first one collected is the one.
void SetAdditionalHangarsSystem::Execute(const std::vector<ParameterEntity*>& entities) {
    const mpz_class whole = static_cast<mpz_class>(entities.front()->add()->Value);
    // A count of slots is never negative (skills that take slots away would
    // otherwise ask the hangars to go below their minimum), and a wild value must not wrap.
    const mpz_class clamped = whole > INT32_MAX ? mpz_class(INT32_MAX) : (whole < 0 ? mpz_class(0) : whole);
    _additionalHangarsCountService->SetAdditionalHangars(static_cast<int32_t>(clamped.get_si()));
}

}  // namespace tindrel
