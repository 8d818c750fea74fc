#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tindrel::sdk {

// The ad-mediation SDK's events. The SDK calls them on a thread of its own
// choosing, never necessarily the main thread: a listener moves what it hears
// to the main thread before the game acts on it.
class IAdSdkListener {
public:
    virtual ~IAdSdkListener() = default;

    virtual void OnSdkInitialized() {}

    virtual void OnInterstitialLoaded(const std::string& /*adUnitId*/) {}
    virtual void OnInterstitialLoadFailed(const std::string& /*adUnitId*/, int /*errorCode*/) {}
    virtual void OnInterstitialFailedToDisplay(const std::string& /*adUnitId*/, int /*errorCode*/) {}
    virtual void OnInterstitialHidden(const std::string& /*adUnitId*/) {}

    virtual void OnRewardedAdLoaded(const std::string& /*adUnitId*/) {}
    virtual void OnRewardedAdLoadFailed(const std::string& /*adUnitId*/, int /*errorCode*/) {}
    virtual void OnRewardedAdFailedToDisplay(const std::string& /*adUnitId*/, int /*errorCode*/) {}
    virtual void OnRewardedAdDisplayed(const std::string& /*adUnitId*/) {}
    virtual void OnRewardedAdClicked(const std::string& /*adUnitId*/) {}
    virtual void OnRewardedAdHidden(const std::string& /*adUnitId*/) {}
    virtual void OnRewardedAdReceivedReward(const std::string& /*adUnitId*/, const std::string& /*rewardLabel*/,
                                            int /*rewardAmount*/) {}
};

// What the game uses of the ad-mediation SDK: start it with its key, load and
// show interstitials and rewarded ads by ad-unit id, and ask whether one is ready.
class IAdSdk {
public:
    virtual ~IAdSdk() = default;

    // The one object the events go to; a listener that has gone hears nothing.
    virtual void SetListener(std::weak_ptr<IAdSdkListener> listener) = 0;
    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    // Starts the SDK; OnSdkInitialized follows once it has started.
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    // Devices that are served test ads.
    virtual void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& identifiers) = 0;

    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;

    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;
};

}  // namespace tindrel::sdk
