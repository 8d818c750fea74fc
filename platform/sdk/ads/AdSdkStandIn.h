#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdk/ads/IAdSdk.h"
#include "platform/sdk/ads/IAdvertisingIdentifier.h"

namespace tindrel::sdk {

// Stands in for the ad-mediation SDK. It serves placeholder ads: a load fills
// at once unless loads are scripted to fail, and a shown ad plays to its end
// at once (a rewarded ad grants its reward unless told the player skipped it).
// Like the real SDK it answers on a worker thread of its own, so whoever
// listens has to move the events to the main thread.
class AdSdkStandIn final : public IAdSdk, public IAdvertisingIdentifier {
public:
    // The error code of a load that finds no ad to serve.
    static constexpr int NoFillErrorCode = 204;
    // The error code of a show with no ad ready.
    static constexpr int NotReadyErrorCode = -1;
    // The calls kept for tests and logs, newest last.
    static constexpr std::size_t MaxCalls = 256;

    AdSdkStandIn();
    ~AdSdkStandIn() override;
    AdSdkStandIn(const AdSdkStandIn&) = delete;
    AdSdkStandIn& operator=(const AdSdkStandIn&) = delete;

    void SetListener(std::weak_ptr<IAdSdkListener> listener) override;
    void SetSdkKey(const std::string& sdkKey) override;
    void InitializeSdk() override;
    bool IsInitialized() const override;
    void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& identifiers) override;

    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void LoadInterstitial(const std::string& adUnitId) override;
    void ShowInterstitial(const std::string& adUnitId) override;

    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    void ShowRewardedAd(const std::string& adUnitId) override;

    void RequestAdvertisingIdentifier(Callback callback) override;

    // Scripting for tests and demos: the next `count` loads (of any kind) fail
    // with `errorCode`; rewarded ads end with or without their reward.
    void FailNextLoads(int count, int errorCode = NoFillErrorCode);
    void SetWatchToEnd(bool watchToEnd);
    void SetAdvertisingIdentifier(std::string identifier);

    // Blocks until every event asked for so far has been delivered.
    void WaitUntilIdle();
    // The id of the thread that delivers the events.
    std::thread::id WorkerThreadId() const { return _worker.get_id(); }
    std::vector<std::string> Calls() const;
    std::vector<std::string> TestDeviceIdentifiers() const;

private:
    using Event = std::function<void(IAdSdkListener&)>;
    using UnitEvent = void (IAdSdkListener::*)(const std::string& adUnitId);
    using UnitErrorEvent = void (IAdSdkListener::*)(const std::string& adUnitId, int errorCode);

    void Record(std::string call);
    // Runs on the worker thread, with the listener if it is still there.
    void Deliver(Event event);
    void Post(std::function<void()> task);
    void Run();
    // A load of either kind: the unit goes into `ready` and `loaded` is
    // reported, or `failed` is, with the error code.
    void Load(const std::string& adUnitId, std::set<std::string>& ready, UnitEvent loaded, UnitErrorEvent failed);
    // On the worker: takes the unit out of `ready`, or reports `failedToDisplay`
    // and answers false when it was not there.
    bool TakeReady(const std::string& adUnitId, std::set<std::string>& ready, UnitErrorEvent failedToDisplay);
    // A load's outcome: 0 when it fills.
    int TakeLoadOutcome();

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _queue;
    bool _running = false;
    bool _stopping = false;

    std::weak_ptr<IAdSdkListener> _listener;
    std::string _sdkKey;
    bool _initialized = false;
    std::set<std::string> _readyInterstitials;
    std::set<std::string> _readyRewarded;
    std::vector<std::string> _testDevices;
    int _failingLoads = 0;
    int _failingCode = NoFillErrorCode;
    bool _watchToEnd = true;
    std::string _advertisingIdentifier = "00000000-0000-0000-0000-000000000000";
    std::deque<std::string> _calls;

    std::thread _worker;
};

}  // namespace tindrel::sdk
