#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/surveys/ISurveySdk.h"
#include "platform/web/IWebRequestService.h"

namespace tindrel::sdk {

// Where the stand-in reports a finished survey, as the provider's own server
// reports it to the game's backend.
struct SurveySdkStandInSettings {
    // The backend's reward route; empty: rewards are not reported.
    std::string RewardUrl;
    // The secret shared with the backend, sent in SecretHeader; empty: rewards
    // are not reported. Never logged.
    std::string Secret;
};

// Stands in for the survey offer-wall SDK. A survey the player finishes in the
// open reward centre (CompleteSurvey) is reported to the backend's reward route
// under a fresh transaction id; only once the backend has credited it does the
// listener hear OnReward, so the game reads the new balance back from the
// backend as it does with the real provider.
class SurveySdkStandIn final : public ISurveySdk {
public:
    static constexpr const char* SecretHeader = "X-Survey-Secret";
    // The calls kept for tests and logs, newest last.
    static constexpr std::size_t MaxCalls = 256;

    using TransactionIds = std::function<std::string()>;

    SurveySdkStandIn(std::shared_ptr<web::IWebRequestService> web, SurveySdkStandInSettings settings,
                     TransactionIds transactionIds = RandomTransactionId);

    void Start(const std::string& apiKey, const std::string& userId) override;
    void SetListener(const std::string& objectName, std::weak_ptr<ISurveySdkListener> listener) override;
    void ShowRewardCenter() override;
    void Pause() override;
    void Resume() override;

    // The player finishes a survey worth `quantity` in the reward centre. False,
    // and nothing is reported, when no survey can be finished now: the SDK is not
    // started, the reward centre was not opened, the SDK is paused, the quantity
    // is not positive, or there is nowhere to report it.
    bool CompleteSurvey(std::int64_t quantity);

    bool IsStarted() const { return _started; }
    bool IsPaused() const { return _paused; }
    bool IsRewardCenterOpen() const { return _rewardCenterOpen; }
    const std::string& UserId() const { return _userId; }
    const std::string& ListenerName() const { return _listenerName; }
    std::vector<std::string> Calls() const { return {_calls.begin(), _calls.end()}; }

    // 32 hexadecimal digits from the system's random source.
    static std::string RandomTransactionId();

private:
    void Record(std::string call);
    void Deliver(const std::string& quantity);

    std::shared_ptr<web::IWebRequestService> _web;
    SurveySdkStandInSettings _settings;
    TransactionIds _transactionIds;
    bool _started = false;
    bool _paused = false;
    bool _rewardCenterOpen = false;
    std::string _userId;
    std::string _listenerName;
    std::weak_ptr<ISurveySdkListener> _listener;
    std::deque<std::string> _calls;
    // Reports still in flight end quietly once the stand-in is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tindrel::sdk
