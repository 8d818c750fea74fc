/*
 * Answers ad requests with signals alone, so code that waits for ad states can go on without an
 * advert. Banner calls only write a log line. For videos, PreloadVideo stores the place, and
 * ShowVideo puts it into its signals and then clears it.
 */
#include "monetisation/ads/WithOutAdsService.h"

#include <utility>

#include "foundation/signals/SignalAdInterstitial.h"
#include "foundation/signals/SignalAdVideo.h"
#include "platform/core/Log.h"
#include "platform/core/Throw.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "WithOutAdsService";

}  // namespace

// A null bus is refused here because the methods below use it unchecked.
WithOutAdsService::WithOutAdsService(std::shared_ptr<di::SignalBus> signalBus) : _signalBus(std::move(signalBus)) {
    if (!_signalBus) core::ThrowArgumentNullException("signalBus");
}

void WithOutAdsService::HideBanner() { core::Log::Info(Tag, "Banner hided:"); }

void WithOutAdsService::ShowBanner(const AdPlace& place) { core::Log::Info(Tag, "Banner showed place: " + place.Key); }

// The place is empty because a preload is not told where the advert will appear.
void WithOutAdsService::PreloadInterstitial() {
    _signalBus->Fire(SignalAdInterstitial(std::nullopt, EAdInterstitialState::Loaded));
}

void WithOutAdsService::ShowInterstitial(const AdPlace& place) {
    _signalBus->Fire(SignalAdInterstitial(place, EAdInterstitialState::Open));
    _signalBus->Fire(SignalAdInterstitial(place, EAdInterstitialState::Close));
}

void WithOutAdsService::PreloadVideo(const AdPlace& place) {
    _place = place;
    _signalBus->Fire(SignalAdVideo(_place, EAdVideoState::Loaded));
}

void WithOutAdsService::ShowVideo() { ShowVideo(std::any()); }

// Without a PreloadVideo since the last show, all three signals go out with an empty place. The
// user state is not moved, since each signal needs it.
void WithOutAdsService::ShowVideo(std::any userState) {
    // Copied first: a receiver may ask for the next video while these are delivered.
    const std::optional<AdPlace> place = _place;
    _signalBus->Fire(SignalAdVideo(place, EAdVideoState::Open, userState));
    _signalBus->Fire(SignalAdVideo(place, EAdVideoState::Complete, userState));
    _signalBus->Fire(SignalAdVideo(place, EAdVideoState::Close, userState));
    _place.reset();
}

}  // namespace tindrel
