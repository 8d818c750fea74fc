/*
 * Declares a reward that implements the reward interface directly instead of deriving from
 * AOfferRewardStrategy, so applying it creates no UseSkill command and needs no Contexts. The work
 * goes through the injected services: the skill variables lead to a switchable row, and the signal
 * bus, settings and manager follow from there.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/content/skills/ISkillsVariablesDatabase.h"
#include "monetisation/offers/rewards/IOfferRewardStrategy.h"
#include "platform/di/Fwd.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Forward declarations are enough here because the class holds these services by pointer; the
// source file includes their full headers.
class ISettingsService;
class ISwitchableSkillsManager;
class ISwitchableSkillsSettings;

// Unlocks the auto-merge switch, and starts auto-merge at once when the
// player's settings have it on. The line shows the switchable skill's interval.
class OfferAutoMergeRewardStrategy final : public IOfferRewardStrategy {
public:
    using Deps = di::Inject<di::SignalBus, ISkillsVariablesDatabase, ISwitchableSkillsSettings, ISettingsService,
                            ISwitchableSkillsManager>;

    OfferAutoMergeRewardStrategy(std::shared_ptr<di::SignalBus> signalBus,
                                 std::shared_ptr<ISkillsVariablesDatabase> variables,
                                 std::shared_ptr<ISwitchableSkillsSettings> switchableSkills,
                                 std::shared_ptr<ISettingsService> settings,
                                 std::shared_ptr<ISwitchableSkillsManager> switchableSkillsManager);

    ESkillStrategy OfferRewardSkillStrategy() const override { return ESkillStrategy::OfferAutoMerge; }
    void ApplyReward(const SkillVo& skill) override;
    // The argument is not read: the interval comes from the row of type AutoMerge, whichever skill
    // is passed.
    int64_t GetReward(const SkillVo& skill) override;

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<ISkillsVariablesDatabase> _variables;
    // ApplyReward changes a row of this table in place, and GetReward reads from the same table.
    std::shared_ptr<ISwitchableSkillsSettings> _switchableSkills;
    std::shared_ptr<ISettingsService> _settings;
    std::shared_ptr<ISwitchableSkillsManager> _switchableSkillsManager;
};

}  // namespace tindrel
