#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/windows/UiController.h"
#include "ui/gameplay/popups/IConfirmPurchaseController.h"
#include "ui/gameplay/popups/PopUpViews.h"

namespace tindrel {
class ILocalizationProvider;
struct SignalConfirmPurchaseAlert;

// Asks the player to confirm a purchase at its price: OK runs the purchase
// once, Cancel never. It opens itself on the alert; a second alert before an
// answer replaces the first purchase.
class ConfirmPurchaseController final : public UiController<ConfirmPurchaseView>,
                                        public IConfirmPurchaseController,
                                        public di::IInitializable,
                                        public di::IDisposeHook {
public:
    using Interfaces = di::Types<IConfirmPurchaseController>;
    using Deps = di::Inject<ConfirmPurchaseView, di::SignalBus, ILocalizationProvider>;

    ConfirmPurchaseController(std::shared_ptr<ConfirmPurchaseView> view, std::shared_ptr<di::SignalBus> signalBus,
                              std::shared_ptr<ILocalizationProvider> localizationProvider);

    int Order() const override { return 1; }
    void Initialize() override;
    void Dispose() override;

private:
    void OnAlert(const SignalConfirmPurchaseAlert& signal);
    void OnOk();
    void OnCancel();

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<ILocalizationProvider> _localizationProvider;
    std::string _pattern;
    std::function<void()> _successCallback;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
