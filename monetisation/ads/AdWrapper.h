/*
 * Forwards each call to a unit that keeps the state for its kind of ad. Requests go down through
 * the unit to the network; its reports come back through callbacks and leave as signals.
 * Initialize has to run before requests, since it registers the callbacks that tell the units an
 * ad has loaded.
 */
#pragma once

#include <any>
#include <memory>

#include "foundation/interfaces/IAdWrapper.h"
#include "foundation/interfaces/WindowState.h"
#include "monetisation/ads/AdBannerWrapper.h"
#include "monetisation/ads/AdInterstitialWrapper.h"
#include "monetisation/ads/AdVideoWrapper.h"
#include "monetisation/ads/IAdManager.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Scheduler.h"

namespace tindrel {

// The ad facade over one ad network: each kind of ad goes to its unit wrapper.
// At start it asks for one interstitial and one video, which wait for the
// network to start; network errors are reported as "AdError".
class AdWrapper final : public IAdWrapper, public di::IInitializable, public di::IDisposeHook {
public:
    using Interfaces = di::Types<IAdWrapper, IAdBannerWrapper, IAdInterstitialWrapper, IAdVideoWrapper>;
    using Deps = di::Inject<di::SignalBus, IAdManager, rx::Scheduler, WindowState>;

    AdWrapper(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<IAdManager> manager,
              std::shared_ptr<rx::Scheduler> scheduler, std::shared_ptr<WindowState> windowState);

    void Initialize() override;
    // Has to run before destruction if the network lives on, as its callbacks hold plain pointers
    // to this object and its units.
    void Dispose() override;

    bool IsBannerActive() const override { return _banner.IsBannerActive(); }
    void ShowBanner(const AdPlace& place) override { _banner.ShowBanner(place); }
    void HideBanner() override { _banner.HideBanner(); }

    // True from a Loaded report until a show begins or a later load fails.
    bool IsInterstitialLoaded() const override { return _interstitial.IsInterstitialLoaded(); }
    void PreloadInterstitial() override { _interstitial.PreloadInterstitial(); }
    // Does nothing without a loaded ad, where PreloadAndShowInterstitial would wait for one.
    void ShowInterstitial(const AdPlace& place) override { _interstitial.ShowInterstitial(place); }
    void PreloadAndShowInterstitial(const AdPlace& place) override { _interstitial.PreloadAndShowInterstitial(place); }

    bool IsVideoLoaded() const override { return _video.IsVideoLoaded(); }
    // Without a user state, the video's signals carry an empty std::any.
    void PreloadAndShowVideo(const AdPlace& place) override { _video.PreloadAndShowVideo(place, {}); }
    void PreloadAndShowVideo(const AdPlace& place, std::any userState) override {
        _video.PreloadAndShowVideo(place, std::move(userState));
    }
    void PreloadVideo() override { _video.PreloadVideo(); }
    bool ShowVideo(const AdPlace& place) override { return _video.ShowVideo(place, {}); }
    bool ShowVideo(const AdPlace& place, std::any userState) override {
        return _video.ShowVideo(place, std::move(userState));
    }

    // Const access: callers can read a unit's flags, such as IsWaitingForPreload, but cannot send
    // requests past the facade.
    const AdInterstitialWrapper& Interstitial() const { return _interstitial; }
    const AdVideoWrapper& Video() const { return _video; }

private:
    void OnError(const std::string& error);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IAdManager> _manager;
    AdBannerWrapper _banner;
    // Held by value at a fixed address, which the registered callbacks rely on; the units' deleted
    // copying keeps the facade from being copied too.
    AdInterstitialWrapper _interstitial;
    AdVideoWrapper _video;
};

}  // namespace tindrel
