/*
 * Declares the instant strategy that credits a currency, with the amounts held in the skill
 * variables table and not in the class.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/content/skills/ISkillsVariablesDatabase.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "platform/di/Inject.h"
#include "progression/skills/ASkillStrategy.h"

namespace tindrel {

// Adds Amount of one currency at once.
class CurrencyAccrualStrategy final : public ASkillStrategy {
public:
    using Deps = di::Inject<ISkillsVariablesDatabase, ICurrenciesService>;

    CurrencyAccrualStrategy(std::shared_ptr<ISkillsVariablesDatabase> skillsVariablesDatabase,
                            std::shared_ptr<ICurrenciesService> currenciesService);

    ESkillStrategy Strategy() const override { return ESkillStrategy::CurrencyAccrual; }
    // Credits again on every call, as no entity records an earlier use.
    SkillEntity* Apply(const SkillVo& skill) override;
    // Takes the amount from the row Apply uses; 500 reads "+500".
    std::optional<std::string> GetSkillPower(const SkillVo& skill) override;

private:
    std::shared_ptr<ISkillsVariablesDatabase> _skillsVariablesDatabase;
    std::shared_ptr<ICurrenciesService> _currenciesService;
};

}  // namespace tindrel
