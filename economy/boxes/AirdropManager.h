/*
 * Declares the timed source of free boxes, which works between two container hooks: Initialize
 * subscribes to the scheduler and Dispose drops the subscription. In between, each tick weighs the
 * tutorial, the player's settings and the profile's queue before a box is requested through
 * IBoxManager.
 */
#pragma once

#include <memory>

#include "economy/boxes/BoxsService.h"
#include "foundation/content/settings/IGameSettingsDatabase.h"
#include "foundation/interfaces/IBoxManager.h"
#include "foundation/interfaces/ITutorialController.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/storage/ISettingsService.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Scheduler.h"

namespace tindrel {

// Every drop interval, a free box when the queue is empty.
class AirdropManager final : public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<IGameSettingsDatabase, ISettingsService, BoxsService, IBoxManager, ITutorialController,
                            PlayerProfile, rx::Scheduler>;

    AirdropManager(std::shared_ptr<IGameSettingsDatabase> gameSettingsDatabase,
                   std::shared_ptr<ISettingsService> settingsService, std::shared_ptr<BoxsService> boxsService,
                   std::shared_ptr<IBoxManager> boxManager, std::shared_ptr<ITutorialController> tutorialController,
                   std::shared_ptr<PlayerProfile> profile, std::shared_ptr<rx::Scheduler> scheduler);

    void Initialize() override;
    void Dispose() override;

    // One tick of the timer. It makes all the checks itself, so a direct call obeys the same
    // conditions.
    void OnAirDrop();

private:
    // Read once, in Initialize: the interval stays fixed for as long as the timer runs.
    std::shared_ptr<IGameSettingsDatabase> _gameSettingsDatabase;
    // Asked again on each tick; a null setting counts as drops switched off.
    std::shared_ptr<ISettingsService> _settingsService;
    std::shared_ptr<BoxsService> _boxsService;
    std::shared_ptr<IBoxManager> _boxManager;
    std::shared_ptr<ITutorialController> _tutorialController;
    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<rx::Scheduler> _scheduler;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
