/*
 * Answers four look-ups by scanning the skillsVo table from the start, with no index or cache, so
 * a changed row counts at the next call. The two that return a row throw when none matches, since
 * a reference must refer to something; the two that return a type answer None instead.
 */
#include "foundation/settings/SwitchableSkillsSettings.h"

#include "foundation/utils/EnumValues.h"
#include "foundation/utils/FindFirst.h"
#include "platform/core/Exceptions.h"

namespace tindrel {

SwitchableSkillsVo& SwitchableSkillsSettings::GetByType(ESwitchableSkillType type) {
    if (auto* row = FindFirst(skillsVo, [&](const SwitchableSkillsVo& r) { return r.Type == type; })) return *row;
    throw core::Exception("[SwitchableSkillsSettings] Can't find skill with type:" + EnumName(type));
}

SwitchableSkillsVo& SwitchableSkillsSettings::GetById(int32_t id) {
    // Compares the id alone, whatever the level. With rows (id 7, level 1) and (id 7, level 2), it
    // returns the level 1 row.
    if (auto* row = FindFirst(skillsVo, [&](const SwitchableSkillsVo& r) { return r.SkillId == id; })) return *row;
    throw core::Exception("[SwitchableSkillsSettings] Can't find skill with id:" + std::to_string(id));
}

ESwitchableSkillType SwitchableSkillsSettings::GetTypeByKey(const std::string& key) const {
    const auto* row = FindFirst(skillsVo, [&](const SwitchableSkillsVo& r) { return r.Key == key; });
    return row ? row->Type : ESwitchableSkillType::None;
}

ESwitchableSkillType SwitchableSkillsSettings::GetTypeBySkill(int32_t skillId, int32_t skillLevel) const {
    // Both numbers must match: with those same rows, 7 and 2 give the second row's type, while 7
    // and 3 give None.
    const auto* row = FindFirst(
        skillsVo, [&](const SwitchableSkillsVo& r) { return r.SkillId == skillId && r.SkillLevel == skillLevel; });
    return row ? row->Type : ESwitchableSkillType::None;
}

}  // namespace tindrel
