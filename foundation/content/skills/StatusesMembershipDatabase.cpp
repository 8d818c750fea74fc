/*
 * Finds a purchasable membership by id, name or type, and reads the table from JSON. The three
 * lookups differ only in the field they compare, and each treats a missing row as a content error.
 */
#include "foundation/content/skills/StatusesMembershipDatabase.h"

#include "foundation/content/ContentErrors.h"
#include "foundation/content/EnumNames.h"
#include "foundation/content/ReadTable.h"
#include "platform/core/Format.h"

namespace tindrel {

const StatusMembershipVo& StatusesMembershipDatabase::GetStatus(int32_t id) const {
    const StatusMembershipVo* row = FindFirst(_statuses, [&](const StatusMembershipVo& r) { return r.Id == id; });
    // A missing id must end in a throw here; the return below has no null check of its own.
    if (row == nullptr) ThrowContentMiss(core::Format("[StatusesMembershipDatabase] Model not found id: {0}", {id}));
    // Points into the list, so it is good only until SetMemberships replaces the rows.
    return *row;
}

const StatusMembershipVo& StatusesMembershipDatabase::GetStatusByName(const std::string& name) const {
    // The name must match exactly: a difference in case or a stray space is a miss.
    const StatusMembershipVo* row = FindFirst(_statuses, [&](const StatusMembershipVo& r) { return r.Name == name; });
    if (row == nullptr) ThrowContentMiss("[StatusesMembershipDatabase] Model not found name: " + name);
    return *row;
}

const StatusMembershipVo& StatusesMembershipDatabase::GetStatusByType(StatusType type) const {
    const StatusMembershipVo* row = FindFirst(_statuses, [&](const StatusMembershipVo& r) { return r.Type == type; });
    // Names the type in words, so the error shows which status lacks a row.
    if (row == nullptr) ThrowContentMiss("[StatusesMembershipDatabase] Model not found type: " + NameOf(type));
    return *row;
}

std::shared_ptr<StatusesMembershipDatabase> StatusesMembershipDatabase::ReadJson(std::string_view text) {
    return ReadTable<StatusesMembershipDatabase>(text);
}

}  // namespace tindrel
