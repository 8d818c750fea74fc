/*
 * Presents a skills-table row through the ISkill interface. The members are private and have no
 * setters; JsonFields exposes pointers to them for the JSON code, and the getters hand the values
 * out unchanged.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/records/ESkillStrategy.h"
#include "foundation/records/ISkill.h"
#include "foundation/records/ParameterVo.h"
#include "platform/json/Fields.h"

namespace tindrel {

// One row of the skills table: a skill at one level. Rows are found by id and level.
class SkillVo final : public ISkill {
public:
    int32_t Id() const override { return id; }
    int32_t Level() const override { return level; }
    const std::string& Name() const override { return skillName; }
    ESkillStrategy SkillStrategy() const override { return skillStrategy; }
    // Gives the row's own vector by reference, so the result must not outlive the row.
    const std::vector<tindrel::ParameterVo>& ParametersVo() const override { return parametersVo; }

    static constexpr auto JsonFields() {
        // Being a member of the class lets this list name private fields. The JSON name is
        // "skillName", although the getter is Name().
        return json::Fields(json::Field("id", &SkillVo::id), json::Field("skillName", &SkillVo::skillName),
                            json::Field("level", &SkillVo::level), json::Field("skillStrategy", &SkillVo::skillStrategy),
                            json::Field("parametersVo", &SkillVo::parametersVo));
    }

private:
    int32_t id = 0;
    std::string skillName;
    int32_t level = 0;
    ESkillStrategy skillStrategy{};
    std::vector<tindrel::ParameterVo> parametersVo;
};

}  // namespace tindrel
