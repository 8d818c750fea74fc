#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace tindrel {

// How many memberships of one status there are.
struct MembershipData {
    int32_t StatusId = 0;
    int32_t Amount = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("StatusId", &MembershipData::StatusId),
                            json::Field("Amount", &MembershipData::Amount));
    }
};

}  // namespace tindrel
