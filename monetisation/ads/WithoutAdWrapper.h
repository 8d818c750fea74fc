#pragma once

#include <any>
#include <memory>
#include <utility>

#include "foundation/interfaces/IAdWrapper.h"
#include "platform/di/Fwd.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Shows no advert at all: every rewarded video is reported as opened and
// completed inside the request, so an ad-paid feature becomes a free action.
class WithoutAdWrapper final : public IAdWrapper {
public:
    using Interfaces = di::Types<IAdWrapper, IAdBannerWrapper, IAdInterstitialWrapper, IAdVideoWrapper>;
    using Deps = di::Inject<di::SignalBus>;

    explicit WithoutAdWrapper(std::shared_ptr<di::SignalBus> signalBus) : _signalBus(std::move(signalBus)) {}

    bool IsBannerActive() const override { return false; }
    // No caller asks for banners.
    void ShowBanner(const AdPlace& place) override;
    void HideBanner() override;

    bool IsInterstitialLoaded() const override { return true; }
    void PreloadInterstitial() override;
    void ShowInterstitial(const AdPlace& place) override;
    void PreloadAndShowInterstitial(const AdPlace& place) override;

    bool IsVideoLoaded() const override { return true; }
    void PreloadAndShowVideo(const AdPlace& place) override;
    void PreloadAndShowVideo(const AdPlace& place, std::any userState) override;
    void PreloadVideo() override;
    bool ShowVideo(const AdPlace& place) override;
    bool ShowVideo(const AdPlace& place, std::any userState) override;

private:
    std::shared_ptr<di::SignalBus> _signalBus;
};

}  // namespace tindrel
