#include "platform/sdk/ads/AdSdkStandIn.h"

#include <exception>
#include <utility>

#include "platform/core/Log.h"

namespace tindrel::sdk {

namespace {

constexpr const char* Tag = "AdSdkStandIn";
constexpr const char* RewardLabel = "reward";
constexpr int RewardAmount = 1;
// The unexpected-state code the SDK answers with when it is used before it started.
constexpr int UnspecifiedErrorCode = -1;

}  // namespace

AdSdkStandIn::AdSdkStandIn() : _worker([this] { Run(); }) {}

AdSdkStandIn::~AdSdkStandIn() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _worker.join();
}

void AdSdkStandIn::SetListener(std::weak_ptr<IAdSdkListener> listener) {
    std::lock_guard lock(_mutex);
    _listener = std::move(listener);
}

// The key is a credential of the game's account with the network: kept, never recorded.
void AdSdkStandIn::SetSdkKey(const std::string& sdkKey) {
    Record("SetSdkKey");
    std::lock_guard lock(_mutex);
    _sdkKey = sdkKey;
}

void AdSdkStandIn::InitializeSdk() {
    Record("InitializeSdk");
    {
        std::lock_guard lock(_mutex);
        if (_sdkKey.empty()) {
            core::Log::Warning(Tag, "There is no SDK key: the SDK does not start");
            return;
        }
    }
    Post([this] {
        {
            std::lock_guard lock(_mutex);
            if (_initialized) return;
            _initialized = true;
        }
        Deliver([](IAdSdkListener& listener) { listener.OnSdkInitialized(); });
    });
}

bool AdSdkStandIn::IsInitialized() const {
    std::lock_guard lock(_mutex);
    return _initialized;
}

void AdSdkStandIn::SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& identifiers) {
    Record("SetTestDeviceAdvertisingIdentifiers");
    std::lock_guard lock(_mutex);
    _testDevices = identifiers;
}

bool AdSdkStandIn::IsInterstitialReady(const std::string& adUnitId) const {
    std::lock_guard lock(_mutex);
    return _readyInterstitials.count(adUnitId) > 0;
}

void AdSdkStandIn::LoadInterstitial(const std::string& adUnitId) {
    Record("LoadInterstitial " + adUnitId);
    Load(adUnitId, _readyInterstitials, &IAdSdkListener::OnInterstitialLoaded,
         &IAdSdkListener::OnInterstitialLoadFailed);
}

void AdSdkStandIn::ShowInterstitial(const std::string& adUnitId) {
    Record("ShowInterstitial " + adUnitId);
    Post([this, adUnitId] {
        if (!TakeReady(adUnitId, _readyInterstitials, &IAdSdkListener::OnInterstitialFailedToDisplay)) return;
        Deliver([adUnitId](IAdSdkListener& listener) { listener.OnInterstitialHidden(adUnitId); });
    });
}

bool AdSdkStandIn::IsRewardedAdReady(const std::string& adUnitId) const {
    std::lock_guard lock(_mutex);
    return _readyRewarded.count(adUnitId) > 0;
}

void AdSdkStandIn::LoadRewardedAd(const std::string& adUnitId) {
    Record("LoadRewardedAd " + adUnitId);
    Load(adUnitId, _readyRewarded, &IAdSdkListener::OnRewardedAdLoaded, &IAdSdkListener::OnRewardedAdLoadFailed);
}

void AdSdkStandIn::ShowRewardedAd(const std::string& adUnitId) {
    Record("ShowRewardedAd " + adUnitId);
    Post([this, adUnitId] {
        if (!TakeReady(adUnitId, _readyRewarded, &IAdSdkListener::OnRewardedAdFailedToDisplay)) return;
        bool watchToEnd = true;
        {
            std::lock_guard lock(_mutex);
            watchToEnd = _watchToEnd;
        }
        Deliver([adUnitId](IAdSdkListener& listener) { listener.OnRewardedAdDisplayed(adUnitId); });
        if (watchToEnd) {
            Deliver([adUnitId](IAdSdkListener& listener) {
                listener.OnRewardedAdReceivedReward(adUnitId, RewardLabel, RewardAmount);
            });
        }
        Deliver([adUnitId](IAdSdkListener& listener) { listener.OnRewardedAdHidden(adUnitId); });
    });
}

void AdSdkStandIn::RequestAdvertisingIdentifier(Callback callback) {
    Record("RequestAdvertisingIdentifier");
    if (!callback) return;
    Post([this, callback = std::move(callback)] {
        std::string identifier;
        {
            std::lock_guard lock(_mutex);
            identifier = _advertisingIdentifier;
        }
        try {
            callback(identifier, true, "");
        } catch (const std::exception& error) {
            core::Log::Error(Tag, std::string("An advertising identifier callback failed: ") + error.what());
        }
    });
}

void AdSdkStandIn::FailNextLoads(int count, int errorCode) {
    std::lock_guard lock(_mutex);
    _failingLoads = count > 0 ? count : 0;
    _failingCode = errorCode;
}

void AdSdkStandIn::SetWatchToEnd(bool watchToEnd) {
    std::lock_guard lock(_mutex);
    _watchToEnd = watchToEnd;
}

void AdSdkStandIn::SetAdvertisingIdentifier(std::string identifier) {
    std::lock_guard lock(_mutex);
    _advertisingIdentifier = std::move(identifier);
}

void AdSdkStandIn::WaitUntilIdle() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _queue.empty() && !_running; });
}

std::vector<std::string> AdSdkStandIn::Calls() const {
    std::lock_guard lock(_mutex);
    return {_calls.begin(), _calls.end()};
}

std::vector<std::string> AdSdkStandIn::TestDeviceIdentifiers() const {
    std::lock_guard lock(_mutex);
    return _testDevices;
}

void AdSdkStandIn::Record(std::string call) {
    std::lock_guard lock(_mutex);
    _calls.push_back(std::move(call));
    if (_calls.size() > MaxCalls) _calls.pop_front();
}

void AdSdkStandIn::Deliver(Event event) {
    std::shared_ptr<IAdSdkListener> listener;
    {
        std::lock_guard lock(_mutex);
        listener = _listener.lock();
    }
    if (!listener) return;
    try {
        event(*listener);
    } catch (const std::exception& error) {
        core::Log::Error(Tag, std::string("A listener failed: ") + error.what());
    }
}

void AdSdkStandIn::Post(std::function<void()> task) {
    {
        std::lock_guard lock(_mutex);
        if (_stopping) return;
        _queue.push_back(std::move(task));
    }
    _wake.notify_one();
}

void AdSdkStandIn::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_queue.empty()) return;  // stopping, with nothing left to deliver
        std::function<void()> task = std::move(_queue.front());
        _queue.pop_front();
        _running = true;
        lock.unlock();
        task();
        lock.lock();
        _running = false;
        if (_queue.empty()) _idle.notify_all();
    }
}

void AdSdkStandIn::Load(const std::string& adUnitId, std::set<std::string>& ready, UnitEvent loaded,
                        UnitErrorEvent failed) {
    Post([this, adUnitId, &ready, loaded, failed] {
        const int outcome = TakeLoadOutcome();
        if (outcome == 0 && !adUnitId.empty()) {
            {
                std::lock_guard lock(_mutex);
                ready.insert(adUnitId);
            }
            Deliver([adUnitId, loaded](IAdSdkListener& listener) { (listener.*loaded)(adUnitId); });
        } else {
            const int code = outcome == 0 ? UnspecifiedErrorCode : outcome;
            Deliver([adUnitId, code, failed](IAdSdkListener& listener) { (listener.*failed)(adUnitId, code); });
        }
    });
}

bool AdSdkStandIn::TakeReady(const std::string& adUnitId, std::set<std::string>& ready,
                             UnitErrorEvent failedToDisplay) {
    bool taken = false;
    {
        std::lock_guard lock(_mutex);
        taken = ready.erase(adUnitId) > 0;
    }
    if (!taken) {
        Deliver([adUnitId, failedToDisplay](IAdSdkListener& listener) {
            (listener.*failedToDisplay)(adUnitId, NotReadyErrorCode);
        });
    }
    return taken;
}

int AdSdkStandIn::TakeLoadOutcome() {
    std::lock_guard lock(_mutex);
    if (_failingLoads <= 0) return 0;
    --_failingLoads;
    return _failingCode == 0 ? UnspecifiedErrorCode : _failingCode;
}

}  // namespace tindrel::sdk
