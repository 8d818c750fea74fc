#pragma once

namespace tindrel {

class SkillEntity;

// The speed-boost screen as the skill rules and the HUD see it: it follows the
// running speed-bonus skill's timer and tells the seconds left.
class ISpeedBoostController {
public:
    virtual ~ISpeedBoostController() = default;
    virtual void ListenSpeedBoostSkill(SkillEntity& entity) = 0;
    virtual void UnlistenSpeedBoostSkill(SkillEntity& entity) = 0;
    // Seconds left of the running boost; 0 when none runs.
    virtual float TimeLeft() const = 0;
};

}  // namespace tindrel
