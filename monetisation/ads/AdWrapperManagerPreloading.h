/*
 * Declares an ad service that holds one AdManagerStateVo per network and lets shows and network
 * reports meet in those records. Preloads name no place; the place and the user state come with a
 * show and are kept for the signals sent on later reports. Initialize hooks the networks up and
 * Dispose lets go of them.
 */
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/signals/AdPlace.h"
#include "monetisation/ads/AdManagerErrors.h"
#include "monetisation/ads/AdManagerStateVo.h"
#include "monetisation/ads/AdWrapperSettings.h"
#include "monetisation/ads/IAdManager.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

// Several ad networks loading at once: an interstitial and a video are kept
// loading on every network, and a show goes to the first network, in list
// order, that has one ready.
class AdWrapperManagerPreloading final : public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, AdWrapperSettings, di::All<IAdManager>>;

    AdWrapperManagerPreloading(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<AdWrapperSettings> settings,
                               std::vector<std::shared_ptr<IAdManager>> managers);

    void Initialize() override;
    void Dispose() override;

    bool IsBannerActive() const { return _isBannerActive; }
    void ShowBanner(const AdPlace& place);
    void HideBanner();
    void PreloadInterstitial();
    void ShowInterstitial(const AdPlace& place);
    void PreloadVideo();
    bool ShowVideo(const AdPlace& place);
    // True means a ready network was asked to show, not that the video opened; on false the player
    // gets a notice and idle networks are asked to load.
    bool ShowVideo(const AdPlace& place, std::any userState);

    // Reports of one network.
    void OnInterstitialState(const IAdManager& manager, EAdInterstitialState state, const std::string& message);
    void OnVideoState(const IAdManager& manager, EAdVideoState state, const std::string& message);

    const std::vector<AdManagerStateVo>& States() const { return _states; }

private:
    void FailShow();
    AdManagerStateVo* Find(const IAdManager& manager);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<AdWrapperSettings> _settings;
    // List order is show priority, and it is set once by the constructor.
    std::vector<AdManagerStateVo> _states;
    // Empty until the first show call, so a Loaded signal from an early preload carries no place.
    std::optional<AdPlace> _interstitialPlace;
    std::optional<AdPlace> _videoPlace;
    std::any _videoUserState;
    rx::CompositeDisposable _disposable;
    bool _isBannerActive = false;
    AdManagerErrors _errors;
};

}  // namespace tindrel
