/*
 * Runs a survey offer wall through an SDK and passes its rewards on to registered callbacks.
 * Configure picks the API key and leaves Start to the next frame; Start needs a configuration and
 * a positive referral code, and ShowOfferWall tries it again, so an early refusal is not final.
 * The SDK then hands reward text to OnReward, which turns it into a float for the callbacks, while
 * focus changes pause and resume the SDK. The mutex covers the callback list and the id counter
 * only.
 */
#include "monetisation/surveys/TheoremReachWrapper.h"

#include <charconv>
#include <cmath>

#include "foundation/content/settings/ISurveySettingsDatabase.h"
#include "foundation/profile/PlayerProfile.h"
#include "platform/core/Log.h"
#include "platform/core/Throw.h"
#include "platform/engine/IApplication.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "TheoremReachWrapper";
// A quantity is a short number; a longer text is not one.
constexpr std::size_t MaxQuantityChars = 64;
}  // namespace

TheoremReachWrapper::TheoremReachWrapper(std::shared_ptr<sdk::ISurveySdk> sdk,
                                         std::shared_ptr<engine::IApplication> application,
                                         std::shared_ptr<PlayerProfile> profile,
                                         std::shared_ptr<SurveySdkSettings> secrets)
    : _sdk(std::move(sdk)),
      _application(std::move(application)),
      _profile(std::move(profile)),
      _secrets(std::move(secrets)) {
    if (!_sdk) core::ThrowArgumentNullException("sdk");
    if (!_application) core::ThrowArgumentNullException("application");
    if (!_profile) core::ThrowArgumentNullException("profile");
    // The settings are the one optional dependency: a default object replaces null, so Configure
    // can read the key without a check.
    if (!_secrets) _secrets = std::make_shared<SurveySdkSettings>();
}

ISurveyProviderWrapper::CallbackId TheoremReachWrapper::AddOnSurveyReward(RewardCallback callback) {
    std::lock_guard lock(_callbacksMutex);
    const CallbackId id = _nextId++;
    _callbacks.emplace_back(id, std::move(callback));
    return id;
}

void TheoremReachWrapper::RemoveOnSurveyReward(CallbackId id) {
    std::lock_guard lock(_callbacksMutex);
    // An id that is unknown or already removed leaves the list as it was.
    std::erase_if(_callbacks, [id](const auto& entry) { return entry.first == id; });
}

// The start runs in the next frame, once every service of the scene has
// initialized and the profile holds the account's number.
void TheoremReachWrapper::Configure(const ISurveySettingsDatabase& settings) {
    // A key in the injected settings wins; the settings database is read only when that one is
    // empty.
    std::string apiKey = !_secrets->TheoremReachApiKey.empty() ? _secrets->TheoremReachApiKey
                                                                : settings.SurveysSettings().TheoremReachApiKey;
    _apiKey = std::move(apiKey);
    _configured = true;
    // The wrapper may be gone before the next frame, and the weak pointer then turns the call into
    // nothing. It must be owned by a shared_ptr, or weak_from_this is empty and the scheduled
    // start is skipped.
    std::weak_ptr<TheoremReachWrapper> self = weak_from_this();
    _application->NextFrame([self] {
        if (auto wrapper = self.lock()) wrapper->Start();
    });
}

void TheoremReachWrapper::Start() {
    // The deferred call and every ShowOfferWall come through here, so a repeated start must do
    // nothing.
    if (_started || !_configured) return;
    if (_profile->ReferralCode <= 0) {
        // Rewards under no account would be lost: the wall stays closed.
        core::Log::Warning(Tag, "The account has no number yet: the survey SDK is not started");
        return;
    }
    if (_apiKey.empty()) core::Log::Info(Tag, "No TheoremReach API key is set");
    _sdk->Start(_apiKey, std::to_string(_profile->ReferralCode));
    _sdk->SetListener(ListenerName, weak_from_this());
    // Set last: if an SDK call above throws, the flag stays false and ShowOfferWall can try again.
    _started = true;
}

// An account number that came after the start was scheduled starts the SDK here.
void TheoremReachWrapper::ShowOfferWall() {
    Start();
    if (!_started) {
        core::Log::Warning(Tag, "The offer wall was asked for before the survey SDK started");
        return;
    }
    _sdk->ShowRewardCenter();
}

float TheoremReachWrapper::ParseQuantity(const std::string& quantity) {
    if (quantity.empty() || quantity.size() > MaxQuantityChars) return 0.0f;
    float value = 0.0f;
    const char* end = quantity.data() + quantity.size();
    auto [at, error] = std::from_chars(quantity.data(), end, value);
    // The number must fill the whole text: "12.5" gives 12.5, while "12abc" stops at 'a' and gives
    // 0. The finite check is for "inf" and "nan", which from_chars accepts. A negative number
    // passes through.
    if (error != std::errc() || at != end || !std::isfinite(value)) return 0.0f;
    return value;
}

void TheoremReachWrapper::OnReward(const std::string& quantity) {
    const float amount = ParseQuantity(quantity);
    // The callbacks run on a copy, outside the lock, so one of them may add or remove callbacks
    // without deadlock. One removed during this pass is still called in it.
    std::vector<std::pair<CallbackId, RewardCallback>> callbacks;
    {
        std::lock_guard lock(_callbacksMutex);
        callbacks = _callbacks;
    }
    for (auto& [id, callback] : callbacks) {
        if (callback) callback(amount);
    }
}

void TheoremReachWrapper::Initialize() {
    // The lambda holds a bare this, so the subscription is kept in _disposable and has to end,
    // through Dispose, before the wrapper does. Focus changes before the start are dropped.
    _disposable += _application->FocusChanged().Subscribe([this](const bool& focused) {
        if (!_started) return;
        if (focused) {
            _sdk->Resume();
        } else {
            _sdk->Pause();
        }
    });
}

void TheoremReachWrapper::Dispose() { _disposable.Dispose(); }

}  // namespace tindrel
