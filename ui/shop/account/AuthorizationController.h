/*
 * Declares the controller behind a prompt with three buttons. Initialize subscribes the click
 * handlers, the handlers reach the rest of the program through the signal bus, and Dispose ends
 * the subscriptions.
 */
#pragma once

#include <memory>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/shop/AccountViews.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {

// The small prompt the account screens open for a signed-out player: sign in,
// register, or close.
class AuthorizationController final : public UiController<AuthorizationView>,
                                      public di::IInitializable,
                                      public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<AuthorizationView, di::SignalBus>;

    AuthorizationController(std::shared_ptr<AuthorizationView> view, std::shared_ptr<di::SignalBus> signalBus);

    // The registration controller returns 2 and the login controller 3, so the three differ.
    int Order() const override { return 1; }
    void Initialize() override;
    void Dispose() override;

    void OnCloseClick();
    void OnLoginClick();
    void OnRegisterClick();

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    // The click callbacks capture this, so the subscriptions must not outlive the controller.
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
