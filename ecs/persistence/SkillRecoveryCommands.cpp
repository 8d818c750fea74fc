/*
 * Turns each saved skill state into a command entity carrying it, without applying anything
 * itself.
 */
#include "ecs/persistence/SkillRecoveryCommands.h"

#include "ecs/generated/Command/CommandContext.h"

namespace tindrel {

void SkillRecoveryCommands::RecoverySkill(const Serialization::Models::SkillState& state) {
    _command->CreateEntity()->AddRecoverySkill(state);
}

}  // namespace tindrel
