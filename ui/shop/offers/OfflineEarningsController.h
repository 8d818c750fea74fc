#pragma once

#include <memory>

#include "ecs/generated/Parameter/ParameterEntity.h"
#include "economy/offline/OfflineEarningType.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/ecs/EntityHandle.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/shop/OfflineEarningsView.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel::rx {
class Scheduler;
}

namespace tindrel {

class Contexts;
class IHardShopService;
class IOfflineEarningDatabase;
class ISoundsPoolManager;
class OfflineEarningManager;
class WindowState;
struct SignalAdVideo;
struct SignalDebitHardPlace;

// The pop-up that pays what the track earned while the player was away:
// plainly, or multiplied for Valtor. Every way out of it claims once
// (OnComplete), and every claim closes it.
//
// While a Valtor purchase for the multiplied claim waits for the backend,
// neither leaving the application nor a button claims: the plain claim would
// end the offer and the purchase's debit would then buy nothing. The purchase ends in its
// debit (the multiplied claim) or in a failure, which leaves the window open.
class OfflineEarningsController final : public UiController<OfflineEarningsView>,
                                        public di::IInitializable,
                                        public di::IDisposeHook {
public:
    static constexpr const char* WindowName = "OfflineEarningsWindow";

    using Interfaces = di::Types<>;
    using Deps = di::Inject<OfflineEarningsView, di::SignalBus, OfflineEarningManager, IOfflineEarningDatabase,
                            IHardShopService, ISoundsPoolManager, Contexts, WindowState, rx::Scheduler>;

    OfflineEarningsController(std::shared_ptr<OfflineEarningsView> view, std::shared_ptr<di::SignalBus> signalBus,
                              std::shared_ptr<OfflineEarningManager> offlineEarningManager,
                              std::shared_ptr<IOfflineEarningDatabase> offlineEarningDatabase,
                              std::shared_ptr<IHardShopService> hardShopService,
                              std::shared_ptr<ISoundsPoolManager> soundsPoolManager,
                              std::shared_ptr<Contexts> contexts, std::shared_ptr<WindowState> windowState,
                              std::shared_ptr<rx::Scheduler> scheduler);

    int Order() const override { return 2; }
    void Initialize() override;
    void Dispose() override;

    // The window's one exit: claims the earnings of that kind and closes.
    void OnComplete(OfflineEarningType type);
    void OnHardClick();

    bool IsPurchasePending() const { return _isPurchasePending; }

protected:
    void Show() override;
    void Hide() override;

private:
    void OnAdVideo(const SignalAdVideo& signal);
    void OnDebitHardPlace(const SignalDebitHardPlace& signal);
    void OnAppFocus(bool isFocus);
    void SetPurchasePending(bool pending);
    void ListenMultiplier();
    void UnlistenMultiplier();
    // Closes this window, not whatever happens to be on top: at once when it
    // has the focus, otherwise as soon as it is shown again.
    void CloseWindow();

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<OfflineEarningManager> _offlineEarningManager;
    std::shared_ptr<IOfflineEarningDatabase> _offlineEarningDatabase;
    std::shared_ptr<IHardShopService> _hardShopService;
    std::shared_ptr<ISoundsPoolManager> _soundsPoolManager;
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<WindowState> _windowState;
    std::shared_ptr<rx::Scheduler> _scheduler;

    bool _isVideoShowing = false;
    bool _isPurchasePending = false;
    // Shown with an amount not claimed yet.
    bool _isAwaitingClaim = false;
    bool _closeWhenShown = false;
    ecs::EntityHandle<ParameterEntity> _parameter;
    rx::CompositeDisposable _disposable;
    rx::Disposable _focusSubscription;
    rx::Disposable _deferredClose;
};

}  // namespace tindrel
