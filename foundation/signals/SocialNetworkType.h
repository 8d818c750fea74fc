#pragma once

#include <cstdint>

namespace tindrel {

// The social network a referral link is shared on.
enum class SocialNetworkType : int32_t {
    Twitter = 0,
    Facebook = 1,
    WhatsApp = 2,
    None = 3,
};

}  // namespace tindrel
