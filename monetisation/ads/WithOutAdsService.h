/*
 * Declares an ads service that needs only the signal bus and keeps one piece of state between
 * calls, the place of the preloaded video.
 */
#pragma once

#include <any>
#include <memory>
#include <optional>

#include "monetisation/ads/IAdsService.h"
#include "platform/di/Fwd.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Shows nothing: reports the states an ad would go through on the signal bus.
class WithOutAdsService final : public IAdsService {
public:
    using Interfaces = di::Types<IAdsService>;
    using Deps = di::Inject<di::SignalBus>;

    explicit WithOutAdsService(std::shared_ptr<di::SignalBus> signalBus);

    void HideBanner() override;
    void ShowBanner(const AdPlace& place) override;
    void PreloadInterstitial() override;
    void ShowInterstitial(const AdPlace& place) override;
    void PreloadVideo(const AdPlace& place) override;
    void ShowVideo() override;
    void ShowVideo(std::any userState) override;

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    // Set by PreloadVideo and emptied at the end of ShowVideo; a second preload before the show
    // replaces the first place.
    std::optional<AdPlace> _place;
};

}  // namespace tindrel
