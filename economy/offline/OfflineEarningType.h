#pragma once

#include <cstdint>

namespace tindrel {

// How the player claims the offline earnings: plainly, after a rewarded video, or for hard currency.
enum class OfflineEarningType : int32_t {
    None = 0,
    Ads = 1,
    Hard = 2,
};

}  // namespace tindrel
