/*
 * Declares the service behind the move to the next location, reached by other code through
 * ILevelLocationsService and started and stopped through the two lifecycle hooks. It keeps little
 * state of its own: the level and multiplier sit in the shared ICurrentLocationHolder, and the
 * conditions, settings and styles come from the databases and the loader. Initialize must run
 * before the offers work, since it sets the level and makes the subscriptions.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "economy/locations/ICurrentLocationHolder.h"
#include "economy/locations/ILevelLocationsService.h"
#include "economy/locations/ILocationStatsHolder.h"
#include "economy/locations/IResourcesLoader.h"
#include "economy/parameters/ILevelLocationParametersService.h"
#include "economy/recovery/IProgressResetManager.h"
#include "foundation/content/economy/ILevelLocationSettingsDatabase.h"
#include "foundation/content/economy/ILevelLocationsDatabase.h"
#include "foundation/content/settings/IGameSettingsDatabase.h"
#include "foundation/interfaces/IPopUpQueueService.h"
#include "foundation/interfaces/IProfileManager.h"
#include "foundation/profile/PlayerProfile.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

// Keeps the client's location in step with the backend's: offers the move when
// a unit reaches the next location's condition (after every merge and once at
// start) and applies it once the backend has acknowledged it.
//
// One offer is queued at a time; when its window opens the condition is checked
// again, and a board that no longer meets it closes the window.
class LevelLocationsService final : public ILevelLocationsService, public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, PlayerProfile, IPopUpQueueService, IProgressResetManager, IProfileManager,
                            ILevelLocationsDatabase, ILevelLocationParametersService, ILevelLocationSettingsDatabase,
                            ICurrentLocationHolder, ILocationStatsHolder, IGameSettingsDatabase, IResourcesLoader>;

    // The parameters stand in the same order as the types in Deps; a new dependency has to be
    // added to both.
    LevelLocationsService(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<PlayerProfile> profile,
                          std::shared_ptr<IPopUpQueueService> popUpQueueService,
                          std::shared_ptr<IProgressResetManager> progressResetManager,
                          std::shared_ptr<IProfileManager> profileManager,
                          std::shared_ptr<ILevelLocationsDatabase> levelLocationsDatabase,
                          std::shared_ptr<ILevelLocationParametersService> levelLocationParametersService,
                          std::shared_ptr<ILevelLocationSettingsDatabase> levelLocationSettingsDatabase,
                          std::shared_ptr<ICurrentLocationHolder> currentLocationHolder,
                          std::shared_ptr<ILocationStatsHolder> locationStatsHolder,
                          std::shared_ptr<IGameSettingsDatabase> gameSettingsDatabase,
                          std::shared_ptr<IResourcesLoader> resourcesLoader);

    // Compares the best unit with the next location's condition on each call, without caching;
    // false at the last location.
    bool IsCanTransition() override;
    // Applies the move without testing the condition again, so the caller must already have the
    // backend's acknowledgement.
    void ConfirmLevelUpLocation() override;
    // The current location's condition less a game setting, never below 1. During a move it is
    // passed to the progress reset.
    int32_t GetLowerUnitLevel() override;

    void Initialize() override;
    void Dispose() override;

private:
    // Does nothing while an earlier offer is still queued, so a run of merges adds one window.
    void OfferTransition();
    // Hears of every window opening and acts on the confirmation window alone.
    void OnWindowOpen(const std::string& windowType);
    // Reads the level from the holder, so it must be called again after each level change.
    void SetMultiplier();
    // Publishes the current location's settings together with its freshly loaded style, then
    // releases unused assets.
    void SendLocationSetting();

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<IPopUpQueueService> _popUpQueueService;
    std::shared_ptr<IProgressResetManager> _progressResetManager;
    std::shared_ptr<IProfileManager> _profileManager;
    std::shared_ptr<ILevelLocationsDatabase> _levelLocationsDatabase;
    std::shared_ptr<ILevelLocationParametersService> _levelLocationParametersService;
    std::shared_ptr<ILevelLocationSettingsDatabase> _levelLocationSettingsDatabase;
    std::shared_ptr<ICurrentLocationHolder> _currentLocationHolder;
    std::shared_ptr<ILocationStatsHolder> _locationStatsHolder;
    std::shared_ptr<IGameSettingsDatabase> _gameSettingsDatabase;
    std::shared_ptr<IResourcesLoader> _resourcesLoader;
    // Holds the merge and window subscriptions made by Initialize until Dispose.
    rx::CompositeDisposable _disposable;
    // True from the moment an offer is queued until its window opens, not until the player answers
    // it.
    bool _isOfferQueued = false;
};

}  // namespace tindrel
