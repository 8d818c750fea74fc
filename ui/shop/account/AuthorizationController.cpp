/*
 * Turns the three buttons of the sign-in prompt into window signals on the bus. Closing goes one
 * window back; the other two buttons go back and then open the login or the registration form by
 * its type name. No state is kept apart from the subscriptions.
 */
#include "ui/shop/account/AuthorizationController.h"

#include <string>
#include <utility>

#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

AuthorizationController::AuthorizationController(std::shared_ptr<AuthorizationView> view,
                                                 std::shared_ptr<di::SignalBus> signalBus)
    : UiController(std::move(view)), _signalBus(std::move(signalBus)) {}

void AuthorizationController::Initialize() {
    _disposable += SubscribeClick(View->Close, [this] { OnCloseClick(); });
    _disposable += SubscribeClick(View->Login, [this] { OnLoginClick(); });
    _disposable += SubscribeClick(View->Register, [this] { OnRegisterClick(); });
}

void AuthorizationController::Dispose() { _disposable.Dispose(); }

void AuthorizationController::OnCloseClick() { _signalBus->Fire(SignalWindowBack()); }

// The prompt makes way for the form it leads to.
void AuthorizationController::OnLoginClick() {
    // The order matters: a back closes the window on top, so firing it after the open would close
    // the new form instead of this prompt.
    _signalBus->Fire(SignalWindowBack());
    _signalBus->Fire(SignalWindowOpen(std::string("LoginGameWindow")));
}

void AuthorizationController::OnRegisterClick() {
    // Back comes first for the same reason as in OnLoginClick.
    _signalBus->Fire(SignalWindowBack());
    _signalBus->Fire(SignalWindowOpen(std::string("RegistrationWindow")));
}

}  // namespace tindrel
