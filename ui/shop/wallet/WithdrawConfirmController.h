/*
 * Declares the controller behind the withdrawal confirmation, which listens for button clicks and
 * for the withdrawal result from Initialize() until Dispose(). The amount is not passed in by the
 * screen that opens it: it is read from the currency service at the moment of the OK click.
 */
#pragma once

#include <memory>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/shop/WalletViews.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {

// Declarations are enough here because these types appear only behind shared_ptr or a reference;
// the .cpp file includes the full headers where it uses their members.
class ICurrenciesService;
class IRateUsService;
class IValtorApiManager;
struct SignalWithdrawalConfirmationResult;
struct UrlSettings;
namespace engine {
class IUrlOpener;
}

// Sends the whole hard balance to the player's site balance on OK. The client
// takes nothing off itself: the server's reply sets the new balance.
class WithdrawConfirmController final : public UiController<WithdrawConfirmView>,
                                        public di::IInitializable,
                                        public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<WithdrawConfirmView, di::SignalBus, IValtorApiManager, IRateUsService, UrlSettings,
                            ICurrenciesService, engine::IUrlOpener>;

    WithdrawConfirmController(std::shared_ptr<WithdrawConfirmView> view, std::shared_ptr<di::SignalBus> signalBus,
                              std::shared_ptr<IValtorApiManager> valtorApiManager,
                              std::shared_ptr<IRateUsService> rateUsService, std::shared_ptr<UrlSettings> urlSettings,
                              std::shared_ptr<ICurrenciesService> currenciesService,
                              std::shared_ptr<engine::IUrlOpener> urlOpener);

    int Order() const override { return 1; }
    void Initialize() override;
    void Dispose() override;

    // Takes no amount and returns nothing; a refusal is seen only in the log or as a notification,
    // and a zero balance in neither.
    void ExchangeHardToValtor();
    void OnWithdrawalResul(const SignalWithdrawalConfirmationResult& signal);

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
    std::shared_ptr<IRateUsService> _rateUsService;
    std::shared_ptr<UrlSettings> _urlSettings;
    std::shared_ptr<ICurrenciesService> _currenciesService;
    std::shared_ptr<engine::IUrlOpener> _urlOpener;
    // Holds the click and signal subscriptions, whose callbacks use the members above.
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
