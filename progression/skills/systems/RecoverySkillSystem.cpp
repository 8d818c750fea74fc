#include "progression/skills/systems/RecoverySkillSystem.h"

#include <string>
#include <utility>

#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/Skill/SkillEntity.h"
#include "platform/core/Log.h"

namespace tindrel {

RecoverySkillSystem::RecoverySkillSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<ISkillService> skillService)
    : ARequestSystem<CommandEntity>(contexts->command(), CommandMatcher::RecoverySkill()),
      _contexts(std::move(contexts)),
      _skillService(std::move(skillService)) {}

void RecoverySkillSystem::Execute(const std::vector<CommandEntity*>& entities) {
    for (CommandEntity* command : entities) {
        command->isDestroyed(true);
        const auto& state = command->recoverySkill()->State;
        SkillEntity* skill = _skillService->Apply(state.SkillId, state.SkillLevel);
        // Only timed skills are saved, and their strategies always give an entity;
        // a table changed since the save may say otherwise.
        if (skill == nullptr) {
            core::Log::Warning("RecoverySkillSystem", "Skill " + std::to_string(state.SkillId) + " level " +
                                                          std::to_string(state.SkillLevel) +
                                                          " left no entity to restore its timer on");
            continue;
        }
        skill->ReplaceTimer(state.EndTime);
        skill->ReplaceTimerTimeLeft(state.TimeLeft);
    }
}

}  // namespace tindrel
