#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <vector>

#include "foundation/content/skills/SkillVariablesVo.h"

#include "platform/json/JsonRecord.h"

namespace tindrel {

// The variables of a skill level as a typed record of the shape the asking skill
// strategy needs. The record is built once per (skill id, level) and cached: every
// later call gives the same object. Each field takes the variable of its name;
// values are texts, so numeric fields of these records accept numbers written as
// text (json::AcceptText). Fields without a variable keep their defaults.
class ISkillsVariablesDatabase {
public:
    virtual ~ISkillsVariablesDatabase() = default;

    // Replaces the rows, as downloaded skill variables do at loading; records
    // built from the earlier rows are forgotten.
    virtual void SetVariables(std::vector<SkillVariablesVo> rows) = 0;

    template <json::JsonRecord T>
    std::shared_ptr<T> Get(int32_t skillId, int32_t level) {
        return std::static_pointer_cast<T>(GetRecord(skillId, level, typeid(T), &Build<T>));
    }

protected:
    // Fills a new record of the type from the variables' JSON object.
    using Builder = std::shared_ptr<void> (*)(const json::Json& variables);

    // Asking one skill level for two record types fails with core::InvalidCastException.
    virtual std::shared_ptr<void> GetRecord(int32_t skillId, int32_t level, std::type_index type, Builder build) = 0;

private:
    template <class T>
    static std::shared_ptr<void> Build(const json::Json& variables) {
        auto record = std::make_shared<T>();
        json::FromJson(variables, *record);
        return record;
    }
};

}  // namespace tindrel
