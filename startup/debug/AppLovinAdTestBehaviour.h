#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/MainThreadQueue.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Scheduler.h"
#include "platform/sdk/ads/IAdSdk.h"
#include "platform/sdk/ads/IAdvertisingIdentifier.h"

namespace tindrel {

class SceneCanvases;

// The SDK key of the ad test screen: a credential, empty unless the
// environment gives it (the game's ad SDK key); never logged.
struct AdTestSettings {
    std::string SdkKey;
    static AdTestSettings FromProcessEnvironment();
};

// The ad test screen of a debug build: tries the ad-mediation SDK without the
// game's ad layer. It starts the SDK, makes this device a test device, keeps
// one interstitial and one rewarded ad loaded (a failed load is tried again
// after a doubling delay, capped as the game's adapter caps it), logs every
// SDK event, and shows a row of two buttons, "Interstitial" and "Video", that
// show the loaded ads. SDK events arrive on the SDK's thread and are handled
// in this object's tick, on the main thread.
class AppLovinAdTestBehaviour final : public di::IInitializable, public di::ITickable, public di::IDisposeHook {
public:
    using Deps = di::Inject<sdk::IAdSdk, sdk::IAdvertisingIdentifier, rx::Scheduler, SceneCanvases, AdTestSettings>;

    static constexpr const char* InterstitialAdUnitId = "YOUR_INTERSTITIAL_AD_UNIT_ID";
    static constexpr const char* RewardedAdUnitId = "YOUR_REWARDED_AD_UNIT_ID";
    // The buttons' element names and labels.
    static constexpr const char* InterstitialButton = "Interstitial";
    static constexpr const char* VideoButton = "Video";
    static constexpr float ButtonWidth = 100.0f;
    static constexpr float ButtonHeight = 60.0f;

    AppLovinAdTestBehaviour(std::shared_ptr<sdk::IAdSdk> sdk, std::shared_ptr<sdk::IAdvertisingIdentifier> identifier,
                            std::shared_ptr<rx::Scheduler> scheduler, std::shared_ptr<SceneCanvases> canvases,
                            std::shared_ptr<AdTestSettings> settings);
    ~AppLovinAdTestBehaviour() override;

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    int32_t InterstitialRetryAttempt() const { return _interstitialRetryAttempt; }
    int32_t RewardedRetryAttempt() const { return _rewardedRetryAttempt; }

    // The SDK's events, on the main thread.
    void OnSdkInitializedEvent();
    void OnInterstitialLoadedEvent();
    void OnInterstitialFailedEvent();
    void InterstitialFailedToDisplayEvent(int errorCode);
    void OnInterstitialDismissedEvent();
    void OnRewardedAdLoadedEvent();
    void OnRewardedAdFailedEvent();
    void OnRewardedAdFailedToDisplayEvent();
    void OnRewardedAdDisplayedEvent();
    void OnRewardedAdClickedEvent();
    void OnRewardedAdDismissedEvent();
    void OnRewardedAdReceivedRewardEvent();
    void OnAdvertisingIdentifier(const std::string& identifier, bool trackingEnabled, const std::string& message);

private:
    class Listener;

    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void LoadInterstitial();
    void LoadRewardedAd();
    void DrawOverlay();
    void OnInterstitialPressed();
    void OnVideoPressed();

    std::shared_ptr<sdk::IAdSdk> _sdk;
    std::shared_ptr<sdk::IAdvertisingIdentifier> _identifier;
    std::shared_ptr<rx::Scheduler> _scheduler;
    std::shared_ptr<SceneCanvases> _canvases;
    std::shared_ptr<AdTestSettings> _settings;
    std::shared_ptr<core::MainThreadQueue> _mainThread;
    std::shared_ptr<Listener> _listener;
    int32_t _interstitialRetryAttempt = 0;
    int32_t _rewardedRetryAttempt = 0;
    rx::Disposable _interstitialRetry;
    rx::Disposable _rewardedRetry;
    rx::CompositeDisposable _buttons;
};

}  // namespace tindrel
