/*
 * Fills the location information pop-up from the data that arrives with SignalLocationInfoRequest.
 * Name and multiplier come from the signal itself, the picture from the settings database and the
 * button's text from localization. The only other input is the close button, which sends the
 * window back.
 */
#include "ui/shop/locations/LocationInfoController.h"

#include <utility>

#include "economy/locations/ILevelLocationsService.h"
#include "economy/signals/SubscribeTotal.h"
#include "foundation/content/economy/ILevelLocationSettingsDatabase.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/signals/SignalLocationInfoRequest.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/core/Format.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "LocationInfoController";

}  // namespace

LocationInfoController::LocationInfoController(
    std::shared_ptr<LocationInfoView> view, std::shared_ptr<di::SignalBus> signalBus,
    std::shared_ptr<ILocalizationProvider> localizationProvider,
    std::shared_ptr<ILevelLocationsService> levelLocationsService,
    std::shared_ptr<ILevelLocationSettingsDatabase> levelLocationSettingsDatabase)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _localizationProvider(std::move(localizationProvider)),
      _levelLocationsService(std::move(levelLocationsService)),
      _levelLocationSettingsDatabase(std::move(levelLocationSettingsDatabase)) {}

void LocationInfoController::Initialize() {
    // Both subscriptions capture this and therefore live in _disposable, which Dispose releases.
    _disposable += SubscribeTotal<SignalLocationInfoRequest>(
        *_signalBus, Tag, [this](const SignalLocationInfoRequest& signal) { OnLocationInfoRequested(signal); });
    _disposable += SubscribeClick(View->CloseButton, [this] { _signalBus->Fire(SignalWindowBack()); });
}

void LocationInfoController::Dispose() { _disposable.Dispose(); }

// Only fills the view and does not show it. Every field is written on each request, so nothing of
// the previous location remains.
void LocationInfoController::OnLocationInfoRequested(const SignalLocationInfoRequest& signal) {
    const LocationVo& location = signal.LocationInfo;
    View->LocationName->SetText(location.Name);
    View->LocationImage.Sprite = _levelLocationSettingsDatabase->GetLocationSettingById(location.Id).LocationSprite.Name;
    // A multiplier of 3 is shown as x3.
    View->ProfitValueText->SetText(core::Format("x{0}", {location.Multiply}));
    // The sender decides whether the location is open; it is not worked out again here.
    if (signal.IsLocationOpen) {
        View->SetButtonActivity(true, _localizationProvider->Find("Ui.LocationInfo.Submit"));
    } else {
        // The localized text is itself a format string: the location's Condition replaces its {0},
        // so translations have to keep that placeholder.
        View->SetButtonActivity(
            false, core::Format(_localizationProvider->Find("Ui.LocationInfo.NotEnoughCatLevel"), {location.Condition}));
    }
}

}  // namespace tindrel
