#include "progression/skills/SkillService.h"

#include <string>
#include <utility>

#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "ecs/generated/Skill/SkillContext.h"
#include "foundation/signals/SignalRemoveSkill.h"
#include "platform/core/Exceptions.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

SkillService::SkillService(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<Contexts> contexts,
                           const std::vector<std::shared_ptr<ISkillStrategy>>& strategies,
                           std::shared_ptr<ISkillsDatabase> skillsDatabase)
    : _signalBus(std::move(signalBus)), _contexts(std::move(contexts)), _skillsDatabase(std::move(skillsDatabase)) {
    for (const auto& strategy : strategies) {
        if (!_strategies.emplace(strategy->Strategy(), strategy).second) {
            throw core::ArgumentException("[SkillService] Two strategies of the kind " +
                                          std::to_string(static_cast<int32_t>(strategy->Strategy())));
        }
    }
}

SkillEntity* SkillService::Apply(int32_t id, int32_t level) {
    const SkillVo& row = _skillsDatabase->Get(id, level);
    ISkillStrategy& strategy = StrategyOf(row.SkillStrategy());
    ClearLeftover(id);
    SkillEntity* entity = strategy.Apply(row);
    if (entity != nullptr) entity->isApply(true);
    return entity;
}

// Once removed the entity is flagged Destroyed; a second removal would take the
// deltas off twice, so it does nothing.
void SkillService::Remove(SkillEntity& skill) {
    if (!skill.isEnabled() || skill.isDestroyed()) return;
    ISkillStrategy& strategy = StrategyOf(skill.strategy()->Value);
    const SkillVo& row = _skillsDatabase->Get(skill.id()->Value, skill.level()->Value);
    strategy.Remove(skill, row);
    skill.isApply(false);
    skill.isDestroyed(true);
}

std::optional<std::string> SkillService::GetSkillPower(int32_t id, int32_t level) {
    const SkillVo& row = _skillsDatabase->Get(id, level);
    return StrategyOf(row.SkillStrategy()).GetSkillPower(row);
}

void SkillService::Initialize() {
    _removeSubscription = _signalBus->Subscribe<SignalRemoveSkill>([this](const SignalRemoveSkill& signal) {
        if (signal.Skill != nullptr) Remove(*signal.Skill);
    });
}

void SkillService::Dispose() { _removeSubscription.Dispose(); }

ISkillStrategy& SkillService::StrategyOf(ESkillStrategy strategy) const {
    auto found = _strategies.find(strategy);
    if (found == _strategies.end()) {
        throw core::KeyNotFoundException("[SkillService] No strategy of the kind " +
                                         std::to_string(static_cast<int32_t>(strategy)));
    }
    return *found->second;
}

// A skill taken off earlier in the frame (or whose timer ended and whose removal
// has not run yet) still holds its id until the clean-up. Its deltas come off now
// if they have not, and the entity goes at once, so the new apply starts clean.
void SkillService::ClearLeftover(int32_t id) {
    SkillEntity* existing = ContextsExtensions::GetEntityWithId(_contexts->skill(), id);
    if (existing == nullptr) return;
    if (existing->isApply() && !existing->isDestroyed()) return;
    if (!existing->isDestroyed()) Remove(*existing);
    existing->Destroy();
}

}  // namespace tindrel
