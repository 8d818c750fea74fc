#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/signals/AdPlace.h"
#include "monetisation/ads/AdManagerErrors.h"
#include "monetisation/ads/IAdManager.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Several ad networks in priority order, one current at a time: a failed load
// moves on to the next network and tries again, until every network has failed
// once. The network that loaded an ad stays current until that ad has been
// shown and closed, so the show goes to the network that holds it. Only the
// current network's reports count.
class AdWrapperManagerOld final : public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, di::All<IAdManager>>;

    AdWrapperManagerOld(std::shared_ptr<di::SignalBus> signalBus, std::vector<std::shared_ptr<IAdManager>> managers);

    void Initialize() override;
    void Dispose() override;

    bool IsBannerActive() const { return _isBannerActive; }
    void ShowBanner(const AdPlace& place);
    void HideBanner();
    void PreloadInterstitial(const AdPlace& place);
    void ShowInterstitial();
    void PreloadVideo(const AdPlace& place);
    bool ShowVideo();
    bool ShowVideo(std::any userState);

    // Reports of the current network.
    void OnInterstitialState(EAdInterstitialState state, const std::string& message);
    void OnVideoState(EAdVideoState state, const std::string& message);

    const std::shared_ptr<IAdManager>& CurrentManager() const { return _currentManager; }
    uint8_t ChangeCount() const { return _changeCount; }
    bool IsInterstitialLoaded() const { return _interstitialLoaded; }
    bool IsVideoLoaded() const { return _videoLoaded; }
    bool IsWaitingWindowOpen() const { return _waitingWindowOpen; }

private:
    void OpenWaitingWindow();
    void MakeFirstCurrent();
    void MakeNextCurrent();
    // A load failed on the current network: the next one tries, or, after the
    // last, the request fails. `finalFailure` fires the kind's Fail signal.
    template <class Retry, class FinalFailure>
    void HandleFailure(Retry retry, FinalFailure finalFailure);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::vector<std::shared_ptr<IAdManager>> _managers;
    std::shared_ptr<IAdManager> _currentManager;
    uint8_t _changeCount = 0;
    std::optional<AdPlace> _interstitialPlace;
    bool _interstitialWaitingForPreload = false;
    bool _interstitialLoaded = false;
    std::optional<AdPlace> _videoPlace;
    bool _videoLoaded = false;
    bool _videoWaitingForPreload = false;
    std::any _videoUserState;
    bool _waitingWindowOpen = false;
    bool _isBannerActive = false;
    AdManagerErrors _errors;
};

}  // namespace tindrel
