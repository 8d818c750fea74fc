/*
 * Looks up the merge experience of a unit level in a table read from JSON.
 */
#include "foundation/content/economy/UnitExperienceDatabase.h"

#include <string>

#include "foundation/content/ContentErrors.h"
#include "foundation/content/ReadTable.h"

namespace tindrel {

int64_t UnitExperienceDatabase::GetExperience(int32_t level) const {
    const UnitExperience* row = FindFirst(_unitExperiences, [&](const UnitExperience& r) { return r.Level == level; });
    // A level without a row throws instead of giving 0, so a gap in the table cannot pass for a
    // merge that earns nothing.
    if (row == nullptr) ThrowContentMiss("[UnitExperienceDatabase] Model not found level: " + std::to_string(level));
    return row->Experience;
}

std::shared_ptr<UnitExperienceDatabase> UnitExperienceDatabase::ReadJson(std::string_view text) {
    return ReadTable<UnitExperienceDatabase>(text);
}

}  // namespace tindrel
