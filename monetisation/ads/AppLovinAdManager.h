#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "monetisation/ads/IAdManager.h"
#include "monetisation/ads/IAdsSettings.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Scheduler.h"
#include "platform/rx/Subject.h"
#include "platform/sdk/ads/IAdSdk.h"

namespace tindrel {

// The ad network over the ad-mediation SDK: interstitials and rewarded videos
// by the ad-unit ids of the settings (no banners). The SDK calls back on its
// own thread; every event is queued and acted on in this object's tick, on the
// main thread, so the wrappers above never see another thread. A failed load
// is tried again after a doubling delay, capped at MaxRetryDelaySeconds.
class AppLovinAdManager final : public IAdManager, public di::ITickable, public di::IDisposeHook {
public:
    using Interfaces = di::Types<IAdManager>;
    using Deps = di::Inject<IAdsSettings, sdk::IAdSdk, rx::Scheduler>;

    // The longest wait before a failed load is tried again: 2, 4, ... 64 s,
    // then 64 s for every further failure.
    static constexpr int32_t MaxRetryExponent = 6;
    static constexpr float MaxRetryDelaySeconds = 64.0f;

    AppLovinAdManager(std::shared_ptr<IAdsSettings> settings, std::shared_ptr<sdk::IAdSdk> sdk,
                      std::shared_ptr<rx::Scheduler> scheduler);
    ~AppLovinAdManager() override;

    bool IsVideoLoaded() const override;
    bool IsInterstitialLoaded() const override;
    const rx::IObservable<rx::Unit>& OnInitialized() const override { return _onInitialized; }
    void Initialize() override;
    void HideBanner() override;
    void ShowBanner() override;
    void ListenInterstitialState(InterstitialStateCallback callback) override;
    void PreloadInterstitial() override;
    void ShowInterstitial() override;
    void ListenVideoState(VideoStateCallback callback) override;
    void PreloadVideo() override;
    void ShowVideo() override;
    void ListenError(ErrorCallback callback) override;

    // Runs the SDK events that arrived since the last frame.
    void Tick() override;
    void Dispose() override;

    // The wait before the retry that follows `retryCount` failures in a row.
    static float RetryDelaySeconds(int32_t retryCount);
    int32_t InterstitialRetryCount() const { return _interstitialRetryAttempt; }
    int32_t VideoRetryCount() const { return _rewardedRetryAttempt; }

    // The SDK's events, on the main thread.
    void OnSdkInitialized();
    void OnInterstitialLoaded();
    void OnInterstitialLoadFailed(int errorCode);
    void OnInterstitialFailedToDisplay(int errorCode);
    void OnInterstitialHidden();
    void OnRewardedAdLoaded();
    void OnRewardedAdLoadFailed(int errorCode);
    void OnRewardedAdFailedToDisplay(int errorCode);
    void OnRewardedAdDisplayed();
    void OnRewardedAdHidden();
    void OnRewardedAdReceivedReward();

private:
    class Listener;

    void ReportError(int errorCode);
    void ReportInterstitial(EAdInterstitialState state);
    void ReportVideo(EAdVideoState state);

    std::shared_ptr<IAdsSettings> _settings;
    std::shared_ptr<sdk::IAdSdk> _sdk;
    std::shared_ptr<rx::Scheduler> _scheduler;
    std::shared_ptr<core::MainThreadQueue> _mainThread;
    std::shared_ptr<Listener> _listener;
    int32_t _rewardedRetryAttempt = 0;
    int32_t _interstitialRetryAttempt = 0;
    bool _started = false;
    ErrorCallback _onError;
    InterstitialStateCallback _onInterstitialState;
    VideoStateCallback _onVideoState;
    rx::Subject<rx::Unit> _onInitialized;
    rx::Disposable _interstitialRetry;
    rx::Disposable _videoRetry;
};

}  // namespace tindrel
