/*
 * Runs the survey providers behind one service and keeps two observable switches, one for
 * availability and one for the player's wish to hide surveys. The constructor sorts the providers
 * by type, and Initialize then configures them and listens for their rewards. A reward opens a
 * window and schedules a token validation. Subscriptions, reward callbacks and timers all go into
 * one composite, which Dispose releases together.
 */
#include "monetisation/surveys/SurveyService.h"

#include <string>
#include <utility>

#include "foundation/content/settings/ISurveySettingsDatabase.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/settings/GameContentType.h"
#include "foundation/signals/SignalContentUnlocked.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/storage/ISettingsService.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/core/Throw.h"
#include "platform/di/SignalBus.h"
#include "platform/rx/Scheduler.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "SurveyService";
}

SurveyService::SurveyService(std::shared_ptr<di::SignalBus> signalBus,
                             std::vector<std::shared_ptr<ISurveyProviderWrapper>> providers,
                             std::shared_ptr<ISurveySettingsDatabase> surveySettings,
                             std::shared_ptr<ISettingsService> settingsService,
                             std::shared_ptr<IValtorApiManager> valtorApiManager,
                             std::shared_ptr<rx::Scheduler> scheduler)
    : _signalBus(std::move(signalBus)),
      _surveySettings(std::move(surveySettings)),
      _settingsService(std::move(settingsService)),
      _valtorApiManager(std::move(valtorApiManager)),
      _scheduler(std::move(scheduler)) {
    if (!_signalBus) core::ThrowArgumentNullException("signalBus");
    if (!_surveySettings) core::ThrowArgumentNullException("surveySettings");
    if (!_settingsService) core::ThrowArgumentNullException("settingsService");
    if (!_valtorApiManager) core::ThrowArgumentNullException("valtorApiManager");
    if (!_scheduler) core::ThrowArgumentNullException("scheduler");
    for (auto& provider : providers) {
        if (!provider) core::ThrowArgumentNullException("providers");
        // The type is read before the pointer is moved into the map, since the error text below
        // still needs it.
        const ESurveyProviderType type = provider->ProviderType();
        // A duplicate type leaves the first entry in place and makes emplace report false, which
        // turns a wiring mistake into an exception at construction.
        if (!_providers.emplace(type, std::move(provider)).second) {
            throw core::ArgumentException("[SurveyService] Two survey providers of type " + ToString(type) + "!",
                                          "providers");
        }
    }
}

void SurveyService::Initialize() {
    _disposable += _signalBus->Subscribe<SignalContentUnlocked>(
        [this](const SignalContentUnlocked& signal) { OnContentUnlocked(signal); });
    auto settings = _settingsService->GetSetting();
    // Without a settings record the switch starts as false, so surveys are not hidden.
    _isSurveysDontShowSidebar.SetValue(settings && settings->DontShowSurveys);
    for (auto& [type, provider] : _providers) {
        if (!provider) continue;
        // Configured before the reward callback is added, so a provider has its settings by the
        // time it can report to this service.
        provider->Configure(*_surveySettings);
        const ISurveyProviderWrapper::CallbackId id =
            provider->AddOnSurveyReward([this](float amount) { OnSurveyReward(amount); });
        // The clean-up holds the provider weakly: it does not prolong the provider's life, and if
        // the provider has already gone there is no callback left to remove.
        std::weak_ptr<ISurveyProviderWrapper> weak = provider;
        _disposable += rx::Disposable([weak, id] {
            if (auto wrapper = weak.lock()) wrapper->RemoveOnSurveyReward(id);
        });
    }
}

void SurveyService::OnContentUnlocked(const SignalContentUnlocked& signal) {
    // Availability only goes from false to true here; unlocks of other content leave it alone.
    if (signal.GameContent.Key == GameContentType::Surveys) _isAvailable.SetValue(true);
}

void SurveyService::ShowOfferWall(ESurveyProviderType type) {
    // Uses find rather than the index operator, so asking for an unknown type does not add an
    // empty entry to the map.
    auto found = _providers.find(type);
    if (found == _providers.end() || !found->second) {
        core::Log::Warning(Tag, "No survey provider of type " + ToString(type) + ": no offer wall is shown");
        return;
    }
    found->second->ShowOfferWall();
}

void SurveyService::SetSurveysDontShow(bool value) {
    // Observers are told first, so the switch takes effect for them even when there is no settings
    // record and the choice cannot be saved.
    _isSurveysDontShowSidebar.SetValue(value);
    auto settings = _settingsService->GetSetting();
    if (!settings) {
        core::Log::Error(Tag, "No settings to keep the surveys switch in");
        return;
    }
    settings->DontShowSurveys = value;
    _settingsService->Save();
}

// The amount is the provider's; the backend's balance is what counts.
void SurveyService::OnSurveyReward(float) {
    _signalBus->Fire(SignalWindowOpen("SurveyRewardWindow"));
    // Each reward gets its own timer: rewards at 0 and 2 seconds ask for validation at 5 and 7.
    // The callback uses this object, so the timer is kept in the composite, and Dispose cancels
    // those still waiting.
    _disposable += _scheduler->RealTimeTimer(TokenValidationDelaySeconds, [this] { _valtorApiManager->TokenValidation(); });
}

void SurveyService::Dispose() { _disposable.Dispose(); }

}  // namespace tindrel
