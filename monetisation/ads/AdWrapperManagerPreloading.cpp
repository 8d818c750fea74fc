/*
 * Keeps interstitials and videos loading on the networks in the list and routes a show to one that
 * has an ad ready. Preload calls mark records in `_states` as loading; the networks' reports,
 * matched to a record by Find, turn that into ready or clear it. Close asks the same network for
 * its next ad at once, while a failed load waits for the next preload call or for a show that
 * finds nothing ready. Initialize has to set the callbacks before the first preload, or the
 * reports that move the records on are lost.
 */
#include "monetisation/ads/AdWrapperManagerPreloading.h"

#include <utility>

#include "foundation/signals/SignalAdImpression.h"
#include "foundation/signals/SignalAdInterstitial.h"
#include "foundation/signals/SignalAdVideo.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "foundation/signals/SignalSendError.h"
#include "platform/core/Log.h"
#include "platform/core/Throw.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "AdWrapperManagerPreloading";

}  // namespace

AdWrapperManagerPreloading::AdWrapperManagerPreloading(std::shared_ptr<di::SignalBus> signalBus,
                                                       std::shared_ptr<AdWrapperSettings> settings,
                                                       std::vector<std::shared_ptr<IAdManager>> managers)
    : _signalBus(std::move(signalBus)), _settings(std::move(settings)) {
    if (!_signalBus) core::ThrowArgumentNullException("signalBus");
    for (auto& manager : managers) {
        // A null manager is refused here, so the rest of the class uses AdManager without a check.
        // An empty list passes, and then shows end in FailShow.
        if (!manager) core::ThrowArgumentNullException("managers");
        AdManagerStateVo state;
        state.AdManager = std::move(manager);
        _states.push_back(std::move(state));
    }
}

void AdWrapperManagerPreloading::Initialize() {
    for (const auto& state : _states) {
        const std::shared_ptr<IAdManager>& manager = state.AdManager;
        // The callbacks hold the manager's address, not the record's, and look the record up again
        // on each report. `_states` shares ownership of the manager, so the address stays good.
        const IAdManager* source = manager.get();
        _errors.Listen(*manager);
        manager->ListenInterstitialState([this, source](EAdInterstitialState value) {
            OnInterstitialState(*source, value, _errors.Take(source));
        });
        manager->ListenVideoState(
            [this, source](EAdVideoState value) { OnVideoState(*source, value, _errors.Take(source)); });
    }
}

void AdWrapperManagerPreloading::Dispose() {
    _disposable.Dispose();
    for (const auto& state : _states) StopListening(*state.AdManager);
}

// No network is asked for banners.
void AdWrapperManagerPreloading::ShowBanner(const AdPlace& place) {
    if (_isBannerActive) return;
    _isBannerActive = true;
    _signalBus->Fire(SignalAdImpression(EAdType::mma, place));
}

void AdWrapperManagerPreloading::HideBanner() { _isBannerActive = false; }

void AdWrapperManagerPreloading::PreloadInterstitial() {
    for (auto& state : _states) {
        // A network that is ready or already loading is left alone, so repeated calls do not pile
        // up requests.
        if (state.InterstitialIsReady || state.IsIntersitialLoading) continue;
        state.InterstitialIsReady = false;
        // The flag goes up before the request: a network that reports Fail from inside the call
        // would otherwise end up marked as loading, and later preloads would skip it.
        state.IsIntersitialLoading = true;
        state.AdManager->PreloadInterstitial();
    }
}

void AdWrapperManagerPreloading::ShowInterstitial(const AdPlace& place) {
    _interstitialPlace = place;
    for (auto& state : _states) {
        // With the first network empty and the second and third ready, the second gets the show.
        // Its ready mark stays until its Close report.
        if (!state.InterstitialIsReady) continue;
        state.AdManager->ShowInterstitial();
        _signalBus->Fire(SignalAdImpression(EAdType::interstitial, place));
        return;
    }
    FailShow();
}

void AdWrapperManagerPreloading::PreloadVideo() {
    for (auto& state : _states) {
        if (state.VideoIsReady || state.IsVideoLoading) continue;
        state.VideoIsReady = false;
        state.IsVideoLoading = true;
        state.AdManager->PreloadVideo();
    }
}

bool AdWrapperManagerPreloading::ShowVideo(const AdPlace& place) { return ShowVideo(place, std::any()); }

bool AdWrapperManagerPreloading::ShowVideo(const AdPlace& place, std::any userState) {
    _videoPlace = place;
    _videoUserState = std::move(userState);
    for (auto& state : _states) {
        if (!state.VideoIsReady) continue;
        state.AdManager->ShowVideo();
        _signalBus->Fire(SignalAdImpression(EAdType::vast, place));
        return true;
    }
    FailShow();
    return false;
}

void AdWrapperManagerPreloading::FailShow() {
    _signalBus->Fire(SignalGameplayNotification("Ui.GameplayNotifications.NoAds"));
    // Both kinds are asked for, whichever show failed. Networks whose load failed earlier get
    // another try here, since their Fail report cleared the loading mark.
    PreloadInterstitial();
    PreloadVideo();
}

void AdWrapperManagerPreloading::OnInterstitialState(const IAdManager& manager, EAdInterstitialState state,
                                                     const std::string& message) {
    AdManagerStateVo* record = Find(manager);
    if (!record) {
        core::Log::Warning(Tag, "A report from a network that is not in the list");
        return;
    }
    switch (state) {
        case EAdInterstitialState::Close:
            record->InterstitialIsReady = false;
            record->IsIntersitialLoading = true;
            record->AdManager->PreloadInterstitial();
            break;
        case EAdInterstitialState::Loaded:
            record->InterstitialIsReady = true;
            record->IsIntersitialLoading = false;
            break;
        case EAdInterstitialState::Fail:
            record->IsIntersitialLoading = false;
            _signalBus->Fire(SignalSendError(AdManagerErrors::InterstitialFailCondition, message));
            // Fail leaves without the SignalAdInterstitial below, so on the bus it is heard just
            // as SignalSendError.
            return;
        default:
            break;
    }
    _signalBus->Fire(SignalAdInterstitial(_interstitialPlace, state));
}

void AdWrapperManagerPreloading::OnVideoState(const IAdManager& manager, EAdVideoState state,
                                              const std::string& message) {
    AdManagerStateVo* record = Find(manager);
    if (!record) {
        core::Log::Warning(Tag, "A report from a network that is not in the list");
        return;
    }
    switch (state) {
        case EAdVideoState::Close:
            record->VideoIsReady = false;
            record->IsVideoLoading = true;
            record->AdManager->PreloadVideo();
            break;
        case EAdVideoState::Loaded:
            record->VideoIsReady = true;
            record->IsVideoLoading = false;
            break;
        case EAdVideoState::Fail:
            record->IsVideoLoading = false;
            _signalBus->Fire(SignalSendError(AdManagerErrors::VideoFailCondition, message));
            return;
        default:
            break;
    }
    _signalBus->Fire(SignalAdVideo(_videoPlace, state, _videoUserState));
    // The state is dropped after the signal that carries it. When Complete comes first, the Close
    // signal has an empty one.
    if (state == EAdVideoState::Close || state == EAdVideoState::Complete) _videoUserState.reset();
}

AdManagerStateVo* AdWrapperManagerPreloading::Find(const IAdManager& manager) {
    for (auto& state : _states) {
        // Matching is by address. The returned pointer goes into `_states`, whose size is fixed
        // after the constructor, so it stays valid while a report is handled.
        if (state.AdManager.get() == &manager) return &state;
    }
    return nullptr;
}

}  // namespace tindrel
