/*
 * Builds the step lists for entering the game and for going back to the menu, and runs one of them
 * at a time. LoadGame and LoadMenu follow the same path: refuse while a processor runs, take a
 * fresh one from NewProcessor, add the steps in order, then start it. The steps get the service's
 * shared objects, and some pass data on through them, as the profile steps do through
 * _playerMigratableHolder. Failures of the current processor are forwarded to _loadingFailed, and
 * RetryLoading then either resumes the failed step or falls back to LoadMenu.
 */
#include "startup/loading/LoadLevelService.h"

#include <utility>

#include "platform/core/Log.h"
#include "startup/loading/CardProgressRecoveryProcess.h"
#include "startup/loading/DisposeAfterGameLoadServicesProcess.h"
#include "startup/loading/GameActiveFocusProcess.h"
#include "startup/loading/InitializeAfterGameLoadServicesProcess.h"
#include "startup/loading/LootboxProgressRecoveryProcess.h"
#include "startup/loading/ProgressRecoveryProcess.h"
#include "startup/loading/ResetBootstrapProcess.h"
#include "startup/loading/LoadingApplicationSettingProcess.h"
#include "startup/loading/LoadingLocationSettingsProcess.h"
#include "startup/loading/LoadingMembershipAmountProcess.h"
#include "startup/loading/LoadingOffersAndActiveBonusesProcess.h"
#include "startup/loading/LoadingPlayerProfileProcess.h"
#include "startup/loading/LoadingTutorialSaveProcess.h"
#include "startup/loading/RunContextProcess.h"
#include "startup/loading/SceneLoadingProcess.h"
#include "startup/loading/SceneUnloadProcess.h"
#include "startup/loading/SetActiveSceneProcess.h"
#include "startup/loading/SetPlayerProfileProcess.h"
#include "startup/loading/WaitingFrameProcess.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "LoadLevelService";

}  // namespace

// The parameters stand in the same order as the types in Deps, so a new dependency goes at the
// same place in both lists. The container comes by reference and is kept as a plain pointer, so it
// must outlive this service.
LoadLevelService::LoadLevelService(
    std::shared_ptr<engine::ISceneManager> sceneManager, std::shared_ptr<rx::Scheduler> scheduler,
    std::shared_ptr<IPlayerMigratableLoader> migratableLoader, std::shared_ptr<ITutorialSaveLoader> tutorialSaveLoader,
    std::shared_ptr<IPlayerMigratableDaoHolder> playerMigratableDaoHolder, std::shared_ptr<RemoteBackupState> backupState,
    std::shared_ptr<IHolder<PlayerMigratable>> playerMigratableHolder, di::Container& container,
    std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<RemoteProfile> remoteProfile,
    std::shared_ptr<PlayerProfile> profile, std::shared_ptr<AfterGameLoadServices> afterGameLoads,
    std::shared_ptr<IProgressRecoveryService> progressRecoveryService,
    std::shared_ptr<ICardRecoverySequence> cardRecoverySequence,
    std::shared_ptr<ILootboxRecoverySequence> lootboxRecoverySequence,
    std::shared_ptr<LocationStatsHolder> locationStatsHolder, std::shared_ptr<IValtorApiManager> valtorApiManager,
    std::shared_ptr<IRemoteConfigsRepository> remoteConfigsRepository,
    std::shared_ptr<IRemoteConfigsService> remoteConfigsService,
    std::shared_ptr<ILootboxSettingsDatabase> lootboxSettingsDatabase,
    std::shared_ptr<ICardSettingsDatabase> cardSettingsDatabase, std::shared_ptr<IBuildSetting> buildSetting)
    : _sceneManager(std::move(sceneManager)),
      _scheduler(std::move(scheduler)),
      _migratableLoader(std::move(migratableLoader)),
      _tutorialSaveLoader(std::move(tutorialSaveLoader)),
      _playerMigratableDaoHolder(std::move(playerMigratableDaoHolder)),
      _backupState(std::move(backupState)),
      _playerMigratableHolder(std::move(playerMigratableHolder)),
      _container(&container),
      _signalBus(std::move(signalBus)),
      _remoteProfile(std::move(remoteProfile)),
      _profile(std::move(profile)),
      _afterGameLoads(std::move(afterGameLoads)),
      _progressRecoveryService(std::move(progressRecoveryService)),
      _cardRecoverySequence(std::move(cardRecoverySequence)),
      _lootboxRecoverySequence(std::move(lootboxRecoverySequence)),
      _locationStatsHolder(std::move(locationStatsHolder)),
      _valtorApiManager(std::move(valtorApiManager)),
      _remoteConfigsRepository(std::move(remoteConfigsRepository)),
      _remoteConfigsService(std::move(remoteConfigsService)),
      _lootboxSettingsDatabase(std::move(lootboxSettingsDatabase)),
      _cardSettingsDatabase(std::move(cardSettingsDatabase)),
      _buildSetting(std::move(buildSetting)) {}

// True means the caller must give up and leave the current processor alone. Having no processor
// yet, or one that has stopped running, counts as free.
bool LoadLevelService::RefuseWhileRunning(const char* operation) const {
    if (!_currentProcessor || !_currentProcessor->IsRunning()) return false;
    // The log names both sides, for instance "LoadMenu refused: a scene change is running
    // (SceneLoadingProcess)".
    core::Log::Warning(Tag, std::string(operation) + " refused: a scene change is running (" +
                                _currentProcessor->CurrentProcessClassName() + ")");
    return true;
}

// Replaces the current processor, so callers must have passed RefuseWhileRunning first. The new
// one is returned empty and not started.
std::shared_ptr<LoadingProcessor> LoadLevelService::NewProcessor() {
    // Dropped before the old processor is replaced, so that only the current one can raise
    // LoadingFailed.
    _failureSubscription.Dispose();
    _currentProcessor = std::make_shared<LoadingProcessor>();
    // Listeners subscribe once to _loadingFailed, which lives as long as the service, and so keep
    // hearing failures when the processor changes.
    _failureSubscription =
        _currentProcessor->Failed().Subscribe([this](const LoadingFailure& failure) { _loadingFailed.OnNext(failure); });
    return _currentProcessor;
}

// The result tells whether the load was started, not whether it succeeded; a step that fails later
// is reported through LoadingFailed. isRemote reaches only the profile and tutorial save steps.
bool LoadLevelService::LoadGame(bool isRemote) {
    if (RefuseWhileRunning("LoadGame")) return false;
    auto processor = NewProcessor();
    using engine::LoadSceneMode;
    // The load screen comes first and the game scene is added beside it, so the screen stays up
    // until its unload near the end. The profile is loaded into the holder before
    // SetPlayerProfileProcess takes it from there, and the recovery steps follow that. The
    // after-load services are initialized before the game context runs, and the focus signal goes
    // last, one frame after the load screen is unloaded.
    processor->AddProcess(std::make_shared<SceneLoadingProcess>(_sceneManager, LoadScreenScene, LoadSceneMode::Single))
        .AddProcess(std::make_shared<SceneLoadingProcess>(_sceneManager, GameScene, LoadSceneMode::Additive))
        .AddProcess(std::make_shared<LoadingPlayerProfileProcess>(
            _migratableLoader, isRemote, _playerMigratableDaoHolder, _playerMigratableHolder, _backupState))
        .AddProcess(std::make_shared<LoadingTutorialSaveProcess>(_tutorialSaveLoader, isRemote))
        .AddProcess(std::make_shared<LoadingLocationSettingsProcess>(_signalBus, _locationStatsHolder,
                                                                     _valtorApiManager, _scheduler))
        .AddProcess(std::make_shared<LoadingApplicationSettingProcess>(
            _signalBus, _valtorApiManager, _remoteConfigsRepository, _remoteConfigsService, _lootboxSettingsDatabase,
            _cardSettingsDatabase, _buildSetting, _scheduler))
        .AddProcess(std::make_shared<LoadingMembershipAmountProcess>(_signalBus, _valtorApiManager, _scheduler))
        .AddProcess(
            std::make_shared<LoadingOffersAndActiveBonusesProcess>(_signalBus, _remoteProfile, _valtorApiManager, _scheduler))
        .AddProcess(std::make_shared<SetPlayerProfileProcess>(_playerMigratableHolder, _profile))
        .AddProcess(std::make_shared<ProgressRecoveryProcess>(_progressRecoveryService))
        .AddProcess(std::make_shared<CardProgressRecoveryProcess>(_cardRecoverySequence))
        .AddProcess(std::make_shared<LootboxProgressRecoveryProcess>(_lootboxRecoverySequence))
        .AddProcess(std::make_shared<InitializeAfterGameLoadServicesProcess>(_afterGameLoads))
        .AddProcess(std::make_shared<SetActiveSceneProcess>(_sceneManager, GameScene))
        .AddProcess(std::make_shared<WaitingFrameProcess>(_scheduler, 1))
        .AddProcess(std::make_shared<RunContextProcess>(_sceneManager, GameContextName))
        .AddProcess(std::make_shared<SceneUnloadProcess>(_sceneManager, LoadScreenScene))
        .AddProcess(std::make_shared<WaitingFrameProcess>(_scheduler, 1))
        .AddProcess(std::make_shared<GameActiveFocusProcess>(_signalBus));
    // Started only once the list is complete: a step may finish before its Do returns, and the
    // overall progress is a mean over the steps added.
    processor->DoProcess();
    return true;
}

// Serves both as the normal way out of the game and as the fallback of RetryLoading. As with
// LoadGame, true means only that the change was started.
bool LoadLevelService::LoadMenu() {
    if (RefuseWhileRunning("LoadMenu")) return false;
    auto processor = NewProcessor();
    // The game scene goes first, then the world is emptied and the after-load
    // services disposed, and only then does the menu load: its start-up flow
    // begins when its scene has loaded and must find a clean project.
    processor->AddProcess(std::make_shared<SceneUnloadProcess>(_sceneManager, GameScene))
        .AddProcess(std::make_shared<ResetBootstrapProcess>(*_container))
        .AddProcess(std::make_shared<DisposeAfterGameLoadServicesProcess>(_afterGameLoads))
        .AddProcess(std::make_shared<SceneLoadingProcess>(_sceneManager, MenuScene, engine::LoadSceneMode::Single));
    processor->DoProcess();
    return true;
}

bool LoadLevelService::RetryLoading() {
    // A processor that is running, finished or not started has nothing to retry and is left as it
    // is.
    if (!_currentProcessor || _currentProcessor->CurrentState() != LoadingProcessor::State::Failed) return false;
    // On success the same processor goes on from the failed step, so the finished steps before it
    // are not repeated and the failure subscription stays in place.
    if (_currentProcessor->RetryFailed()) return true;
    core::Log::Warning(Tag, _currentProcessor->CurrentProcessClassName() + " cannot run again; back to the menu");
    // LoadMenu puts a new processor in place of the failed one, so the rest of the failed list is
    // dropped. Its result is passed on: true here can mean that the way to the menu was started,
    // not that the step was retried.
    return LoadMenu();
}

}  // namespace tindrel
