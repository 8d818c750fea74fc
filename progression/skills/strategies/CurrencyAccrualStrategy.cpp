/*
 * Reads a currency type and amount for the skill's id and level and credits them through the
 * currencies service, leaving no entity behind.
 */
#include "progression/skills/strategies/CurrencyAccrualStrategy.h"

#include <gmpxx.h>

#include <utility>

#include "foundation/content/skills/CurrencyAccrualVariables.h"

namespace tindrel {

CurrencyAccrualStrategy::CurrencyAccrualStrategy(std::shared_ptr<ISkillsVariablesDatabase> skillsVariablesDatabase,
                                                 std::shared_ptr<ICurrenciesService> currenciesService)
    : _skillsVariablesDatabase(std::move(skillsVariablesDatabase)), _currenciesService(std::move(currenciesService)) {}

SkillEntity* CurrencyAccrualStrategy::Apply(const SkillVo& skill) {
    const auto variables = _skillsVariablesDatabase->Get<CurrencyAccrualVariables>(skill.Id(), skill.Level());
    // Currency holds its value as an arbitrary-precision integer, and the cast to long selects an
    // mpz_class constructor without ambiguity.
    _currenciesService->Addition(
        Currency(variables->CurrencyType, mpz_class(static_cast<long>(variables->Amount))));
    // With null returned, SkillService has nothing to flag as applied.
    return nullptr;
}

std::optional<std::string> CurrencyAccrualStrategy::GetSkillPower(const SkillVo& skill) {
    return "+" +
           std::to_string(_skillsVariablesDatabase->Get<CurrencyAccrualVariables>(skill.Id(), skill.Level())->Amount);
}

}  // namespace tindrel
