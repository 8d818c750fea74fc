#pragma once

#include <cstdint>

namespace tindrel {

// The kinds of gameplay bonus a status or an offer grants.
enum class BonusType : int32_t {
    StatusEarning = 0,
    StatusHangars = 1,
    StatusOfflineEarning = 2,
    Offer2xEarning = 3,
};

}  // namespace tindrel
