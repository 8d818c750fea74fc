/*
 * Declares the pop-up controller whose steps run at different times: on taps, on a timer and on a
 * bus signal. Two kinds of subscription are kept apart for that reason. Those made in Initialize
 * last until Dispose, while the exit timer is replaced on each tap on Next.
 */
#pragma once

#include <memory>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/locations/LevelLocationViews.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel::rx {
class Scheduler;
}

namespace tindrel {

// Only named here, since the header holds them through shared_ptr; the .cpp includes the full
// types for its calls.
class ICurrentLocationHolder;
class ILevelLocationSettingsDatabase;
class ILevelLocationsService;
class IValtorApiManager;

// Offers the move to the next location: Next plays the exit and asks the
// backend; its acknowledgement closes the pop-up and makes the move.
class LevelLocationConfirmController final : public UiController<LevelLocationConfirmView>,
                                             public di::IInitializable,
                                             public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<LevelLocationConfirmView, di::SignalBus, IValtorApiManager, ILevelLocationsService,
                            ILevelLocationSettingsDatabase, ICurrentLocationHolder, rx::Scheduler>;

    // The parameter order repeats that of Deps, so a new dependency has to be added in both
    // places.
    LevelLocationConfirmController(std::shared_ptr<LevelLocationConfirmView> view,
                                   std::shared_ptr<di::SignalBus> signalBus,
                                   std::shared_ptr<IValtorApiManager> valtorApiManager,
                                   std::shared_ptr<ILevelLocationsService> levelLocationsService,
                                   std::shared_ptr<ILevelLocationSettingsDatabase> levelLocationSettingsDatabase,
                                   std::shared_ptr<ICurrentLocationHolder> currentLocationHolder,
                                   std::shared_ptr<rx::Scheduler> scheduler);

    int Order() const override { return 1; }
    void Initialize() override;
    void Dispose() override;

    // Only starts the exit clip and its timer; the backend is not called until
    // OnExitAnimationFinished.
    void OnNextClick();
    void OnExitAnimationFinished();
    void OnShareClick();
    // The last step of the move, reached through SignalAdventureMapLevelUp rather than from the
    // other handlers.
    void OnNextLocation();

protected:
    // Fills in the current location's picture before the view is shown, so it is refreshed at each
    // showing.
    void Show() override;

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
    std::shared_ptr<ILevelLocationsService> _levelLocationsService;
    std::shared_ptr<ILevelLocationSettingsDatabase> _levelLocationSettingsDatabase;
    std::shared_ptr<ICurrentLocationHolder> _currentLocationHolder;
    std::shared_ptr<rx::Scheduler> _scheduler;
    // Holds the two button clicks and the level-up subscription, all made in Initialize and
    // released together.
    rx::CompositeDisposable _disposable;
    // The pending wait for the exit animation; one at most.
    rx::Disposable _timerDisposable;
};

}  // namespace tindrel
