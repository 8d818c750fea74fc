/*
 * Declares a one-time strategy that splits its work between two services: one values the skipped
 * time, the other receives the coins. The strategy itself keeps only shared references, so the
 * length of the skip comes from the database on each call.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "economy/offline/IOfflineEarningService.h"
#include "foundation/content/skills/ISkillsVariablesDatabase.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/profile/PlayerProfile.h"
#include "platform/di/Inject.h"
#include "progression/skills/ASkillStrategy.h"

namespace tindrel {

// Pays at once what the units would earn in Seconds of time away.
class TimeTravelStrategy final : public ASkillStrategy {
public:
    using Deps = di::Inject<PlayerProfile, IOfflineEarningService, ICurrenciesService, ISkillsVariablesDatabase>;

    TimeTravelStrategy(std::shared_ptr<PlayerProfile> profile,
                       std::shared_ptr<IOfflineEarningService> offlineEarningService,
                       std::shared_ptr<ICurrenciesService> currenciesService,
                       std::shared_ptr<ISkillsVariablesDatabase> skillsVariablesDatabase);

    ESkillStrategy Strategy() const override { return ESkillStrategy::TimeTravel; }
    // Gives null on success. Calling it twice pays twice, since no running entity exists to stop
    // the second call as in DefaultSkillStrategy.
    SkillEntity* Apply(const SkillVo& skill) override;
    // The row's Seconds followed by "s", not converted to minutes or hours: 3600 stays in seconds.
    std::optional<std::string> GetSkillPower(const SkillVo& skill) override;

private:
    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<IOfflineEarningService> _offlineEarningService;
    std::shared_ptr<ICurrenciesService> _currenciesService;
    std::shared_ptr<ISkillsVariablesDatabase> _skillsVariablesDatabase;
};

}  // namespace tindrel
