#pragma once

#include "ecs/generated/ContextsFwd.h"
#include "foundation/persistence/ISkillRecoveryCommands.h"

namespace tindrel {

// Posts one RecoverySkill command per saved skill; the client list's recovery system applies it.
class SkillRecoveryCommands final : public ISkillRecoveryCommands {
public:
    explicit SkillRecoveryCommands(CommandContext& command) : _command(&command) {}

    void RecoverySkill(const Serialization::Models::SkillState& state) override;

private:
    CommandContext* _command;
};

}  // namespace tindrel
