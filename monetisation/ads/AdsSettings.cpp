#include "monetisation/ads/AdsSettings.h"

#include <cstddef>
#include <cstdlib>

namespace tindrel {

namespace {

constexpr std::size_t MaxValueBytes = 4096;

std::string Value(const AdsSettings::Environment& environment, const char* name) {
    std::optional<std::string> value = environment(name);
    if (!value || value->size() > MaxValueBytes) return {};
    return *value;
}

}  // namespace

AdsSettings AdsSettings::FromEnvironment(const Environment& environment) {
    AdsSettings settings;
    settings.appId = Value(environment, AppIdVariable);
    settings.bannerId = Value(environment, BannerIdVariable);
    settings.rewardedVideoId = Value(environment, RewardedVideoIdVariable);
    settings.interstitialId = Value(environment, InterstitialIdVariable);
    return settings;
}

AdsSettings AdsSettings::FromProcessEnvironment() {
    return FromEnvironment([](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (value == nullptr) return std::nullopt;
        return std::string(value);
    });
}

}  // namespace tindrel
