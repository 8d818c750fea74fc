#pragma once

#include <cstdint>

namespace tindrel {

// Retry settings of the preloading ad service (an asset).
struct AdWrapperSettings {
    float TimeAfterFail = 0.0f;
    float TimeToCheckFailedAd = 0.0f;
    int32_t AmountAttemtPreloadAdAfterFail = 0;
};

}  // namespace tindrel
