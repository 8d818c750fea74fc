#pragma once

#include "progression/skills/ISkillStrategy.h"

namespace tindrel {

// Base of every strategy. Instant kinds leave nothing behind, so taking one off
// does nothing unless a strategy says otherwise.
class ASkillStrategy : public ISkillStrategy {
public:
    void Remove(SkillEntity& /*entity*/, const SkillVo& /*skill*/) override {}
};

}  // namespace tindrel
