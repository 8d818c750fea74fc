#pragma once

#include <cstdint>
#include <vector>

#include "foundation/records/SkillVo.h"

namespace tindrel {

// Every skill at every level; the skill service reads a row each time a skill is
// applied or taken off.
class ISkillsDatabase {
public:
    virtual ~ISkillsDatabase() = default;

    virtual const SkillVo& Get(int32_t id, int32_t level) const = 0;
    // Replaces the rows, as downloaded skills do at loading.
    virtual void SetSkills(std::vector<SkillVo> rows) = 0;
};

}  // namespace tindrel
