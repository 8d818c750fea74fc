#pragma once

#include <cstdint>

namespace tindrel {

// The kind of advert an impression was counted for.
enum class EAdType : int32_t {
    none = 0,
    vast = 1,  // rewarded video
    mma = 2,   // banner
    interstitial = 3,
};

}  // namespace tindrel
