/*
 * Gives access to the membership rows as a list or singly by id, name or type, and lets the whole
 * list be replaced.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/records/StatusMembershipVo.h"
#include "foundation/records/StatusType.h"

namespace tindrel {

// The memberships that can be bought.
class IStatusesMembershipDatabase {
public:
    virtual ~IStatusesMembershipDatabase() = default;

    virtual const std::vector<StatusMembershipVo>& Statuses() const = 0;
    // Takes the rows by value so a caller can move them in. References obtained earlier should be
    // fetched again afterwards.
    virtual void SetMemberships(std::vector<StatusMembershipVo> rows) = 0;
    virtual const StatusMembershipVo& GetStatus(int32_t id) const = 0;
    virtual const StatusMembershipVo& GetStatusByName(const std::string& name) const = 0;
    virtual const StatusMembershipVo& GetStatusByType(StatusType type) const = 0;
};

}  // namespace tindrel
