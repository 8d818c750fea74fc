/*
 * Carries an interstitial from request to close. A request shows a loaded ad at once, or is kept
 * in _place and _waitingToShow until the Loaded report shows it. The network's reports move the
 * flags, and each valid one then goes out as a signal.
 */
#include "monetisation/ads/AdInterstitialWrapper.h"

#include "foundation/signals/SignalAdImpression.h"
#include "foundation/signals/SignalAdInterstitial.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "platform/core/Throw.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

void AdInterstitialWrapper::Initialize() {
    _manager->ListenInterstitialState([this](EAdInterstitialState state) { OnInterstitialState(state); });
    InitializeUnit([this] { PreloadInterstitial(); });
}

void AdInterstitialWrapper::ShowInterstitial(const AdPlace& place) {
    if (!_loaded) return;
    // One load pays for one show: a second call returns above until the next Loaded report.
    _loaded = false;
    _place = place;
    _waitingToShow = false;
    OpenWaitingWindow();
    _signalBus->Fire(SignalAdImpression(EAdType::interstitial, place));
    _manager->ShowInterstitial();
}

void AdInterstitialWrapper::PreloadAndShowInterstitial(const AdPlace& place) {
    if (_loaded) {
        ShowInterstitial(place);
        return;
    }
    // Opened before the preload, which may set _waitingForPreload and so keep the window from
    // opening.
    OpenWaitingWindow();
    _waitingToShow = true;
    _place = place;
    PreloadInterstitial();
}

void AdInterstitialWrapper::OnInterstitialState(EAdInterstitialState state) {
    if (static_cast<int32_t>(state) < 0 || static_cast<int32_t>(state) > static_cast<int32_t>(EAdInterstitialState::Close)) {
        core::ThrowArgumentOutOfRangeException("state");
    }
    switch (state) {
        case EAdInterstitialState::None:
        case EAdInterstitialState::Open:
            break;
        case EAdInterstitialState::Fail:
            _loaded = false;
            _waitingForPreload = false;
            if (_waitingToShow) HideWaitingWindow();
            _signalBus->Fire(SignalGameplayNotification("Ui.GameplayNotifications.NoAds"));
            break;
        case EAdInterstitialState::Loaded:
            // Cleared before the show: a request made during a running preload opened no window,
            // and OpenWaitingWindow would refuse again while this is set.
            _waitingForPreload = false;
            _loaded = true;
            if (_waitingToShow && _place) ShowInterstitial(*_place);
            break;
        case EAdInterstitialState::OpenFail:
        case EAdInterstitialState::Close:
            HideWaitingWindow();
            break;
    }
    _signalBus->Fire(SignalAdInterstitial(_place, state));
}

}  // namespace tindrel
