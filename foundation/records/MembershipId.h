#pragma once

#include <cstdint>

namespace tindrel {

// The player's membership status id as the backend last reported it.
struct MembershipId {
    int32_t Id = 0;
};

}  // namespace tindrel
