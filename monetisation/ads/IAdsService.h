#pragma once

#include <any>

#include "foundation/signals/AdPlace.h"

namespace tindrel {

// A service in front of the ad facade that caps how many limited ads a player
// sees per calendar day.
class IAdsService {
public:
    virtual ~IAdsService() = default;
    virtual void HideBanner() = 0;
    virtual void ShowBanner(const AdPlace& place) = 0;
    virtual void PreloadInterstitial() = 0;
    virtual void ShowInterstitial(const AdPlace& place) = 0;
    virtual void PreloadVideo(const AdPlace& place) = 0;
    virtual void ShowVideo() = 0;
    virtual void ShowVideo(std::any userState) = 0;
};

}  // namespace tindrel
