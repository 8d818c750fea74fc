#pragma once

#include <cstdint>

#include "platform/json/EnumRange.h"

namespace tindrel {

// What a dynamic link carries: a referral id or a site referral.
enum class EDynamicLinkDataType : int32_t {
    ReferralId = 0,
    SiteReferral = 1,
};

template <>
struct json::EnumRange<EDynamicLinkDataType> {
    static constexpr EDynamicLinkDataType First = EDynamicLinkDataType::ReferralId;
    static constexpr EDynamicLinkDataType Last = EDynamicLinkDataType::SiteReferral;
};

}  // namespace tindrel
