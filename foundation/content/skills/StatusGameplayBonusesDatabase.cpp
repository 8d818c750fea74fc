/*
 * Finds the bonus row of a membership status by its id or its type, and reads the table from JSON.
 * Both lookups scan the same list and treat a missing row as a content error.
 */
#include "foundation/content/skills/StatusGameplayBonusesDatabase.h"

#include "foundation/content/ContentErrors.h"
#include "foundation/content/EnumNames.h"
#include "foundation/content/ReadTable.h"
#include "platform/core/Format.h"

namespace tindrel {

const StatusGameplayBonusVo& StatusGameplayBonusesDatabase::GetById(int32_t id) const {
    // FindFirst gives null when no row has this id.
    const StatusGameplayBonusVo* row = FindFirst(_bonusModels, [&](const StatusGameplayBonusVo& r) { return r.Id == id; });
    // Must throw, as the next line dereferences row.
    if (row == nullptr) ThrowContentMiss(core::Format("[StatusGameplayBonusesDatabase] Model not found id: {0}", {id}));
    return *row;
}

const StatusGameplayBonusVo& StatusGameplayBonusesDatabase::GetByType(StatusType type) const {
    const StatusGameplayBonusVo* row =
        FindFirst(_bonusModels, [&](const StatusGameplayBonusVo& r) { return r.Type == type; });
    // The message carries the type's name instead of its number, so the missing row can be found
    // in the content.
    if (row == nullptr) ThrowContentMiss("[StatusGameplayBonusesDatabase] Model not found type: " + NameOf(type));
    // Refers to the row inside the table, so it must not outlive this object.
    return *row;
}

std::shared_ptr<StatusGameplayBonusesDatabase> StatusGameplayBonusesDatabase::ReadJson(std::string_view text) {
    return ReadTable<StatusGameplayBonusesDatabase>(text);
}

}  // namespace tindrel
