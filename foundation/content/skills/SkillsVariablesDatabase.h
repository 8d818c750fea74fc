/*
 * Holds the raw variable rows and, beside them, the typed records built from them on demand. The
 * cache depends on the rows, so replacing the rows has to empty it. Asking for a record fills the
 * cache, which is why GetRecord is not const.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "foundation/content/skills/ISkillsVariablesDatabase.h"
#include "foundation/content/skills/SkillVariablesVo.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The skill variables table, read from its JSON.
class SkillsVariablesDatabase final : public ISkillsVariablesDatabase {
public:
    static constexpr std::string_view TableName = "skills_variables_config";
    static std::shared_ptr<SkillsVariablesDatabase> ReadJson(std::string_view text);

    const std::vector<SkillVariablesVo>& Variables() const { return variables; }
    void SetVariables(std::vector<SkillVariablesVo> rows) override {
        variables = std::move(rows);
        // Without this, levels already asked for would keep their old values. Records that callers
        // still hold stay alive, but later calls build new ones.
        _cache.clear();
    }

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("variables", &SkillsVariablesDatabase::variables));
    }

protected:
    std::shared_ptr<void> GetRecord(int32_t skillId, int32_t level, std::type_index type, Builder build) override;

private:
    struct Cached {
        // An untyped pointer cannot tell what it points to, so the type is kept next to it for
        // GetRecord to compare.
        std::type_index Type;
        std::shared_ptr<void> Record;
    };

    // Built records, per (skill id, level), until the rows are replaced.
    std::vector<SkillVariablesVo> variables;
    // The type is not part of the key, so one skill level can hold one record type only.
    std::map<std::pair<int32_t, int32_t>, Cached> _cache;
};

}  // namespace tindrel
