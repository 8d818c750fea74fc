/*
 * Owns the memberships and serves them as a list or one at a time. The rows come from JSON or from
 * SetMemberships, and lookups read whichever list was set last.
 */
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/content/skills/IStatusesMembershipDatabase.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The membership statuses table, read from its JSON.
class StatusesMembershipDatabase final : public IStatusesMembershipDatabase {
public:
    static constexpr std::string_view TableName = "statuses";
    static std::shared_ptr<StatusesMembershipDatabase> ReadJson(std::string_view text);

    const std::vector<StatusMembershipVo>& Statuses() const override { return _statuses; }
    // Drops the old list whole, with no merging by id. References from Statuses stay valid and
    // show the new list, but references to single rows do not survive.
    void SetMemberships(std::vector<StatusMembershipVo> rows) override { _statuses = std::move(rows); }
    const StatusMembershipVo& GetStatus(int32_t id) const override;
    const StatusMembershipVo& GetStatusByName(const std::string& name) const override;
    const StatusMembershipVo& GetStatusByType(StatusType type) const override;

    // Lets the JSON code reach the private list; the key is part of the content format.
    static constexpr auto JsonFields() {
        return json::Fields(json::Field("_statuses", &StatusesMembershipDatabase::_statuses));
    }

private:
    std::vector<StatusMembershipVo> _statuses;
};

}  // namespace tindrel
