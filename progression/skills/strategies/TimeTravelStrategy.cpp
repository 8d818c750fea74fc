/*
 * Asks the offline-earning service what a stretch of time is worth for the profile and adds the
 * result to the player's currencies. Both methods read the TimeTravelVariables of the skill's id
 * and level, so the time shown is the time paid for.
 */
#include "progression/skills/strategies/TimeTravelStrategy.h"

#include <utility>

#include "foundation/content/skills/TimeTravelVariables.h"

namespace tindrel {

TimeTravelStrategy::TimeTravelStrategy(std::shared_ptr<PlayerProfile> profile,
                                       std::shared_ptr<IOfflineEarningService> offlineEarningService,
                                       std::shared_ptr<ICurrenciesService> currenciesService,
                                       std::shared_ptr<ISkillsVariablesDatabase> skillsVariablesDatabase)
    : _profile(std::move(profile)),
      _offlineEarningService(std::move(offlineEarningService)),
      _currenciesService(std::move(currenciesService)),
      _skillsVariablesDatabase(std::move(skillsVariablesDatabase)) {}

SkillEntity* TimeTravelStrategy::Apply(const SkillVo& skill) {
    const auto variables = _skillsVariablesDatabase->Get<TimeTravelVariables>(skill.Id(), skill.Level());
    const Currency coins = _offlineEarningService->FastForward(variables->Seconds, *_profile);
    // FastForward only hands its result back to this method, so the amount must be passed on here;
    // TimeTravelOfferStrategy leaves that step to a signal.
    _currenciesService->Addition(coins);
    // The payment is finished at this point, so no entity is left to time or remove.
    return nullptr;
}

std::optional<std::string> TimeTravelStrategy::GetSkillPower(const SkillVo& skill) {
    return std::to_string(_skillsVariablesDatabase->Get<TimeTravelVariables>(skill.Id(), skill.Level())->Seconds) +
           "s";
}

}  // namespace tindrel
