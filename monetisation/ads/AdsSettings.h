#pragma once

#include <string>

#include "monetisation/ads/IAdsSettings.h"

namespace tindrel {

// The ad network settings asset. Deployment values; empty by default, and
// unused while the no-ads wrapper is bound.
class AdsSettings final : public IAdsSettings {
public:
    std::string appId;
    std::string bannerId;
    std::string rewardedVideoId;
    std::string interstitialId;

    std::string AppId() const override { return appId; }
    std::string BannerId() const override { return bannerId; }
    std::string RewardedVideoId() const override { return rewardedVideoId; }
    std::string InterstitialId() const override { return interstitialId; }
};

}  // namespace tindrel
