/*
 * Supplies the shared score bar logic with a view that has two amounts, and hands each amount out
 * through its own observer interface. Code that drives one currency can therefore work with the
 * interface alone, without knowing which bar is on screen.
 */
#pragma once

#include <memory>

#include "platform/di/Inject.h"
#include "ui/framework/screens/AScoreController.h"
#include "ui/framework/screens/IHardCurrencyObserverController.h"
#include "ui/framework/screens/ISoftCurrencyObserverController.h"

namespace tindrel {

// The soft and hard currency bar of the shops, the quests and the wheels.
class ScoreController final : public AScoreController<ScoreView>,
                              public ISoftCurrencyObserverController,
                              public IHardCurrencyObserverController {
public:
    using Interfaces = di::Types<ISoftCurrencyObserverController, IHardCurrencyObserverController>;
    using Deps = di::Inject<ScoreView, di::SignalBus, IAnalyticsWrapper>;

    ScoreController(std::shared_ptr<ScoreView> view, std::shared_ptr<di::SignalBus> signalBus,
                    std::shared_ptr<IAnalyticsWrapper> analytics)
        : AScoreController("ScoreController", std::move(view), std::move(signalBus), std::move(analytics)) {}

    // The reference points into the view, whose const unique_ptr owns the observer for the view's
    // whole life, so it must not be kept longer than the view.
    CurrencyObserverView& GetSoftObserverView() override { return *View->SoftCurrency; }
    CurrencyObserverView& GetHardObserverView() override { return *View->HardCurrency; }
};

}  // namespace tindrel
