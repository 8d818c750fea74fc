/*
 * Turns the named texts of a skill level into the typed record a caller asks for. GetRecord looks
 * in the cache first, then finds the row, gathers its pairs in a JSON object and lets the given
 * builder fill the record. The result is cached under skill id and level, so later calls share one
 * object.
 */
#include "foundation/content/skills/SkillsVariablesDatabase.h"

#include <string>

#include "foundation/content/ContentErrors.h"
#include "foundation/content/ReadTable.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/json/Json.h"

namespace tindrel {

std::shared_ptr<void> SkillsVariablesDatabase::GetRecord(int32_t skillId, int32_t level, std::type_index type,
                                                         Builder build) {
    const auto key = std::make_pair(skillId, level);
    if (auto cached = _cache.find(key); cached != _cache.end()) {
        // The caller casts the untyped pointer to its own type without a check, so this is where a
        // mismatch must be caught. After LootboxVariables was read for skill 7 level 2, asking the
        // same level for DropBoxVariables throws.
        if (cached->second.Type != type) {
            throw core::InvalidCastException(core::Format(
                "[{0}] Skill variables skillId:{1} level:{2} were read as another record type",
                {"SkillsVariablesDatabase", skillId, level}));
        }
        // The shared object itself, not a copy: a change made by one holder is seen by the others.
        return cached->second.Record;
    }

    const SkillVariablesVo* row = FindFirst(
        variables, [&](const SkillVariablesVo& r) { return r.SkillId() == skillId && r.Level() == level; });
    // A miss is not cached, so the same request searches the rows again next time.
    if (row == nullptr) {
        ThrowContentMiss(core::Format("[{0}] Cannot find skill variables skillId:{1} level:{2}",
                                      {"SkillsVariablesDatabase", skillId, level}));
    }

    // Built as a tree, never by joining texts: a quote or backslash in the content
    // stays part of its value instead of breaking the document.
    json::Json object = json::Json::object();
    // Values go in as texts, and a repeated key overwrites the earlier value.
    for (const Variable& variable : row->Variables()) object[variable.Key()] = variable.Value();

    // Cached only after the build succeeds: if the builder throws, no entry is left behind and the
    // next call tries again.
    std::shared_ptr<void> record = build(object);
    _cache.emplace(key, Cached{type, record});
    return record;
}

std::shared_ptr<SkillsVariablesDatabase> SkillsVariablesDatabase::ReadJson(std::string_view text) {
    return ReadTable<SkillsVariablesDatabase>(text);
}

}  // namespace tindrel
