/*
 * Holds the skill rows in one vector, filled through the constructor or the JSON mapping, and
 * serves look-ups from it by type, id, key or id with level.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/records/SwitchableSkillsVo.h"
#include "foundation/settings/ISwitchableSkillsSettings.h"
#include "platform/json/Fields.h"

namespace tindrel {

// Look-ups take the first matching row in table order.
class SwitchableSkillsSettings : public ISwitchableSkillsSettings {
public:
    // The references from GetByType and GetById are to rows in here, so writes through them change
    // the table. Adding or replacing rows can leave such references dangling.
    std::vector<SwitchableSkillsVo> skillsVo;

    SwitchableSkillsSettings() = default;
    explicit SwitchableSkillsSettings(std::vector<SwitchableSkillsVo> rows) : skillsVo(std::move(rows)) {}

    SwitchableSkillsVo& GetByType(ESwitchableSkillType type) override;
    SwitchableSkillsVo& GetById(int32_t id) override;
    ESwitchableSkillType GetTypeByKey(const std::string& key) const override;
    ESwitchableSkillType GetTypeBySkill(int32_t skillId, int32_t skillLevel) const override;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("skillsVo", &SwitchableSkillsSettings::skillsVo));
    }
};

}  // namespace tindrel
