#pragma once

#include <optional>
#include <string>

#include "ecs/generated/ContextsFwd.h"
#include "foundation/records/ESkillStrategy.h"
#include "foundation/records/SkillVo.h"

namespace tindrel {

// What applying a skill of one strategy does, how it is taken off and how its
// strength reads on screen.
class ISkillStrategy {
public:
    virtual ~ISkillStrategy() = default;
    virtual ESkillStrategy Strategy() const = 0;
    // The skill's entity for lasting kinds; null for instant ones.
    virtual SkillEntity* Apply(const SkillVo& skill) = 0;
    virtual void Remove(SkillEntity& entity, const SkillVo& skill) = 0;
    // None for a kind that has no strength to show.
    virtual std::optional<std::string> GetSkillPower(const SkillVo& skill) = 0;
};

}  // namespace tindrel
