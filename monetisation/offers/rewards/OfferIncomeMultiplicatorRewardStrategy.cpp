/*
 * Starts a skill through the base class's command and remembers its id, so that Dispose can take
 * the Apply flag off again. The list of ids links the two: ApplyReward fills it and Dispose
 * empties it. GetReward stands apart and turns the skill's first parameter into a whole
 * percentage.
 */
#include "monetisation/offers/rewards/OfferIncomeMultiplicatorRewardStrategy.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <utility>

#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "ecs/generated/Skill/SkillContext.h"
#include "ecs/generated/Skill/SkillEntity.h"
#include "foundation/numbers/BigDecimal.h"
#include "platform/core/Exceptions.h"

namespace tindrel {

OfferIncomeMultiplicatorRewardStrategy::OfferIncomeMultiplicatorRewardStrategy(std::shared_ptr<Contexts> contexts)
    : AOfferRewardStrategy(std::move(contexts)) {}

void OfferIncomeMultiplicatorRewardStrategy::ApplyReward(const SkillVo& skill) {
    AOfferRewardStrategy::ApplyReward(skill);
    // The command is issued on every call, but an id is stored once, so Dispose visits each skill
    // a single time.
    if (std::find(_appliedSkillIds.begin(), _appliedSkillIds.end(), skill.Id()) == _appliedSkillIds.end()) {
        _appliedSkillIds.push_back(skill.Id());
    }
}

int64_t OfferIncomeMultiplicatorRewardStrategy::GetReward(const SkillVo& skill) {
    if (skill.ParametersVo().empty()) {
        throw core::InvalidOperationException("[OfferIncomeMultiplicatorRewardStrategy] Skill " +
                                              std::to_string(skill.Id()) + " has no parameter");
    }
    // In single precision, as the table holds the value: 0.015 gives 1.5 there,
    // so the halves rule decides it.
    const float percent = static_cast<float>(skill.ParametersVo().front().Value()) * 100.0f;
    // nearbyint rounds in the current mode, which is to nearest with ties to even.
    const int previous = std::fegetround();
    // The rounding mode belongs to the whole thread, so it is set for this one call and then put
    // back for other code.
    std::fesetround(FE_TONEAREST);
    // Widening to double is exact, so a tie stays a tie: 1.5 gives 2, and 2.5 gives 2 as well.
    const double rounded = std::nearbyint(static_cast<double>(percent));
    std::fesetround(previous);
    return static_cast<int64_t>(rounded);
}

void OfferIncomeMultiplicatorRewardStrategy::Dispose() {
    for (const int32_t id : _appliedSkillIds) {
        // An id with no skill entity is passed over.
        if (SkillEntity* entity = ContextsExtensions::GetEntityWithId(_contexts->skill(), id)) entity->isApply(false);
    }
    // With the list empty, a second Dispose does nothing.
    _appliedSkillIds.clear();
}

}  // namespace tindrel
