#pragma once

#include <cstdint>

#include "webapi/records/WebReply.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The backend's answer to one request; absent members keep these defaults.
struct AvailableMembershipsReply : WebReply {
    std::int32_t SilverStatusesAmount = 0;
    std::int32_t GoldStatusesAmount = 0;
    std::int32_t PlatinumStatusesAmount = 0;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("SilverStatusesAmount", &AvailableMembershipsReply::SilverStatusesAmount),
                            json::Field("GoldStatusesAmount", &AvailableMembershipsReply::GoldStatusesAmount),
                            json::Field("PlatinumStatusesAmount", &AvailableMembershipsReply::PlatinumStatusesAmount));
    }
};

}  // namespace tindrel
