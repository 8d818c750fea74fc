/*
 * Shows the price for freeing an account tied to another device and sends the unlink request. The
 * login controller's data signal supplies the credentials and amounts, which OnUnlickData stores
 * and displays. A click subscribes to the response, locks the buttons and sends; the answer ends
 * that subscription, unlocks the buttons and either closes the window or shows why it was refused.
 * _response thus doubles as the mark of a running request, and _authorization lasts until the
 * window is closed by OnCloseClick.
 */
#include "ui/shop/account/UnlinkDeviceController.h"

#include <string>
#include <utility>

#include "economy/signals/SubscribeTotal.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/signals/SignalAccountIsAlreadyTiedData.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "foundation/signals/SignalUnlinkDeviceResponse.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "ui/shop/account/UnknownErrorText.h"
#include "webapi/ValtorApiErrorCode.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "UnlinkDeviceController";

}  // namespace

UnlinkDeviceController::UnlinkDeviceController(std::shared_ptr<UnlinkDeviceView> view,
                                               std::shared_ptr<di::SignalBus> signalBus,
                                               std::shared_ptr<IValtorApiManager> valtorApiManager,
                                               std::shared_ptr<ILocalizationProvider> localizationProvider)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _valtorApiManager(std::move(valtorApiManager)),
      _localizationProvider(std::move(localizationProvider)) {}

void UnlinkDeviceController::Initialize() {
    View->ErrorMessage.SetActive(false);
    // Subscribed for the controller's whole life, since the data is fired before the window opens.
    _disposable += SubscribeTotal<SignalAccountIsAlreadyTiedData>(
        *_signalBus, Tag, [this](const SignalAccountIsAlreadyTiedData& signal) { OnUnlickData(signal); });
    _disposable += SubscribeClick(View->UnlinkButton, [this] { OnUnlinkClick(); });
    _disposable += SubscribeClick(View->CloseButton, [this] { OnCloseClick(); });
}

void UnlinkDeviceController::Dispose() {
    _disposable.Dispose();
    // Ends the wait for an answer that is still pending; it is held apart from _disposable because
    // it comes and goes with the requests.
    _response.Dispose();
}

// A new conflict starts clean: an earlier refusal's text is not about it.
void UnlinkDeviceController::OnUnlickData(const SignalAccountIsAlreadyTiedData& signal) {
    _authorization = signal.Authorization;
    View->ErrorMessage.SetActive(false);
    SetDataView(static_cast<float>(signal.UnlinkPrice), static_cast<float>(signal.SiteBalance));
}

void UnlinkDeviceController::SetDataView(float cost, float siteBalance) {
    View->MessageText->SetText(_localizationProvider->Find("Error.AccountIsAlreadyTied"));
    // The price picks the text: 0 shows the first-unlink message without amounts, while a price of
    // 250 with a balance of 100 passes 250 and 100, in that order, to the price text.
    if (cost == 0.0f) {
        View->UnlinkPriceText->SetText(_localizationProvider->Find("Ui.Unlink.FirstUnlink"));
    } else {
        View->UnlinkPriceText->SetText(
            core::Format(_localizationProvider->Find("Ui.Unlink.UnlinkPrice"), {cost, siteBalance}));
    }
}

// Without credentials nothing can be sent, and nothing would ever answer: the
// buttons stay as they are, so the player can still close the window.
void UnlinkDeviceController::OnUnlinkClick() {
    // An active subscription means that a request is still unanswered, so another click does
    // nothing.
    if (_response.IsActive()) return;
    if (!_authorization) {
        core::Log::Warning(Tag, "No credentials to unlink with: nothing is sent");
        return;
    }
    // Subscribing comes before sending, so that an answer arriving during the call is not missed.
    _response = SubscribeTotal<SignalUnlinkDeviceResponse>(
        *_signalBus, Tag, [this](const SignalUnlinkDeviceResponse& signal) { OnUnlinkDevice(signal); });
    // Close is locked too, so the player cannot use it to drop the credentials and leave while the
    // request runs.
    SetActiveButtons(false);
    _valtorApiManager->UnlinkDevice(*_authorization);
}

// One press handles exactly one answer.
void UnlinkDeviceController::OnUnlinkDevice(const SignalUnlinkDeviceResponse& signal) {
    // Ended before the result is handled: while it is active, OnUnlinkClick ignores clicks, and a
    // retry after a refusal would do nothing.
    _response.Dispose();
    SetActiveButtons(true);
    const ValtorApiErrorCode code = signal.ErrorCode;
    if (code.IsSuccess()) {
        _signalBus->Fire(SignalGameplayNotification("Operation.Success"));
        // Closing through the click handler also drops the credentials. A refusal keeps them, so
        // the player can press again.
        OnCloseClick();
        return;
    }
    if (code == ValtorApiErrorCode::UnlinkingTheDeviceMoreThanOnceAWeek) {
        View->ErrorMessageText->SetText(_localizationProvider->Find("Error.UnlinkCooldown"));
    } else if (code == ValtorApiErrorCode::NotEnoughMoneyOnBalance) {
        View->ErrorMessageText->SetText(_localizationProvider->Find("Error.NotEnoughWebsiteMoney"));
    } else {
        View->ErrorMessageText->SetText(UnknownErrorText(*_localizationProvider, code));
    }
    // Shown after the text is set, so the previous refusal does not appear for a moment.
    View->ErrorMessage.SetActive(true);
}

void UnlinkDeviceController::SetActiveButtons(bool active) {
    View->UnlinkButton.Interactable = active;
    View->CloseButton.Interactable = active;
}

void UnlinkDeviceController::OnCloseClick() {
    // Forgets the password with the credentials; another unlink needs a new data signal from the
    // login controller.
    _authorization.reset();
    _signalBus->Fire(SignalWindowBack());
}

}  // namespace tindrel
