/*
 * Computes when a timed skill ends and stores that moment in the entity's Timer. Apply reads the
 * clock once, so the start and the cap rest on the same instant. If Running returns an entity its
 * Timer is replaced; otherwise Create makes one and its first Timer is added.
 */
#include "progression/skills/strategies/DefaultLimitedSkillStrategy.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "ecs/generated/Skill/SkillEntity.h"
#include "foundation/content/skills/BonusDurationVariables.h"

namespace tindrel {

namespace {

// Table values are outside input; a wild duration must not wrap the end time.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // Overflow needs both operands of the same sign, so the sign of b alone tells which limit was
    // passed.
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

}  // namespace

DefaultLimitedSkillStrategy::DefaultLimitedSkillStrategy(
    std::shared_ptr<Contexts> contexts, std::shared_ptr<ITimeProvider> timeProvider,
    std::shared_ptr<IParameterService> parameterService,
    std::shared_ptr<ISkillsVariablesDatabase> skillsVariablesDatabase)
    : DefaultSkillStrategy(std::move(contexts), std::move(parameterService)),
      _timeProvider(std::move(timeProvider)),
      _skillsVariablesDatabase(std::move(skillsVariablesDatabase)) {}

SkillEntity* DefaultLimitedSkillStrategy::Apply(const SkillVo& skill) {
    const auto variables = _skillsVariablesDatabase->Get<BonusDurationVariables>(skill.Id(), skill.Level());
    const int64_t now = _timeProvider->NetworkTimeS().Value();
    const int64_t cap = SaturatingAdd(now, variables->MaxDuration);

    if (SkillEntity* running = Running(skill)) {
        // A timer that ended this second, before the skill was taken off, starts again from now.
        const int64_t from = running->hasTimer() ? running->timer()->Seconds : now;
        // With now 1000, an end of 1300, Duration 600 and MaxDuration 800, the sum 1900 is cut to
        // 1800.
        running->ReplaceTimer(std::min(SaturatingAdd(from, variables->Duration), cap));
        return running;
    }

    SkillEntity* entity = Create(skill);
    entity->AddTimer(std::min(SaturatingAdd(now, variables->Duration), cap));
    return entity;
}

}  // namespace tindrel
