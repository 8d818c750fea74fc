#pragma once

#include <any>

#include "foundation/signals/AdPlace.h"

namespace tindrel {

class IAdBannerWrapper {
public:
    virtual ~IAdBannerWrapper() = default;
    virtual bool IsBannerActive() const = 0;
    virtual void ShowBanner(const AdPlace& place) = 0;
    virtual void HideBanner() = 0;
};

// Progress is reported as SignalAdInterstitial.
class IAdInterstitialWrapper {
public:
    virtual ~IAdInterstitialWrapper() = default;
    virtual bool IsInterstitialLoaded() const = 0;
    virtual void PreloadInterstitial() = 0;
    virtual void ShowInterstitial(const AdPlace& place) = 0;
    virtual void PreloadAndShowInterstitial(const AdPlace& place) = 0;
};

// Rewarded videos. Progress is reported as SignalAdVideo, the reward trigger as
// SignalAdVideoComplete with the place (and user state) of the request.
class IAdVideoWrapper {
public:
    virtual ~IAdVideoWrapper() = default;
    virtual bool IsVideoLoaded() const = 0;
    virtual void PreloadAndShowVideo(const AdPlace& place) = 0;
    virtual void PreloadAndShowVideo(const AdPlace& place, std::any userState) = 0;
    virtual void PreloadVideo() = 0;
    // True when a video was started.
    virtual bool ShowVideo(const AdPlace& place) = 0;
    virtual bool ShowVideo(const AdPlace& place, std::any userState) = 0;
};

// The advert facade: banners, interstitials and rewarded videos.
class IAdWrapper : public virtual IAdBannerWrapper, public virtual IAdInterstitialWrapper, public virtual IAdVideoWrapper {};

}  // namespace tindrel
