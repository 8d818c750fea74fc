/*
 * Declares a controller that offers one view through three separate currency interfaces. Code that
 * feeds a currency asks for the matching interface and gets the CurrencyObserverView to link to
 * that currency's entity. The controller takes no part in the amounts themselves; its own work is
 * the button clicks set up in Initialize.
 */
#pragma once

#include <memory>

#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/screens/IHardCurrencyObserverController.h"
#include "ui/framework/screens/IScienceCurrencyObserverController.h"
#include "ui/framework/screens/ISoftCurrencyObserverController.h"
#include "ui/framework/screens/ScoreViews.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel::di {
class SignalBus;
}

namespace tindrel {

// The bar of the cards list: all three currencies, with buttons that open the
// in-app shop at the hard currency or at science.
class AllCurrenciesScoreController final : public UiController<AllCurrenciesScoreView>,
                                           public ISoftCurrencyObserverController,
                                           public IHardCurrencyObserverController,
                                           public IScienceCurrencyObserverController,
                                           public di::IInitializable {
public:
    using Interfaces = di::Types<ISoftCurrencyObserverController, IHardCurrencyObserverController,
                                 IScienceCurrencyObserverController>;
    using Deps = di::Inject<AllCurrenciesScoreView, di::SignalBus, IAnalyticsWrapper>;

    // Throws if the signal bus or the analytics is null, so the click handlers can use both
    // without checking.
    AllCurrenciesScoreController(std::shared_ptr<AllCurrenciesScoreView> view, std::shared_ptr<di::SignalBus> signalBus,
                                 std::shared_ptr<IAnalyticsWrapper> analytics);

    int Order() const override { return 1; }
    void Initialize() override;

    // These three getters dereference the view's pointers unchecked, so the view must have its
    // currency views before anyone asks. The caller gets a reference and no ownership.
    CurrencyObserverView& GetSoftObserverView() override { return *View->SoftCurrency; }
    CurrencyObserverView& GetHardObserverView() override { return *View->HardCurrency; }
    CurrencyObserverView& GetScienceObserverView() override { return *View->ScienceCurrency; }

private:
    // Shared ownership keeps the bus and the analytics alive for as long as the click handlers may
    // use them.
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IAnalyticsWrapper> _analytics;
    // Empty until Initialize fills it with the two button subscriptions.
    rx::CompositeDisposable _clicks;
};

}  // namespace tindrel
