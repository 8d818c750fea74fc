#pragma once

#include <functional>
#include <string>

#include "foundation/signals/EAdInterstitialState.h"
#include "foundation/signals/EAdVideoState.h"
#include "platform/rx/IObservable.h"
#include "platform/rx/Unit.h"

namespace tindrel {

// One ad network: loads and shows interstitials and rewarded videos and
// reports their states, on the main thread, to the one callback of each kind
// registered last.
class IAdManager {
public:
    using InterstitialStateCallback = std::function<void(EAdInterstitialState)>;
    using VideoStateCallback = std::function<void(EAdVideoState)>;
    using ErrorCallback = std::function<void(const std::string&)>;

    virtual ~IAdManager() = default;

    virtual bool IsVideoLoaded() const = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    // Reports once, when the network has started.
    virtual const rx::IObservable<rx::Unit>& OnInitialized() const = 0;
    virtual void Initialize() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void ListenInterstitialState(InterstitialStateCallback callback) = 0;
    virtual void PreloadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ListenVideoState(VideoStateCallback callback) = 0;
    virtual void PreloadVideo() = 0;
    virtual void ShowVideo() = 0;
    virtual void ListenError(ErrorCallback callback) = 0;
};

}  // namespace tindrel
