#pragma once

#include <cstdint>
#include <memory>

#include "monetisation/ads/IAdManager.h"

namespace tindrel {

// One network of the preloading ad service and where its two ads stand.
struct AdManagerStateVo {
    std::shared_ptr<IAdManager> AdManager;
    bool VideoIsReady = false;
    bool InterstitialIsReady = false;
    bool IsVideoLoading = false;
    bool IsIntersitialLoading = false;
    uint8_t VideoFailCount = 0;
    uint8_t InterstitialFailCount = 0;
};

}  // namespace tindrel
