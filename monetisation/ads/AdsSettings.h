#pragma once

#include <string>

#include "monetisation/ads/IAdsSettings.h"
#include "platform/core/Environment.h"

namespace tindrel {

// The ad network settings asset. Deployment values; empty by default, and
// unused while the no-ads wrapper is bound. The SDK key is a credential: it is
// read at run time, never committed or logged.
class AdsSettings final : public IAdsSettings {
public:
    static constexpr const char* AppIdVariable = "TINDREL_AD_SDK_KEY";
    static constexpr const char* BannerIdVariable = "TINDREL_AD_BANNER_ID";
    static constexpr const char* RewardedVideoIdVariable = "TINDREL_AD_REWARDED_VIDEO_ID";
    static constexpr const char* InterstitialIdVariable = "TINDREL_AD_INTERSTITIAL_ID";

    using Environment = core::Environment;
    // A value past a line of text's length is ignored (left empty).
    static AdsSettings FromEnvironment(const Environment& environment);
    static AdsSettings FromProcessEnvironment();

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
