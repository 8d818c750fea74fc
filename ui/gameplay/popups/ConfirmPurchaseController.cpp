/*
 * Keeps one pending purchase callback between the alert that asks and the player's answer. An
 * alert stores the callback, writes the price into the description and opens the window. Both
 * answers fire the back signal and leave the callback empty; they differ in whether it runs first.
 */
#include "ui/gameplay/popups/ConfirmPurchaseController.h"

#include <utility>

#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/signals/SignalConfirmPurchaseAlert.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/core/Format.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

ConfirmPurchaseController::ConfirmPurchaseController(std::shared_ptr<ConfirmPurchaseView> view,
                                                     std::shared_ptr<di::SignalBus> signalBus,
                                                     std::shared_ptr<ILocalizationProvider> localizationProvider)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _localizationProvider(std::move(localizationProvider)) {}

void ConfirmPurchaseController::Initialize() {
    // Looked up once and reused as the format for each alert's price.
    _pattern = _localizationProvider->Find("Ui.ConfirmPurchase.Description");
    _disposable += SubscribeClick(View->Ok, [this] { OnOk(); });
    _disposable += SubscribeClick(View->Cancel, [this] { OnCancel(); });
    _disposable += _signalBus->Subscribe<SignalConfirmPurchaseAlert>(
        [this](const SignalConfirmPurchaseAlert& signal) { OnAlert(signal); });
}

void ConfirmPurchaseController::Dispose() {
    _disposable.Dispose();
    // Dropping the callback also releases whatever it captured.
    _successCallback = nullptr;
}

void ConfirmPurchaseController::OnAlert(const SignalConfirmPurchaseAlert& signal) {
    _successCallback = signal.SuccessCallback;
    // The text is set before the open signal is fired, so the window does not come up with the
    // previous price.
    View->Description->SetText(core::Format(_pattern, {signal.ValtorPrice}));
    _signalBus->Fire(SignalWindowOpen("ConfirmPurchaseWindow"));
}

void ConfirmPurchaseController::OnOk() {
    _signalBus->Fire(SignalWindowBack());
    // Taken out before it runs, so a purchase that asks again keeps its own answer.
    auto callback = std::exchange(_successCallback, nullptr);
    // Calling an empty std::function throws, and it is empty here if OK is clicked again after the
    // first answer.
    if (callback) callback();
}

void ConfirmPurchaseController::OnCancel() {
    _signalBus->Fire(SignalWindowBack());
    _successCallback = nullptr;
}

}  // namespace tindrel
