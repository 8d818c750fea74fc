#include "platform/sdk/surveys/SurveySdkStandIn.h"

#include <array>
#include <random>
#include <utility>

#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/json/JsonText.h"

namespace tindrel::sdk {

namespace {
constexpr const char* Tag = "SurveySdkStandIn";
// The backend reports whether a survey was credited within this time.
constexpr int RewardReportTimeoutSeconds = 20;
}  // namespace

SurveySdkStandIn::SurveySdkStandIn(std::shared_ptr<web::IWebRequestService> web, SurveySdkStandInSettings settings,
                                   TransactionIds transactionIds)
    : _web(std::move(web)), _settings(std::move(settings)), _transactionIds(std::move(transactionIds)) {
    if (!_transactionIds) _transactionIds = RandomTransactionId;
}

// The key is the SDK's secret: only whether one was given is recorded.
void SurveySdkStandIn::Start(const std::string& apiKey, const std::string& userId) {
    _started = true;
    _userId = userId;
    _rewardCenterOpen = false;
    Record(std::string("start user=") + userId + (apiKey.empty() ? " without an api key" : " with an api key"));
}

void SurveySdkStandIn::SetListener(const std::string& objectName, std::weak_ptr<ISurveySdkListener> listener) {
    _listenerName = objectName;
    _listener = std::move(listener);
    Record("listener " + objectName);
}

void SurveySdkStandIn::ShowRewardCenter() {
    if (!_started) {
        core::Log::Warning(Tag, "The reward centre was asked for before the SDK started");
        Record("reward centre refused");
        return;
    }
    _rewardCenterOpen = true;
    Record("reward centre");
}

void SurveySdkStandIn::Pause() {
    _paused = true;
    Record("pause");
}

void SurveySdkStandIn::Resume() {
    _paused = false;
    Record("resume");
}

bool SurveySdkStandIn::CompleteSurvey(std::int64_t quantity) {
    if (!_started || !_rewardCenterOpen || _paused || quantity <= 0) {
        core::Log::Warning(Tag, "No survey can be finished now");
        return false;
    }
    if (_settings.RewardUrl.empty() || _settings.Secret.empty() || !_web) {
        core::Log::Warning(Tag, "No reward route or secret is set: the survey reward is not reported");
        return false;
    }
    const std::string transactionId = _transactionIds();
    json::Json body = json::Json::object();
    body["UserId"] = _userId;
    body["TransactionId"] = transactionId;
    body["Amount"] = quantity;
    web::WebRequest request = web::WebRequest::Post(_settings.RewardUrl, json::Dump(body));
    request.Headers.emplace_back("Content-Type", "application/json");
    request.Headers.emplace_back(SecretHeader, _settings.Secret);
    request.TimeoutSeconds = RewardReportTimeoutSeconds;
    Record("complete " + std::to_string(quantity) + " transaction=" + transactionId);
    std::weak_ptr<bool> alive = _alive;
    const std::string quantityText = std::to_string(quantity);
    _web->Send(std::move(request), [this, alive, quantityText, transactionId](const web::WebResult& result) {
        if (alive.expired()) return;
        if (result.IsNetworkError || result.StatusCode != 200) {
            core::Log::Warning(Tag, "The reward of transaction " + transactionId + " was not credited (HTTP " +
                                        std::to_string(result.StatusCode) + ")");
            Record("not credited " + transactionId);
            return;
        }
        Record("credited " + transactionId);
        Deliver(quantityText);
    });
    return true;
}

std::string SurveySdkStandIn::RandomTransactionId() {
    static constexpr std::array<char, 16> Digits{'0', '1', '2', '3', '4', '5', '6', '7',
                                                 '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    std::random_device device;
    std::string id;
    id.reserve(32);
    for (int i = 0; i < 4; ++i) {
        auto word = device();
        for (int j = 0; j < 8; ++j, word >>= 4) id.push_back(Digits[word & 0xF]);
    }
    return id;
}

void SurveySdkStandIn::Record(std::string call) {
    if (_calls.size() == MaxCalls) _calls.pop_front();
    _calls.push_back(std::move(call));
}

void SurveySdkStandIn::Deliver(const std::string& quantity) {
    auto listener = _listener.lock();
    if (!listener) {
        core::Log::Warning(Tag, "No listener hears the reward");
        return;
    }
    listener->OnReward(quantity);
}

}  // namespace tindrel::sdk
