/*
 * Owns one row per skill level and serves them by id and level. The rows come from JSON or from
 * SetSkills, which replaces the whole table.
 */
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/content/skills/ISkillsDatabase.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The skill table, read from its JSON.
class SkillsDatabase final : public ISkillsDatabase {
public:
    static constexpr std::string_view TableName = "skills_config";
    static std::shared_ptr<SkillsDatabase> ReadJson(std::string_view text);

    const SkillVo& Get(int32_t id, int32_t level) const override;

    const std::vector<SkillVo>& Skills() const { return skills; }
    // The old rows are destroyed here, so references from Get or iterators over Skills must not be
    // kept across this call.
    void SetSkills(std::vector<SkillVo> rows) override { skills = std::move(rows); }

    // Gives the JSON code access to the private list under the table's key.
    static constexpr auto JsonFields() { return json::Fields(json::Field("skills", &SkillsDatabase::skills)); }

private:
    std::vector<SkillVo> skills;
};

}  // namespace tindrel
