/*
 * Runs the rate-us, surveys and survey-reward pop-ups. Each controller subscribes to its view's
 * buttons in Initialize and gathers the subscriptions in one composite that Dispose ends. None of
 * them hides its own view: to leave, they fire SignalWindowBack on the signal bus. The surveys
 * controller keeps no copy of the hide switch but reads it from the settings service whenever it
 * is needed.
 */
#include "ui/shop/account/AccountPopUpControllers.h"

#include <exception>
#include <string>
#include <utility>

#include "foundation/content/settings/UrlSettings.h"
#include "foundation/interfaces/EventKey.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "foundation/interfaces/ISurveyService.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/storage/ISettingsService.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/IUrlOpener.h"
#include "ui/framework/services/IRateUsService.h"

namespace tindrel {

RateUsController::RateUsController(std::shared_ptr<RateUsView> view, std::shared_ptr<di::SignalBus> signalBus,
                                   std::shared_ptr<UrlSettings> urlSettings,
                                   std::shared_ptr<IRateUsService> rateUsService,
                                   std::shared_ptr<IAnalyticsWrapper> analytics,
                                   std::shared_ptr<engine::IUrlOpener> urlOpener)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _urlSettings(std::move(urlSettings)),
      _rateUsService(std::move(rateUsService)),
      _analytics(std::move(analytics)),
      _urlOpener(std::move(urlOpener)) {}

// The lambdas capture a bare this, so the subscriptions must end before the controller does;
// Dispose sees to that. Close and No share one handler, so analytics cannot tell them apart: both
// report "rateusclose".
void RateUsController::Initialize() {
    _disposable += SubscribeClick(View->Close, [this] { Close(); });
    _disposable += SubscribeClick(View->No, [this] { Close(); });
    _disposable += SubscribeClick(View->Yes, [this] { YesClick(); });
    _disposable += SubscribeClick(View->DontAskAgain, [this] { DontAskAgainClick(); });
}

void RateUsController::Dispose() { _disposable.Dispose(); }

void RateUsController::Close() {
    Report("rateusclose");
    _signalBus->Fire(SignalWindowBack());
}

// The request to go back and the report both come before the link is opened. A link that fails
// therefore still leaves the window and counts as "rateusyes": the event records the click, not a
// visit to the store.
void RateUsController::YesClick() {
    _signalBus->Fire(SignalWindowBack());
    Report("rateusyes");
    if (!_urlOpener->OpenURL(_urlSettings->ApplicationLink())) {
        core::Log::Warning("RateUsController", "The store page could not be opened");
    }
}

// Tells the service about the refusal first, so it is already passed on when the back signal goes
// out.
void RateUsController::DontAskAgainClick() {
    _rateUsService->RejectRateUs();
    Report("rateusreject");
    _signalBus->Fire(SignalWindowBack());
}

// The three answers share one event key, so only the "place" value separates them.
void RateUsController::Report(const char* place) {
    _analytics->Event(EventKey::ClickButton, AnalyticsParameters{{"place", std::string(place)}});
}

SurveysController::SurveysController(std::shared_ptr<SurveysView> view, std::shared_ptr<di::SignalBus> signalBus,
                                     std::shared_ptr<IIconsDatabase> iconsDatabase,
                                     std::shared_ptr<ISurveyService> surveyService,
                                     std::shared_ptr<ISettingsService> settingsService)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _iconsDatabase(std::move(iconsDatabase)),
      _surveyService(std::move(surveyService)),
      _settingsService(std::move(settingsService)) {}

// The switch is set here as well as in Show, so the view has a value before it is first shown.
// SpawnSurveys only adds rows, so running this twice would double them.
void SurveysController::Initialize() {
    _disposable += SubscribeClick(View->CloseButton, [this] { OnCloseClick(); });
    _disposable += SubscribeClick(View->DontShowButton, [this] { OnDontShowClick(); });
    SetSurveysSetting();
    SpawnSurveys();
}

// An icon the table lacks leaves the row's own picture: the wall still opens.
void SurveysController::SpawnSurveys() {
    for (const auto& [type, provider] : _surveyService->Providers()) {
        std::shared_ptr<SurveyItemView> row = View->SurveysCollection.AddItem();
        // The key is the provider type's text with "Icon" added: a type that prints as "Abc" looks
        // up "AbcIcon".
        const std::string iconName = ToString(type) + "Icon";
        // The try covers a single row's icon, so a failed lookup neither stops the later rows nor
        // skips this row's click subscription below.
        try {
            row->SetIcon(_iconsDatabase->Get(iconName).Name);
        } catch (const std::exception& error) {
            core::Log::Error("SurveysController", "No icon " + iconName + ": " + error.what());
        }
        // A plain copy, because before C++20 a lambda cannot capture a structured binding, and
        // because the click comes long after the loop variable is gone.
        const ESurveyProviderType providerType = type;
        _disposable += SubscribeClick(row->SurveyButton, [this, providerType] { _surveyService->ShowOfferWall(providerType); });
    }
}

void SurveysController::Dispose() { _disposable.Dispose(); }

// Reads the switch again before showing, as the setting may have changed since the last time.
void SurveysController::Show() {
    SetSurveysSetting();
    View->Show();
}

void SurveysController::SetSurveysSetting() {
    const auto settings = _settingsService->GetSetting();
    // With no settings the result is false, so the view shows the switch as off instead of
    // failing.
    View->SetDontShowActive(settings && settings->DontShowSurveys);
}

void SurveysController::OnCloseClick() { _signalBus->Fire(SignalWindowBack()); }

// Flips the stored value: false sends true, and a second click sends false again. The view is then
// refreshed from the settings service, not from the value just sent, so it shows what is actually
// stored.
void SurveysController::OnDontShowClick() {
    const auto settings = _settingsService->GetSetting();
    // Without settings there is no current value to invert, so nothing is sent and the view is not
    // refreshed.
    if (!settings) {
        core::Log::Error("SurveysController", "No settings hold the surveys switch: it is left as it is");
        return;
    }
    _surveyService->SetSurveysDontShow(!settings->DontShowSurveys);
    SetSurveysSetting();
}

SurveyRewardController::SurveyRewardController(std::shared_ptr<SurveyRewardView> view,
                                               std::shared_ptr<di::SignalBus> signalBus)
    : UiController(std::move(view)), _signalBus(std::move(signalBus)) {}

// The only action is to leave the window; the reward itself is not handled here.
void SurveyRewardController::Initialize() {
    _disposable += SubscribeClick(View->CloseButton, [this] { _signalBus->Fire(SignalWindowBack()); });
}

void SurveyRewardController::Dispose() { _disposable.Dispose(); }

}  // namespace tindrel
