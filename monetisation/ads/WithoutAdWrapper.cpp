/*
 * Fires the ad signals directly from each request and keeps no state between calls, so showing
 * does not depend on an earlier preload. The combined methods run the preload and then the show,
 * which puts Loaded ahead of Open. Banner calls throw.
 */
#include "monetisation/ads/WithoutAdWrapper.h"

#include <utility>

#include "foundation/signals/SignalAdInterstitial.h"
#include "foundation/signals/SignalAdVideo.h"
#include "foundation/signals/SignalAdVideoComplete.h"
#include "platform/core/Throw.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

void WithoutAdWrapper::ShowBanner(const AdPlace&) { core::ThrowNotImplementedException(); }

void WithoutAdWrapper::HideBanner() { core::ThrowNotImplementedException(); }

void WithoutAdWrapper::PreloadInterstitial() {
    _signalBus->Fire(SignalAdInterstitial(std::nullopt, EAdInterstitialState::Loaded));
}

void WithoutAdWrapper::ShowInterstitial(const AdPlace& place) {
    _signalBus->Fire(SignalAdInterstitial(place, EAdInterstitialState::Open));
}

void WithoutAdWrapper::PreloadAndShowInterstitial(const AdPlace& place) {
    PreloadInterstitial();
    ShowInterstitial(place);
}

// The empty braces become an empty user state, which selects the overload below.
void WithoutAdWrapper::PreloadAndShowVideo(const AdPlace& place) { PreloadAndShowVideo(place, {}); }

void WithoutAdWrapper::PreloadAndShowVideo(const AdPlace& place, std::any userState) {
    PreloadVideo();
    ShowVideo(place, std::move(userState));
}

void WithoutAdWrapper::PreloadVideo() { _signalBus->Fire(SignalAdVideo(std::nullopt, EAdVideoState::Loaded)); }

bool WithoutAdWrapper::ShowVideo(const AdPlace& place) { return ShowVideo(place, {}); }

// Completion is reported with its own signal type, not as a video state. It is fired last, so the
// user state can be moved into it. The result is true on every normal return.
bool WithoutAdWrapper::ShowVideo(const AdPlace& place, std::any userState) {
    _signalBus->Fire(SignalAdVideo(place, EAdVideoState::Open, userState));
    _signalBus->Fire(SignalAdVideoComplete(place, std::move(userState)));
    return true;
}

}  // namespace tindrel
