#include "ecs/persistence/SkillRecoveryCommands.h"

namespace tindrel {

void SkillRecoveryCommands::RecoverySkill(const Serialization::Models::SkillState& state) {
    _command->CreateEntity()->AddRecoverySkill(state);
}

}  // namespace tindrel
