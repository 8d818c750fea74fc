/*
 * Finds the display row of a membership status by its id or its type, and reads the table from
 * JSON. A missing row is a content error in both lookups.
 */
#include "foundation/content/skills/StatusesDatabase.h"

#include "foundation/content/ContentErrors.h"
#include "foundation/content/EnumNames.h"
#include "foundation/content/ReadTable.h"
#include "platform/core/Format.h"

namespace tindrel {

const StatusVo& StatusesDatabase::GetStatus(int32_t id) const {
    const StatusVo* row = FindFirst(_statuses, [&](const StatusVo& r) { return r.Id == id; });
    // Relies on ThrowContentMiss not returning, since row is dereferenced next.
    if (row == nullptr) ThrowContentMiss(core::Format("[StatusesDatabase] Model not found id: {0}", {id}));
    return *row;
}

const StatusVo& StatusesDatabase::GetStatusByType(StatusType type) const {
    // Compares the row's own Type, not its Id; the two lookups do not assume that these numbers
    // agree.
    const StatusVo* row = FindFirst(_statuses, [&](const StatusVo& r) { return r.Type == type; });
    if (row == nullptr) ThrowContentMiss("[StatusesDatabase] Model not found type: " + NameOf(type));
    return *row;
}

std::shared_ptr<StatusesDatabase> StatusesDatabase::ReadJson(std::string_view text) {
    return ReadTable<StatusesDatabase>(text);
}

}  // namespace tindrel
