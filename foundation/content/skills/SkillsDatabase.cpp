/*
 * Finds the row of one skill at one level and reads the skill table from its JSON text.
 */
#include "foundation/content/skills/SkillsDatabase.h"

#include "foundation/content/ContentErrors.h"
#include "foundation/content/ReadTable.h"
#include "platform/core/Format.h"

namespace tindrel {

const SkillVo& SkillsDatabase::Get(int32_t id, int32_t level) const {
    // Both numbers must match: with rows for skill 3 at levels 1 and 2, asking for level 3 is a
    // miss, with no fallback to level 2.
    const SkillVo* row = FindFirst(skills, [&](const SkillVo& r) { return r.Id() == id && r.Level() == level; });
    // ThrowContentMiss has to leave the method here, or the null row would be dereferenced below.
    if (row == nullptr) {
        ThrowContentMiss(core::Format("[{0}] Not found skill with id:{1} and level:{2}", {"SkillsDatabase", id, level}));
    }
    return *row;
}

std::shared_ptr<SkillsDatabase> SkillsDatabase::ReadJson(std::string_view text) {
    return ReadTable<SkillsDatabase>(text);
}

}  // namespace tindrel
