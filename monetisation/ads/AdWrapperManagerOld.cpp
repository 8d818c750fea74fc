/*
 * Loads and shows interstitials and videos through one current ad network and turns that network's
 * reports into signals on the bus. A preload raises a waiting flag and goes to `_currentManager`;
 * the report comes back through the callbacks set in Initialize, which drop it unless its sender
 * is still current. Loaded allows one show, Fail goes to HandleFailure, and Close or OpenFail
 * returns to the first network. Interstitials and videos share the current network, the change
 * count and the waiting window. Initialize has to run before a banner or a preload, because
 * `_currentManager` is null until then.
 */
#include "monetisation/ads/AdWrapperManagerOld.h"

#include <algorithm>
#include <utility>

#include "foundation/signals/SignalAdImpression.h"
#include "foundation/signals/SignalAdInterstitial.h"
#include "foundation/signals/SignalAdVideo.h"
#include "foundation/signals/SignalOpenWaiting.h"
#include "foundation/signals/SignalSendError.h"
#include "platform/core/Throw.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

AdWrapperManagerOld::AdWrapperManagerOld(std::shared_ptr<di::SignalBus> signalBus,
                                         std::vector<std::shared_ptr<IAdManager>> managers)
    : _signalBus(std::move(signalBus)), _managers(std::move(managers)) {
    if (!_signalBus) core::ThrowArgumentNullException("signalBus");
}

void AdWrapperManagerOld::Initialize() {
    if (_managers.empty() || std::any_of(_managers.begin(), _managers.end(), [](const auto& m) { return !m; })) {
        core::ThrowException("[AdWrapperManager] The number of advertising managers should not be empty");
    }
    MakeFirstCurrent();
    for (const auto& manager : _managers) {
        const IAdManager* source = manager.get();
        _errors.Listen(*manager);
        manager->ListenInterstitialState([this, source](EAdInterstitialState state) {
            if (source == _currentManager.get()) OnInterstitialState(state, _errors.Take(source));
        });
        manager->ListenVideoState([this, source](EAdVideoState state) {
            if (source == _currentManager.get()) OnVideoState(state, _errors.Take(source));
        });
    }
}

void AdWrapperManagerOld::Dispose() {
    for (const auto& manager : _managers) {
        // A null entry makes Initialize throw but stays in the list, so it has to be skipped here.
        if (manager) StopListening(*manager);
    }
}

void AdWrapperManagerOld::ShowBanner(const AdPlace& place) {
    if (_isBannerActive) return;
    _isBannerActive = true;
    _signalBus->Fire(SignalAdImpression(EAdType::mma, place));
    _currentManager->ShowBanner();
}

void AdWrapperManagerOld::HideBanner() {
    if (!_isBannerActive) return;
    _isBannerActive = false;
    _currentManager->HideBanner();
}

void AdWrapperManagerOld::OpenWaitingWindow() {
    // One window serves both kinds of ad: a video asked for while an interstitial is still loading
    // fires no second SignalOpenWaiting.
    if (_interstitialWaitingForPreload || _videoWaitingForPreload || _waitingWindowOpen) return;
    _waitingWindowOpen = true;
    _signalBus->Fire(SignalOpenWaiting());
}

void AdWrapperManagerOld::PreloadInterstitial(const AdPlace& place) {
    // The place is replaced even when a load is already under way, so the signals that follow name
    // the latest request.
    _interstitialPlace = place;
    if (_interstitialWaitingForPreload) return;
    // This comes before the flag is raised, because OpenWaitingWindow does nothing once a waiting
    // flag is set.
    OpenWaitingWindow();
    _interstitialWaitingForPreload = true;
    _currentManager->PreloadInterstitial();
}

void AdWrapperManagerOld::ShowInterstitial() {
    if (!_interstitialLoaded) return;
    // One load pays for one show: a second call returns at the check above until another Loaded
    // arrives.
    _interstitialLoaded = false;
    _signalBus->Fire(SignalAdImpression(EAdType::interstitial, _interstitialPlace.value_or(AdPlace())));
    _currentManager->ShowInterstitial();
}

void AdWrapperManagerOld::PreloadVideo(const AdPlace& place) {
    _videoPlace = place;
    if (_videoWaitingForPreload) return;
    OpenWaitingWindow();
    _videoWaitingForPreload = true;
    _currentManager->PreloadVideo();
}

bool AdWrapperManagerOld::ShowVideo() { return ShowVideo(std::any()); }

bool AdWrapperManagerOld::ShowVideo(std::any userState) {
    if (!_videoLoaded) return false;
    _videoLoaded = false;
    // The state is stored before the network is asked, so the video's reports can carry it.
    _videoUserState = std::move(userState);
    _signalBus->Fire(SignalAdImpression(EAdType::vast, _videoPlace.value_or(AdPlace())));
    _currentManager->ShowVideo();
    return true;
}

void AdWrapperManagerOld::OnInterstitialState(EAdInterstitialState state, const std::string& message) {
    switch (state) {
        case EAdInterstitialState::Loaded:
            _interstitialLoaded = true;
            _interstitialWaitingForPreload = false;
            _waitingWindowOpen = false;
            _changeCount = 0;
            _signalBus->Fire(SignalAdInterstitial(_interstitialPlace, state));
            return;
        case EAdInterstitialState::Fail:
            // The flag has to drop before HandleFailure: the retry goes through
            // PreloadInterstitial, which returns early while it is set. `_waitingWindowOpen` stays
            // true, so the retries fire no further SignalOpenWaiting.
            _interstitialWaitingForPreload = false;
            _interstitialLoaded = false;
            _signalBus->Fire(SignalSendError(AdManagerErrors::InterstitialFailCondition, message));
            HandleFailure([this] { PreloadInterstitial(_interstitialPlace.value_or(AdPlace())); },
                          [this] { _signalBus->Fire(SignalAdInterstitial(_interstitialPlace, EAdInterstitialState::Fail)); });
            return;
        case EAdInterstitialState::OpenFail:
        case EAdInterstitialState::Close:
            _signalBus->Fire(SignalAdInterstitial(_interstitialPlace, state));
            MakeFirstCurrent();
            return;
        default:
            // Open: the ad is on screen, its network stays current until it closes.
            _signalBus->Fire(SignalAdInterstitial(_interstitialPlace, state));
            return;
    }
}

void AdWrapperManagerOld::OnVideoState(EAdVideoState state, const std::string& message) {
    switch (state) {
        case EAdVideoState::Loaded:
            _videoLoaded = true;
            _videoWaitingForPreload = false;
            _waitingWindowOpen = false;
            _changeCount = 0;
            _signalBus->Fire(SignalAdVideo(_videoPlace, state, _videoUserState));
            return;
        case EAdVideoState::Fail:
            _videoWaitingForPreload = false;
            _videoLoaded = false;
            _signalBus->Fire(SignalSendError(AdManagerErrors::VideoFailCondition, message));
            HandleFailure([this] { PreloadVideo(_videoPlace.value_or(AdPlace())); },
                          [this] { _signalBus->Fire(SignalAdVideo(_videoPlace, EAdVideoState::Fail, _videoUserState)); });
            return;
        case EAdVideoState::OpenFail:
        case EAdVideoState::Close:
            _signalBus->Fire(SignalAdVideo(_videoPlace, state, _videoUserState));
            // OpenFail leaves the user state in place; Close drops it once the signal has been
            // built from it.
            if (state == EAdVideoState::Close) _videoUserState.reset();
            MakeFirstCurrent();
            return;
        default:
            // Open and Complete come while the video plays; its network stays current until it closes.
            _signalBus->Fire(SignalAdVideo(_videoPlace, state, _videoUserState));
            // After a Complete the state is gone, so a Close that follows carries an empty one.
            if (state == EAdVideoState::Complete) _videoUserState.reset();
            return;
    }
}

template <class Retry, class FinalFailure>
void AdWrapperManagerOld::HandleFailure(Retry retry, FinalFailure finalFailure) {
    ++_changeCount;
    // With three networks the first two failures give counts 1 and 2 and move on; the third gives
    // 3, which ends the request. A single network ends it on its first failure.
    if (_changeCount >= _managers.size()) {
        _changeCount = 0;
        // The final signal comes before the reset below, because the video one carries
        // `_videoUserState`.
        finalFailure();
        _waitingWindowOpen = false;
        _videoUserState.reset();
        MakeFirstCurrent();
        return;
    }
    MakeNextCurrent();
    retry();
}

void AdWrapperManagerOld::MakeFirstCurrent() { _currentManager = _managers.front(); }

void AdWrapperManagerOld::MakeNextCurrent() {
    auto found = std::find(_managers.begin(), _managers.end(), _currentManager);
    // The first test guards the increment, so `found` is not moved past the end. For managers A,
    // B, C, a current B gives C and a current C wraps round to A.
    if (found == _managers.end() || ++found == _managers.end()) found = _managers.begin();
    _currentManager = *found;
}

}  // namespace tindrel
