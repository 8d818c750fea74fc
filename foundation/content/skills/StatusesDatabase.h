/*
 * Owns the rows that describe statuses for display, apart from the purchasable memberships in
 * StatusesMembershipDatabase. It has no interface and no setter: rows come from JSON and are then
 * only read.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/records/StatusType.h"
#include "foundation/records/StatusVo.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The membership statuses as the game screens show them.
class StatusesDatabase {
public:
    static constexpr std::string_view TableName = "statuses_view_config";
    static std::shared_ptr<StatusesDatabase> ReadJson(std::string_view text);

    const std::vector<StatusVo>& Statuses() const { return _statuses; }
    const StatusVo& GetStatus(int32_t id) const;
    const StatusVo& GetStatusByType(StatusType type) const;

    // StatusesMembershipDatabase uses the same key, so the table name is what tells the two
    // contents apart.
    static constexpr auto JsonFields() { return json::Fields(json::Field("_statuses", &StatusesDatabase::_statuses)); }

private:
    std::vector<StatusVo> _statuses;
};

}  // namespace tindrel
