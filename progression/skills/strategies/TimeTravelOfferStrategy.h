/*
 * Declares a one-time strategy that needs the profile and income settings to size the payment and
 * the signal bus to deliver it. Unlike TimeTravelStrategy, it takes no currencies service, and its
 * row is measured in hours, not seconds.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/content/economy/IIncomeSettings.h"
#include "foundation/content/skills/ISkillsVariablesDatabase.h"
#include "foundation/profile/PlayerProfile.h"
#include "platform/di/Fwd.h"
#include "platform/di/Inject.h"
#include "progression/skills/ASkillStrategy.h"

namespace tindrel {

// Pays at once the coins of a time warp of Hours, through the offline-earnings claim.
class TimeTravelOfferStrategy final : public ASkillStrategy {
public:
    using Deps = di::Inject<PlayerProfile, di::SignalBus, IIncomeSettings, ISkillsVariablesDatabase>;

    TimeTravelOfferStrategy(std::shared_ptr<PlayerProfile> profile, std::shared_ptr<di::SignalBus> signalBus,
                            std::shared_ptr<IIncomeSettings> incomeSettings,
                            std::shared_ptr<ISkillsVariablesDatabase> skillsVariablesDatabase);

    ESkillStrategy Strategy() const override { return ESkillStrategy::TimeTravelOffer; }
    // Gives null on success. It fires one claim signal per call and keeps no record of it, so a
    // repeated call claims again.
    SkillEntity* Apply(const SkillVo& skill) override;
    // The row's Hours followed by "h", with no plus sign.
    std::optional<std::string> GetSkillPower(const SkillVo& skill) override;

private:
    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IIncomeSettings> _incomeSettings;
    std::shared_ptr<ISkillsVariablesDatabase> _skillsVariablesDatabase;
};

}  // namespace tindrel
