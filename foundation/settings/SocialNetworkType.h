#pragma once

#include <cstdint>

#include "platform/json/EnumRange.h"

namespace tindrel {

// The social network a referral link is shared on.
enum class SocialNetworkType : int32_t {
    Twitter = 0,
    Facebook = 1,
    WhatsApp = 2,
    None = 3,
};

template <>
struct json::EnumRange<SocialNetworkType> {
    static constexpr SocialNetworkType First = SocialNetworkType::Twitter;
    static constexpr SocialNetworkType Last = SocialNetworkType::None;
};

}  // namespace tindrel
