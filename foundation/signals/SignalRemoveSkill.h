#pragma once

namespace tindrel {

class SkillEntity;

// Takes that skill off at once. The entity is the world's; the signal only points at it while it is
// delivered.
struct SignalRemoveSkill {
    tindrel::SkillEntity* Skill = nullptr;

    SignalRemoveSkill() = default;
    explicit SignalRemoveSkill(tindrel::SkillEntity* skill) : Skill(skill) {}
};

}  // namespace tindrel
