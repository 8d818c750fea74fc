#pragma once

#include "foundation/serialization/models/SkillState.h"

namespace tindrel {

// Posts the command that restores one saved skill: in the entity world, one
// Command entity carrying a recovery-skill component with the state. The world
// lives above the foundation, so it is reached through this interface.
class ISkillRecoveryCommands {
public:
    virtual ~ISkillRecoveryCommands() = default;
    virtual void RecoverySkill(const Serialization::Models::SkillState& state) = 0;
};

}  // namespace tindrel
