#include "foundation/content/economy/UnitExperienceDatabase.h"

#include <string>

#include "foundation/content/ContentErrors.h"

namespace tindrel {

int64_t UnitExperienceDatabase::GetExperience(int32_t level) const {
    const UnitExperience* row = FindFirst(_unitExperiences, [&](const UnitExperience& r) { return r.Level == level; });
    if (row == nullptr) ThrowContentMiss("[UnitExperienceDatabase] Model not found level: " + std::to_string(level));
    return row->Experience;
}

}  // namespace tindrel
