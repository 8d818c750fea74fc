/*
 * Reads the lootbox kind and amount for the skill's id and level and passes them to the lootbox
 * service as a one-time grant.
 */
#include "progression/skills/strategies/AddLootboxStrategy.h"

#include <utility>

#include "foundation/content/skills/LootboxVariables.h"

namespace tindrel {

AddLootboxStrategy::AddLootboxStrategy(std::shared_ptr<ISkillsVariablesDatabase> skillsVariablesDatabase,
                                       std::shared_ptr<ILootboxService> lootboxService)
    : _skillsVariablesDatabase(std::move(skillsVariablesDatabase)), _lootboxService(std::move(lootboxService)) {}

SkillEntity* AddLootboxStrategy::Apply(const SkillVo& skill) {
    const auto variables = _skillsVariablesDatabase->Get<LootboxVariables>(skill.Id(), skill.Level());
    _lootboxService->AddLootbox(variables->LootBoxId, variables->Amount);
    // Null tells SkillService that there is no entity to mark as applied.
    return nullptr;
}

std::optional<std::string> AddLootboxStrategy::GetSkillPower(const SkillVo& skill) {
    // An Amount of 3 reads "+3".
    return "+" + std::to_string(_skillsVariablesDatabase->Get<LootboxVariables>(skill.Id(), skill.Level())->Amount);
}

}  // namespace tindrel
