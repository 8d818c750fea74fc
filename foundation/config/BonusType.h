/*
 * Numbers the bonus kinds, status ones from 0 to 2 and the offer at 3.
 */
#pragma once

#include <cstdint>

namespace tindrel {

enum class BonusType : int32_t {
    StatusEarning = 0,
    StatusHangars = 1,
    StatusOfflineEarning = 2,
    Offer2xEarning = 3,
};

}  // namespace tindrel
