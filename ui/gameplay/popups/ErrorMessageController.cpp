/*
 * Writes the last SignalError into the error window, with an optional link. The view is updated as
 * the signal arrives, so the window has its content before it is opened.
 */
#include "ui/gameplay/popups/ErrorMessageController.h"

#include <utility>

#include "foundation/signals/SignalError.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/IUrlOpener.h"

namespace tindrel {

ErrorMessageController::ErrorMessageController(std::shared_ptr<ErrorMessageView> view,
                                               std::shared_ptr<di::SignalBus> signalBus,
                                               std::shared_ptr<engine::IUrlOpener> urlOpener)
    : UiController(std::move(view)), _signalBus(std::move(signalBus)), _urlOpener(std::move(urlOpener)) {}

void ErrorMessageController::Initialize() {
    _disposable += SubscribeClick(View->Ok, [this] { _signalBus->Fire(SignalWindowBack()); });
    // The link button gets its opener once; OnError then hands it each new signal.
    _disposable += View->Url.Initialize(_urlOpener);
    _disposable += _signalBus->Subscribe<SignalError>([this](const SignalError& signal) { OnError(signal); });
}

void ErrorMessageController::Dispose() { _disposable.Dispose(); }

void ErrorMessageController::OnError(const SignalError& signal) {
    View->Message->SetText(signal.Error);
    // The link is optional, and its text is read only when present. The next line hides the node
    // otherwise, so an earlier error's link text does not stay visible.
    if (signal.Url) View->UrlSignature->SetText(signal.Url->UrlSignature);
    View->UrlSignatureNode.SetActive(signal.Url.has_value());
    View->Url.SetUrlButton(signal);
}

}  // namespace tindrel
