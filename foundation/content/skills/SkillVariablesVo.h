/*
 * Groups a list of key and value pairs under a skill id and a level. SkillsVariablesDatabase finds
 * the row by those two numbers and turns its pairs into a typed record.
 */
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/content/skills/Variable.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The named values of one skill level.
class SkillVariablesVo {
public:
    int32_t SkillId() const { return skillId; }
    void SetSkillId(int32_t id) { skillId = id; }
    int32_t Level() const { return level; }
    void SetLevel(int32_t number) { level = number; }
    const std::vector<Variable>& Variables() const { return variables; }
    // Replaces the whole list; nothing is merged with the earlier pairs.
    void SetVariables(std::vector<Variable> list) { variables = std::move(list); }

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("skillId", &SkillVariablesVo::skillId), json::Field("level", &SkillVariablesVo::level),
                            json::Field("variables", &SkillVariablesVo::variables));
    }

private:
    int32_t skillId = 0;
    int32_t level = 0;
    // Order matters if a key repeats: the pairs are assigned in list order when a record is built,
    // so the last value wins.
    std::vector<Variable> variables;
};

}  // namespace tindrel
