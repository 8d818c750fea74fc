/*
 * Works out the coins of a time warp from the profile and the income settings, then announces them
 * with a signal. Apply does not change a balance itself, so the payment depends on what listens to
 * SignalOfflineEarningClaimed. GetSkillPower reads the same row but shows its hours, not the
 * coins.
 */
#include "progression/skills/strategies/TimeTravelOfferStrategy.h"

#include <utility>

#include "economy/offline/EarningUtils.h"
#include "foundation/content/skills/TimeTravelOfferVariables.h"
#include "foundation/signals/SignalOfflineEarningClaimed.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

TimeTravelOfferStrategy::TimeTravelOfferStrategy(std::shared_ptr<PlayerProfile> profile,
                                                 std::shared_ptr<di::SignalBus> signalBus,
                                                 std::shared_ptr<IIncomeSettings> incomeSettings,
                                                 std::shared_ptr<ISkillsVariablesDatabase> skillsVariablesDatabase)
    : _profile(std::move(profile)),
      _signalBus(std::move(signalBus)),
      _incomeSettings(std::move(incomeSettings)),
      _skillsVariablesDatabase(std::move(skillsVariablesDatabase)) {}

SkillEntity* TimeTravelOfferStrategy::Apply(const SkillVo& skill) {
    const auto variables = _skillsVariablesDatabase->Get<TimeTravelOfferVariables>(skill.Id(), skill.Level());
    // The amount is computed at the moment of use from the current profile, so the same row can
    // pay differently from one use to the next.
    const mpz_class amount =
        EarningUtils::GetOffersTimeWrap(*_profile, *_incomeSettings, static_cast<float>(variables->Hours));
    _signalBus->Fire(SignalOfflineEarningClaimed(amount));
    // Nothing stays in force after the signal, hence no entity.
    return nullptr;
}

std::optional<std::string> TimeTravelOfferStrategy::GetSkillPower(const SkillVo& skill) {
    return std::to_string(_skillsVariablesDatabase->Get<TimeTravelOfferVariables>(skill.Id(), skill.Level())->Hours) +
           "h";
}

}  // namespace tindrel
