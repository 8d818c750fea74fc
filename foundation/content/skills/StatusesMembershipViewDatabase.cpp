/*
 * Finds the view model of a membership by its id and reads the table from its JSON text.
 */
#include "foundation/content/skills/StatusesMembershipViewDatabase.h"

#include "foundation/content/ContentErrors.h"
#include "foundation/content/ReadTable.h"
#include "platform/core/Format.h"

namespace tindrel {

const StatusMembershipViewModel& StatusesMembershipViewDatabase::GetModel(int32_t id) const {
    const StatusMembershipViewModel* row =
        FindFirst(Models, [&](const StatusMembershipViewModel& r) { return r.Id == id; });
    // An unknown id is reported as a content error with the id in its message; the throw also
    // keeps the null row from being dereferenced.
    if (row == nullptr) ThrowContentMiss(core::Format("[StatusesMembershipViewDatabase] Model not found id: {0}", {id}));
    // The model stays owned by the table, so callers hold a reference into Models.
    return *row;
}

std::shared_ptr<StatusesMembershipViewDatabase> StatusesMembershipViewDatabase::ReadJson(std::string_view text) {
    return ReadTable<StatusesMembershipViewDatabase>(text);
}

}  // namespace tindrel
