/*
 * Declares the controller behind the error window. It listens for SignalError from Initialize
 * until Dispose, and OnError moves the signal's message and link into the view. No error is stored
 * in the controller itself; the view holds what was last written.
 */
#pragma once

#include <memory>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/windows/UiController.h"
#include "ui/gameplay/popups/PopUpViews.h"

namespace tindrel {
struct SignalError;
namespace engine {
class IUrlOpener;
}

// Shows the notice of the last SignalError fired before it was opened; its
// opener opens it. Ok goes back.
class ErrorMessageController final : public UiController<ErrorMessageView>,
                                     public di::IInitializable,
                                     public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<ErrorMessageView, di::SignalBus, engine::IUrlOpener>;

    ErrorMessageController(std::shared_ptr<ErrorMessageView> view, std::shared_ptr<di::SignalBus> signalBus,
                           std::shared_ptr<engine::IUrlOpener> urlOpener);

    int Order() const override { return 1; }
    void Initialize() override;
    void Dispose() override;

private:
    void OnError(const SignalError& signal);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<engine::IUrlOpener> _urlOpener;
    // Holds the click, link and signal subscriptions. Their handlers capture this, so Dispose has
    // to run before the controller is destroyed.
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
