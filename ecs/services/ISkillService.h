#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ecs/generated/ContextsFwd.h"

namespace tindrel {

// The one way to put a skill in force and take it back. Lasting kinds return their
// Skill entity (flagged Apply); instant kinds act once and return null.
class ISkillService {
public:
    virtual ~ISkillService() = default;
    virtual SkillEntity* Apply(int32_t id, int32_t level) = 0;
    // Takes the skill's effects back, clears Apply and flags the entity Destroyed.
    virtual void Remove(SkillEntity& skill) = 0;
    // The display text of the skill's strength; none for kinds that have no strength.
    virtual std::optional<std::string> GetSkillPower(int32_t id, int32_t level) = 0;
};

}  // namespace tindrel
