#include "progression/skills/systems/RecoverySkillSystem.h"

#include <exception>
#include <string>
#include <utility>

#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/Skill/SkillEntity.h"
#include "platform/core/Log.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "RecoverySkillSystem";

}  // namespace

RecoverySkillSystem::RecoverySkillSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<ISkillService> skillService,
                                         std::shared_ptr<UnplacedSkills> unplacedSkills)
    : ARequestSystem<CommandEntity>(contexts->command(), CommandMatcher::RecoverySkill()),
      _contexts(std::move(contexts)),
      _skillService(std::move(skillService)),
      _unplacedSkills(std::move(unplacedSkills)) {}

void RecoverySkillSystem::Execute(const std::vector<CommandEntity*>& entities) {
    for (CommandEntity* command : entities) {
        command->isDestroyed(true);
        const auto& state = command->recoverySkill()->State;
        const std::string name = "Skill " + std::to_string(state.SkillId) + " level " + std::to_string(state.SkillLevel);
        SkillEntity* skill = nullptr;
        try {
            skill = _skillService->Apply(state.SkillId, state.SkillLevel);
        } catch (const std::exception& error) {
            // A skills table without the skill (or its strategy) cannot run it, but
            // the player still owns it: it goes back into the save unchanged.
            core::Log::Warning(Tag, name + " cannot be placed (" + error.what() + "); it is kept as saved");
            _unplacedSkills->States.push_back(state);
            continue;
        }
        // Only timed skills are saved, and their strategies always give an entity;
        // a table changed since the save may say otherwise.
        if (skill == nullptr) {
            core::Log::Warning(Tag, name + " left no entity to restore its timer on");
            continue;
        }
        skill->ReplaceTimer(state.EndTime);
        skill->ReplaceTimerTimeLeft(state.TimeLeft);
    }
}

}  // namespace tindrel
