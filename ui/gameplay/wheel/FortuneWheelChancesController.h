/*
 * Declares the controller that fills the odds window's rows and closes the window on request. Fill
 * does the work for one spin type, and the static Odds can be used without an object.
 */
#pragma once

#include <memory>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/windows/UiController.h"
#include "ui/gameplay/wheel/FortunesWheelViews.h"
#include "webapi/records/WebApiEnums.h"

namespace tindrel {

// Declarations are enough here, as the class only holds these through shared_ptr; the source file
// includes the definitions.
class IIconsDatabase;
class ILocalizationProvider;
class SpinRewardsDatabase;

// The odds of each reward of the wheel on show; it follows the wheel's switch.
class FortuneWheelChancesController final : public UiController<FortuneWheelChancesView>,
                                            public di::IInitializable,
                                            public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<FortuneWheelChancesView, di::SignalBus, IIconsDatabase, SpinRewardsDatabase,
                            ILocalizationProvider>;

    FortuneWheelChancesController(std::shared_ptr<FortuneWheelChancesView> view,
                                  std::shared_ptr<di::SignalBus> signalBus,
                                  std::shared_ptr<IIconsDatabase> iconsDatabase,
                                  std::shared_ptr<SpinRewardsDatabase> spinRewardsDatabase,
                                  std::shared_ptr<ILocalizationProvider> localizationProvider);

    int Order() const override { return 2; }
    void Initialize() override;
    void Dispose() override;

    // The odds argument of one reward: its chance in percent, to two decimals.
    static double Odds(float chance);

private:
    // Rewrites the rows from the first one on for the given type. Initialize catches what it
    // throws on the first fill.
    void Fill(ESpinType type);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IIconsDatabase> _iconsDatabase;
    std::shared_ptr<SpinRewardsDatabase> _spinRewardsDatabase;
    std::shared_ptr<ILocalizationProvider> _localizationProvider;
    // Holds the signal and click subscriptions, whose callbacks use this object, until Dispose.
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
