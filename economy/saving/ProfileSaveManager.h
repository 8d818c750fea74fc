#pragma once

#include <cstdint>
#include <memory>

#include "economy/account/IRestoreSavesService.h"
#include "economy/game/IProfileSaveManager.h"
#include "foundation/content/settings/IGameSettingsDatabase.h"
#include "foundation/content/settings/IServerSettingDatabase.h"
#include "foundation/interfaces/ITutorialController.h"
#include "foundation/persistence/ProgressManager.h"
#include "platform/di/Fwd.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Scheduler.h"

namespace tindrel {

// Saves the profile locally every game-save interval and backs it up remotely
// every progress-save interval once the tutorial is complete, and saves on the
// way in and out: on regaining focus (locally and remotely), on losing it and
// before the game scene goes (locally, so a kill in the background or a return
// to the menu keeps everything). A used skill saves locally at once.
class ProfileSaveManager final : public IProfileSaveManager {
public:
    using Deps = di::Inject<di::SignalBus, ProgressManager, IGameSettingsDatabase, IServerSettingDatabase,
                            IRestoreSavesService, ITutorialController, rx::Scheduler>;

    ProfileSaveManager(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<ProgressManager> progressManager,
                       std::shared_ptr<IGameSettingsDatabase> gameSettingsDatabase,
                       std::shared_ptr<IServerSettingDatabase> serverSettingDatabase,
                       std::shared_ptr<IRestoreSavesService> restoreSavesService,
                       std::shared_ptr<ITutorialController> tutorialController,
                       std::shared_ptr<rx::Scheduler> scheduler);

    void Initialize() override;
    void Dispose() override;

    void Save(bool isRemote);
    void FilterSave(bool isRemote);
    void MakeBackUp();
    void SetSavingSetting(int32_t progressSaveFrequency);
    void OnFocus(bool isFocus);
    void BackUpTick(int64_t delta);

private:
    void Tick(int64_t delta);

    int32_t _saveBackUpFrequency = 0;
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<ProgressManager> _progressManager;
    std::shared_ptr<IGameSettingsDatabase> _gameSettingsDatabase;
    std::shared_ptr<IServerSettingDatabase> _serverSettingDatabase;
    std::shared_ptr<IRestoreSavesService> _restoreSavesService;
    std::shared_ptr<ITutorialController> _tutorialController;
    std::shared_ptr<rx::Scheduler> _scheduler;
    rx::CompositeDisposable _disposable;
    float _saveBackUpTime = 0.0f;
    float _saveTime = 0.0f;
    bool _isRunning = false;
};

}  // namespace tindrel
