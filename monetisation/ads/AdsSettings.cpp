/*
 * Fills the four ad settings from environment variables through a lookup function passed in, so
 * the process environment and another source of values go through the same reading code.
 */
#include "monetisation/ads/AdsSettings.h"

namespace tindrel {

AdsSettings AdsSettings::FromEnvironment(const Environment& environment) {
    AdsSettings settings;
    settings.appId = core::BoundedEnvironmentValue(environment, AppIdVariable);
    settings.bannerId = core::BoundedEnvironmentValue(environment, BannerIdVariable);
    settings.rewardedVideoId = core::BoundedEnvironmentValue(environment, RewardedVideoIdVariable);
    settings.interstitialId = core::BoundedEnvironmentValue(environment, InterstitialIdVariable);
    return settings;
}

AdsSettings AdsSettings::FromProcessEnvironment() { return FromEnvironment(core::ProcessEnvironmentValue); }

}  // namespace tindrel
