/*
 * Drives interstitials and rewarded videos of one ad SDK and reports their states through
 * callbacks. Requests go straight to the SDK; its events arrive at Listener, wait in `_mainThread`
 * and run when Tick is called, so without ticks no state is reported. After a close or a failure
 * the handler reports first and then arranges the next load: at once for an ad that closed or
 * could not be displayed, after a growing delay when a load failed. Initialize starts the SDK, and
 * Dispose stops the retry timers and detaches the listener.
 */
#include "monetisation/ads/AppLovinAdManager.h"

#include <algorithm>
#include <utility>

#include "monetisation/ads/AppLovinErrors.h"
#include "platform/core/Throw.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "AppLovinAdManager";

}  // namespace

// Hears the SDK on its thread and hands each event to the main thread. The
// queued work runs only in the manager's own tick, so the manager is there
// when it runs; once the manager has gone, the queue has too and nothing is queued.
class AppLovinAdManager::Listener final : public sdk::IAdSdkListener {
public:
    Listener(AppLovinAdManager* owner, std::weak_ptr<core::MainThreadQueue> queue)
        : _owner(owner), _queue(std::move(queue)) {}

    void OnSdkInitialized() override {
        Post([](AppLovinAdManager& m) { m.OnSdkInitialized(); });
    }
    void OnInterstitialLoaded(const std::string&) override {
        Post([](AppLovinAdManager& m) { m.OnInterstitialLoaded(); });
    }
    void OnInterstitialLoadFailed(const std::string&, int errorCode) override {
        Post([errorCode](AppLovinAdManager& m) { m.OnInterstitialLoadFailed(errorCode); });
    }
    void OnInterstitialFailedToDisplay(const std::string&, int errorCode) override {
        Post([errorCode](AppLovinAdManager& m) { m.OnInterstitialFailedToDisplay(errorCode); });
    }
    void OnInterstitialHidden(const std::string&) override {
        Post([](AppLovinAdManager& m) { m.OnInterstitialHidden(); });
    }
    void OnRewardedAdLoaded(const std::string&) override {
        Post([](AppLovinAdManager& m) { m.OnRewardedAdLoaded(); });
    }
    void OnRewardedAdLoadFailed(const std::string&, int errorCode) override {
        Post([errorCode](AppLovinAdManager& m) { m.OnRewardedAdLoadFailed(errorCode); });
    }
    void OnRewardedAdFailedToDisplay(const std::string&, int errorCode) override {
        Post([errorCode](AppLovinAdManager& m) { m.OnRewardedAdFailedToDisplay(errorCode); });
    }
    void OnRewardedAdDisplayed(const std::string&) override {
        Post([](AppLovinAdManager& m) { m.OnRewardedAdDisplayed(); });
    }
    void OnRewardedAdHidden(const std::string&) override {
        Post([](AppLovinAdManager& m) { m.OnRewardedAdHidden(); });
    }
    void OnRewardedAdReceivedReward(const std::string&, const std::string&, int) override {
        Post([](AppLovinAdManager& m) { m.OnRewardedAdReceivedReward(); });
    }

private:
    template <class F>
    void Post(F action) {
        // The lock keeps the queue alive during the post. The owner pointer is copied into the
        // work, which therefore does not depend on this Listener still existing when it runs.
        if (auto queue = _queue.lock()) queue->Post([owner = _owner, action] { action(*owner); });
    }

    AppLovinAdManager* _owner;
    std::weak_ptr<core::MainThreadQueue> _queue;
};

AppLovinAdManager::AppLovinAdManager(std::shared_ptr<IAdsSettings> settings, std::shared_ptr<sdk::IAdSdk> sdk,
                                     std::shared_ptr<rx::Scheduler> scheduler)
    : _settings(std::move(settings)),
      _sdk(std::move(sdk)),
      _scheduler(std::move(scheduler)),
      _mainThread(std::make_shared<core::MainThreadQueue>(Tag)) {
    if (!_settings) core::ThrowArgumentNullException("settings");
    if (!_sdk) core::ThrowArgumentNullException("sdk");
    if (!_scheduler) core::ThrowArgumentNullException("scheduler");
    // The listener gets the queue as a weak pointer, so an SDK that holds on to the listener does
    // not keep the queue alive.
    _listener = std::make_shared<Listener>(this, _mainThread);
}

AppLovinAdManager::~AppLovinAdManager() = default;

bool AppLovinAdManager::IsVideoLoaded() const { return _sdk->IsRewardedAdReady(_settings->RewardedVideoId()); }

bool AppLovinAdManager::IsInterstitialLoaded() const {
    return _sdk->IsInterstitialReady(_settings->InterstitialId());
}

void AppLovinAdManager::Initialize() {
    // The listener goes in first so that the start event cannot be missed, and the key has to be
    // set before InitializeSdk.
    _sdk->SetListener(_listener);
    _sdk->SetSdkKey(_settings->AppId());
    _sdk->InitializeSdk();
}

void AppLovinAdManager::HideBanner() { core::ThrowNotImplementedException(); }

void AppLovinAdManager::ShowBanner() { core::ThrowNotImplementedException(); }

void AppLovinAdManager::ListenInterstitialState(InterstitialStateCallback callback) {
    _onInterstitialState = std::move(callback);
}

void AppLovinAdManager::PreloadInterstitial() {
    // While an interstitial is held, this call requests nothing and brings no new Loaded report.
    // PreloadVideo has no such test and asks the SDK on each call.
    if (IsInterstitialLoaded()) return;
    _sdk->LoadInterstitial(_settings->InterstitialId());
}

void AppLovinAdManager::ShowInterstitial() {
    if (!IsInterstitialLoaded()) return;
    _sdk->ShowInterstitial(_settings->InterstitialId());
}

void AppLovinAdManager::ListenVideoState(VideoStateCallback callback) { _onVideoState = std::move(callback); }

void AppLovinAdManager::PreloadVideo() { _sdk->LoadRewardedAd(_settings->RewardedVideoId()); }

void AppLovinAdManager::ShowVideo() {
    if (!IsVideoLoaded()) return;
    _sdk->ShowRewardedAd(_settings->RewardedVideoId());
}

void AppLovinAdManager::ListenError(ErrorCallback callback) { _onError = std::move(callback); }

void AppLovinAdManager::Tick() { _mainThread->RunPending(); }

void AppLovinAdManager::Dispose() {
    // The timers' work holds a bare `this`, so both must be stopped before the manager goes.
    _interstitialRetry.Dispose();
    _videoRetry.Dispose();
    _sdk->SetListener({});
}

float AppLovinAdManager::RetryDelaySeconds(int32_t retryCount) {
    // The delay is two to the power of the count: 0 gives 1 second, 1 gives 2 and 3 gives 8, as
    // long as the cap is not below them. Negative counts are treated as 0, which keeps the shift
    // valid.
    const int32_t exponent = std::clamp(retryCount, int32_t{0}, MaxRetryExponent);
    return static_cast<float>(int64_t{1} << exponent);
}

// The SDK reports its start once; a second report changes nothing.
void AppLovinAdManager::OnSdkInitialized() {
    if (_started) return;
    _started = true;
    _onInitialized.OnNext();
}

void AppLovinAdManager::OnInterstitialLoaded() {
    // A loaded ad ends the run of failures, so the next failure starts again from the shortest
    // retry delay.
    _interstitialRetryAttempt = 0;
    ReportInterstitial(EAdInterstitialState::Loaded);
}

void AppLovinAdManager::OnInterstitialLoadFailed(int errorCode) {
    // The error text goes out before the Fail state, so a listener that joins the two, as the
    // wrapper managers do with `_errors.Take`, can have the text when Fail arrives.
    ReportError(errorCode);
    ReportInterstitial(EAdInterstitialState::Fail);
    // The count stops at the cap, so a network down for hours neither waits
    // for days nor overflows the count.
    _interstitialRetryAttempt = std::min(_interstitialRetryAttempt + 1, MaxRetryExponent);
    // Failures in a row wait 2, 4, then 8 seconds, up to the cap. The handle is kept so that
    // Dispose can stop the timer.
    _interstitialRetry = _scheduler->Timer(RetryDelaySeconds(_interstitialRetryAttempt), [this] { PreloadInterstitial(); });
}

void AppLovinAdManager::OnInterstitialFailedToDisplay(int errorCode) {
    ReportError(errorCode);
    // A display failure is reported as Fail, just as a load failure is; the retry count stays as
    // it was and the new load is not delayed.
    ReportInterstitial(EAdInterstitialState::Fail);
    PreloadInterstitial();
}

void AppLovinAdManager::OnInterstitialHidden() {
    ReportInterstitial(EAdInterstitialState::Close);
    PreloadInterstitial();
}

void AppLovinAdManager::OnRewardedAdLoaded() {
    ReportVideo(EAdVideoState::Loaded);
    _rewardedRetryAttempt = 0;
}

void AppLovinAdManager::OnRewardedAdLoadFailed(int errorCode) {
    ReportError(errorCode);
    ReportVideo(EAdVideoState::Fail);
    _rewardedRetryAttempt = std::min(_rewardedRetryAttempt + 1, MaxRetryExponent);
    _videoRetry = _scheduler->Timer(RetryDelaySeconds(_rewardedRetryAttempt), [this] { PreloadVideo(); });
}

void AppLovinAdManager::OnRewardedAdFailedToDisplay(int errorCode) {
    ReportError(errorCode);
    ReportVideo(EAdVideoState::Fail);
    PreloadVideo();
}

void AppLovinAdManager::OnRewardedAdDisplayed() { ReportVideo(EAdVideoState::Open); }

void AppLovinAdManager::OnRewardedAdHidden() {
    ReportVideo(EAdVideoState::Close);
    PreloadVideo();
}

// The reward does not end the show: no load is requested here, that waits for OnRewardedAdHidden.
void AppLovinAdManager::OnRewardedAdReceivedReward() { ReportVideo(EAdVideoState::Complete); }

void AppLovinAdManager::ReportError(int errorCode) {
    // Without a callback the error is dropped, not kept for a later listener.
    if (_onError) _onError(AppLovinErrors::GetErrorMessage(errorCode));
}

void AppLovinAdManager::ReportInterstitial(EAdInterstitialState state) {
    if (_onInterstitialState) _onInterstitialState(state);
}

void AppLovinAdManager::ReportVideo(EAdVideoState state) {
    if (_onVideoState) _onVideoState(state);
}

}  // namespace tindrel
