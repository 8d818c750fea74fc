/*
 * Carries out UseSkill commands through the skill service and follows each with a SaveGame
 * command.
 */
#include "progression/skills/systems/UseSkillSystem.h"

#include <utility>

#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"

namespace tindrel {

UseSkillSystem::UseSkillSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<ISkillService> skillService)
    : ARequestSystem<CommandEntity>(contexts->command(), CommandMatcher::UseSkill()),
      _contexts(std::move(contexts)),
      _skillService(std::move(skillService)) {}

void UseSkillSystem::Execute(const std::vector<CommandEntity*>& entities) {
    for (CommandEntity* command : entities) {
        // Marked before Apply, so the command is spent even if Apply throws, as it can for a skill
        // the table lacks.
        command->isDestroyed(true);
        const int32_t id = command->useSkill()->Id;
        const int32_t level = command->useSkill()->Level;
        _skillService->Apply(id, level);
        // One request per applied skill, made after Apply; SaveGameSystem merges those of a pass.
        _contexts->command().CreateEntity()->isSaveGame(true);
    }
}

}  // namespace tindrel
