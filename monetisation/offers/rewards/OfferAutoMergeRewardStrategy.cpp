/*
 * Applies the auto-merge reward directly on the switchable skills' data: it finds the row, marks
 * it available, announces that, and then starts the skill if the player's settings ask for it.
 */
#include "monetisation/offers/rewards/OfferAutoMergeRewardStrategy.h"

#include <utility>

#include "economy/skills/ISwitchableSkillsManager.h"
#include "foundation/content/skills/AutoMergeOfferVariables.h"
#include "foundation/settings/ISwitchableSkillsSettings.h"
#include "foundation/settings/SettingsVo.h"
#include "foundation/signals/SignalUnclockAutoMergeSwitcher.h"
#include "foundation/storage/ISettingsService.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

OfferAutoMergeRewardStrategy::OfferAutoMergeRewardStrategy(
    std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<ISkillsVariablesDatabase> variables,
    std::shared_ptr<ISwitchableSkillsSettings> switchableSkills, std::shared_ptr<ISettingsService> settings,
    std::shared_ptr<ISwitchableSkillsManager> switchableSkillsManager)
    : _signalBus(std::move(signalBus)),
      _variables(std::move(variables)),
      _switchableSkills(std::move(switchableSkills)),
      _settings(std::move(settings)),
      _switchableSkillsManager(std::move(switchableSkillsManager)) {}

void OfferAutoMergeRewardStrategy::ApplyReward(const SkillVo& skill) {
    // The offer's skill is not the one unlocked: its variables name the switchable skill's id, and
    // that id selects the row.
    const int32_t skillId = _variables->Get<AutoMergeOfferVariables>(skill.Id(), skill.Level())->SkillId;
    // Held by reference, so the flag set below lands in the shared row and not in a copy.
    SwitchableSkillsVo& row = _switchableSkills->GetById(skillId);
    row.isAvailable = true;
    // Fired after the flag is set, so a listener that reads the row finds it available.
    _signalBus->Fire(SignalUnclockAutoMergeSwitcher{});
    const auto settings = _settings->GetSetting();
    // Without settings, or with AutoMerge off, the skill stays unlocked but is not started.
    if (settings && settings->AutoMerge) _switchableSkillsManager->EnableSKill(row.Type);
}

int64_t OfferAutoMergeRewardStrategy::GetReward(const SkillVo&) {
    return _switchableSkills->GetByType(ESwitchableSkillType::AutoMerge).Interval;
}

}  // namespace tindrel
