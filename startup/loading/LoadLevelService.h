#pragma once

#include <memory>

#include "economy/recovery/ICardRecoverySequence.h"
#include "economy/recovery/ILootboxRecoverySequence.h"
#include "economy/recovery/IProgressRecoveryService.h"
#include "foundation/content/cards/ICardSettingsDatabase.h"
#include "foundation/content/cards/ILootboxSettingsDatabase.h"
#include "foundation/interfaces/ILoadLevelService.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/persistence/PlayerPersistence.h"
#include "foundation/persistence/RemoteBackupState.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/profile/RemoteProfile.h"
#include "foundation/remoteconfig/IRemoteConfigsRepository.h"
#include "foundation/remoteconfig/IRemoteConfigsService.h"
#include "foundation/serialization/models/PlayerMigratable.h"
#include "foundation/utils/IHolder.h"
#include "platform/di/Fwd.h"
#include "platform/di/Inject.h"
#include "platform/engine/ISceneManager.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Scheduler.h"
#include "platform/rx/Subject.h"
#include "startup/installers/IBuildSetting.h"
#include "startup/loading/AfterGameLoadServices.h"
#include "startup/loading/LoadingProcessor.h"
#include "startup/loading/LocationStatsHolder.h"

namespace tindrel {

// The one place that knows the order in which the game is entered and left.
// Each call builds a new processor and keeps it as CurrentProcessor. A call
// while the current processor runs is refused: two scene changes at once would
// load and unload the same scenes under each other. A step that gives up, or
// whose work throws, stops the processor; LoadingFailed says so, and the notice
// offers RetryLoading or LoadMenu.
class LoadLevelService final : public ILoadLevelService {
public:
    static constexpr const char* MenuScene = "Menu";
    static constexpr const char* LoadScreenScene = "LoadScreen";
    static constexpr const char* GameScene = "Game";
    static constexpr const char* GameContextName = "GameContext";

    using Deps = di::Inject<engine::ISceneManager, rx::Scheduler, IPlayerMigratableLoader, ITutorialSaveLoader,
                            IPlayerMigratableDaoHolder, RemoteBackupState, IHolder<PlayerMigratable>, di::Container, di::SignalBus, RemoteProfile, PlayerProfile,
                            AfterGameLoadServices, IProgressRecoveryService, ICardRecoverySequence,
                            ILootboxRecoverySequence, LocationStatsHolder, IValtorApiManager, IRemoteConfigsRepository,
                            IRemoteConfigsService, ILootboxSettingsDatabase, ICardSettingsDatabase, IBuildSetting>;
    using Interfaces = di::Types<ILoadLevelService>;

    LoadLevelService(std::shared_ptr<engine::ISceneManager> sceneManager, std::shared_ptr<rx::Scheduler> scheduler,
                     std::shared_ptr<IPlayerMigratableLoader> migratableLoader,
                     std::shared_ptr<ITutorialSaveLoader> tutorialSaveLoader,
                     std::shared_ptr<IPlayerMigratableDaoHolder> playerMigratableDaoHolder,
                     std::shared_ptr<RemoteBackupState> backupState,
                     std::shared_ptr<IHolder<PlayerMigratable>> playerMigratableHolder, di::Container& container,
                     std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<RemoteProfile> remoteProfile,
                     std::shared_ptr<PlayerProfile> profile, std::shared_ptr<AfterGameLoadServices> afterGameLoads,
                     std::shared_ptr<IProgressRecoveryService> progressRecoveryService,
                     std::shared_ptr<ICardRecoverySequence> cardRecoverySequence,
                     std::shared_ptr<ILootboxRecoverySequence> lootboxRecoverySequence,
                     std::shared_ptr<LocationStatsHolder> locationStatsHolder,
                     std::shared_ptr<IValtorApiManager> valtorApiManager,
                     std::shared_ptr<IRemoteConfigsRepository> remoteConfigsRepository,
                     std::shared_ptr<IRemoteConfigsService> remoteConfigsService,
                     std::shared_ptr<ILootboxSettingsDatabase> lootboxSettingsDatabase,
                     std::shared_ptr<ICardSettingsDatabase> cardSettingsDatabase,
                     std::shared_ptr<IBuildSetting> buildSetting);

    // None before the first call; kept after it has finished.
    std::shared_ptr<LoadingProcessor> CurrentProcessor() const { return _currentProcessor; }

    bool LoadGame(bool isRemote) override;
    bool LoadMenu() override;

    // Raised when a step of the current processor gives up.
    const rx::IObservable<LoadingFailure>& LoadingFailed() const { return _loadingFailed; }
    // Runs the failed step again; a step that cannot run twice is mended by the
    // way back to the menu instead. False when no step has failed.
    bool RetryLoading();

private:
    bool RefuseWhileRunning(const char* operation) const;
    std::shared_ptr<LoadingProcessor> NewProcessor();

    std::shared_ptr<engine::ISceneManager> _sceneManager;
    std::shared_ptr<rx::Scheduler> _scheduler;
    std::shared_ptr<IPlayerMigratableLoader> _migratableLoader;
    std::shared_ptr<ITutorialSaveLoader> _tutorialSaveLoader;
    std::shared_ptr<IPlayerMigratableDaoHolder> _playerMigratableDaoHolder;
    std::shared_ptr<RemoteBackupState> _backupState;
    std::shared_ptr<IHolder<PlayerMigratable>> _playerMigratableHolder;
    di::Container* _container;
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<RemoteProfile> _remoteProfile;
    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<AfterGameLoadServices> _afterGameLoads;
    std::shared_ptr<IProgressRecoveryService> _progressRecoveryService;
    std::shared_ptr<ICardRecoverySequence> _cardRecoverySequence;
    std::shared_ptr<ILootboxRecoverySequence> _lootboxRecoverySequence;
    std::shared_ptr<LocationStatsHolder> _locationStatsHolder;
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
    std::shared_ptr<IRemoteConfigsRepository> _remoteConfigsRepository;
    std::shared_ptr<IRemoteConfigsService> _remoteConfigsService;
    std::shared_ptr<ILootboxSettingsDatabase> _lootboxSettingsDatabase;
    std::shared_ptr<ICardSettingsDatabase> _cardSettingsDatabase;
    std::shared_ptr<IBuildSetting> _buildSetting;

    std::shared_ptr<LoadingProcessor> _currentProcessor;
    rx::Disposable _failureSubscription;
    rx::Subject<LoadingFailure> _loadingFailed;
};

}  // namespace tindrel
