#pragma once

#include <cstdint>

namespace tindrel {

// Where a notification badge sits.
enum class NotificationImagePlace : int32_t {
    Spin = 0,
    Shop = 1,
    Quest = 2,
    Referrals = 3,
    Card = 4,
};

}  // namespace tindrel
