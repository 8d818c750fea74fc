/*
 * Translates each UseStatusSkills command into two UseSkill commands and leaves applying and
 * saving to UseSkillSystem.
 */
#include "progression/skills/systems/UseStatusSkillsSystem.h"

#include <utility>

#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"

namespace tindrel {

UseStatusSkillsSystem::UseStatusSkillsSystem(std::shared_ptr<Contexts> contexts)
    : ARequestSystem<CommandEntity>(contexts->command(), CommandMatcher::UseStatusSkills()),
      _contexts(std::move(contexts)) {}

void UseStatusSkillsSystem::Execute(const std::vector<CommandEntity*>& entities) {
    CommandContext& commands = _contexts->command();
    for (CommandEntity* command : entities) {
        command->isDestroyed(true);
        // A copy, so the values do not depend on the command entity while new ones are created
        // below.
        const StatusGameplayBonusVo bonus = command->useStatusSkills()->StatusGameplayBonus;
        // The second argument is the level: a bonus with Id 3 asks for both skills at level 3.
        commands.CreateEntity()->AddUseSkill(bonus.OfflineEarningSkillId, bonus.Id);
        commands.CreateEntity()->AddUseSkill(bonus.IncomeUnitSkillId, bonus.Id);
    }
}

}  // namespace tindrel
