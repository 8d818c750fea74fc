/*
 * Plain data for one purchasable status, tied to JSON by its field list.
 */
#pragma once

#include <cstdint>
#include <string>

#include "foundation/records/StatusType.h"
#include "platform/json/Fields.h"

namespace tindrel {

// One membership status the player can buy.
struct StatusMembershipVo {
    int32_t Id = 0;
    // Defaults to SilverTrial, whose number is 0, so an unset type looks the same as a trial.
    tindrel::StatusType Type{};
    std::string Name;
    bool BestValue = false;
    int32_t ValtorCount = 0;
    int32_t ImmediatelyValtorCount = 0;
    // Stored as a bare number; the record neither attaches a unit nor converts it.
    int32_t Duration = 0;
    // Only a stored position: the record has no comparison operator, so code that lists statuses
    // must sort by this value itself.
    int32_t Order = 0;
    // Independent of BestValue; both start false, and setting one leaves the other alone.
    bool IsActive = false;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Id", &StatusMembershipVo::Id),
                            json::Field("Type", &StatusMembershipVo::Type),
                            json::Field("Name", &StatusMembershipVo::Name),
                            json::Field("BestValue", &StatusMembershipVo::BestValue),
                            json::Field("ValtorCount", &StatusMembershipVo::ValtorCount),
                            json::Field("ImmediatelyValtorCount", &StatusMembershipVo::ImmediatelyValtorCount),
                            json::Field("Duration", &StatusMembershipVo::Duration),
                            json::Field("Order", &StatusMembershipVo::Order),
                            json::Field("IsActive", &StatusMembershipVo::IsActive));
    }
};

}  // namespace tindrel
