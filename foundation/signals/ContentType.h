#pragma once

#include <cstdint>

namespace tindrel {

// What a share request shares.
enum class ContentType : int32_t {
    ReferralLink = 0,
};

}  // namespace tindrel
