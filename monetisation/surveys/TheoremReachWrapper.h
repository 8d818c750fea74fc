#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "foundation/interfaces/ISurveyProviderWrapper.h"
#include "monetisation/surveys/SurveySdkSettings.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "platform/sdk/surveys/ISurveySdk.h"

namespace tindrel {

class PlayerProfile;

namespace engine {
class IApplication;
}

// The TheoremReach offer wall over its SDK. The SDK knows the player by the
// account's public number (its referral code), never by the login token: the
// provider reports rewards to the backend under that number.
class TheoremReachWrapper final : public ISurveyProviderWrapper,
                                  public sdk::ISurveySdkListener,
                                  public di::IInitializable,
                                  public di::IDisposeHook,
                                  public std::enable_shared_from_this<TheoremReachWrapper> {
public:
    // The name the SDK delivers its callbacks to.
    static constexpr const char* ListenerName = "TheoremReachWrapper";

    using Interfaces = di::Types<ISurveyProviderWrapper>;
    using Deps = di::Inject<sdk::ISurveySdk, engine::IApplication, PlayerProfile, SurveySdkSettings>;

    TheoremReachWrapper(std::shared_ptr<sdk::ISurveySdk> sdk, std::shared_ptr<engine::IApplication> application,
                        std::shared_ptr<PlayerProfile> profile, std::shared_ptr<SurveySdkSettings> secrets);

    ESurveyProviderType ProviderType() const override { return ESurveyProviderType::TheoremReach; }
    CallbackId AddOnSurveyReward(RewardCallback callback) override;
    void RemoveOnSurveyReward(CallbackId id) override;
    void Configure(const ISurveySettingsDatabase& settings) override;
    void ShowOfferWall() override;

    // The SDK's reward callback: the quantity as text, 0 when it is not a number.
    void OnReward(const std::string& quantity) override;

    // Follows the application's focus: resume on gain, pause on loss.
    void Initialize() override;
    void Dispose() override;

    static float ParseQuantity(const std::string& quantity);

private:
    // Starts the SDK once configured and the account has its number.
    void Start();

    std::shared_ptr<sdk::ISurveySdk> _sdk;
    std::shared_ptr<engine::IApplication> _application;
    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<SurveySdkSettings> _secrets;
    std::string _apiKey;
    bool _configured = false;
    bool _started = false;
    rx::CompositeDisposable _disposable;

    std::mutex _callbacksMutex;
    std::vector<std::pair<CallbackId, RewardCallback>> _callbacks;
    CallbackId _nextId = 1;
};

}  // namespace tindrel
