/*
 * Decides when progress is saved. A one-second tick runs two countdowns, one for local saves and
 * one for remote backups; focus changes, skill uses and disposal save as well. All of them end in
 * Save, most through FilterSave, which holds them back until the tutorial is complete.
 */
#include "economy/saving/ProfileSaveManager.h"

#include <utility>

#include "foundation/signals/SignalAppFocus.h"
#include "foundation/signals/SignalUseSkill.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

ProfileSaveManager::ProfileSaveManager(std::shared_ptr<di::SignalBus> signalBus,
                                       std::shared_ptr<ProgressManager> progressManager,
                                       std::shared_ptr<IGameSettingsDatabase> gameSettingsDatabase,
                                       std::shared_ptr<IServerSettingDatabase> serverSettingDatabase,
                                       std::shared_ptr<IRestoreSavesService> restoreSavesService,
                                       std::shared_ptr<ITutorialController> tutorialController,
                                       std::shared_ptr<rx::Scheduler> scheduler)
    : _signalBus(std::move(signalBus)),
      _progressManager(std::move(progressManager)),
      _gameSettingsDatabase(std::move(gameSettingsDatabase)),
      _serverSettingDatabase(std::move(serverSettingDatabase)),
      _restoreSavesService(std::move(restoreSavesService)),
      _tutorialController(std::move(tutorialController)),
      _scheduler(std::move(scheduler)) {}

void ProfileSaveManager::Initialize() {
    // Starts with a fresh container, so a manager that was disposed can be initialized again.
    _disposable = rx::CompositeDisposable();
    _isRunning = true;
    _disposable.Add(_signalBus->Subscribe<SignalAppFocus>([this](const SignalAppFocus& s) { OnFocus(s.IsFocus); }));
    _disposable.Add(_scheduler->Interval(1.0f, [this] { Tick(1); }));
    _saveTime = static_cast<float>(_gameSettingsDatabase->GameSetting().GameSaveFrequency);
    SetSavingSetting(_serverSettingDatabase->Setting().ProgressSaveFrequency);
    // Calls Save directly, so a skill use is saved even while the tutorial is still running.
    _disposable.Add(_signalBus->Subscribe<SignalUseSkill>([this] { Save(false); }));
}

void ProfileSaveManager::Dispose() {
    _disposable.Dispose();
    // Leaving the game scene keeps what was played since the last timed save.
    if (_isRunning) FilterSave(false);
    _isRunning = false;
}

void ProfileSaveManager::Save(bool isRemote) { _progressManager->Save(isRemote); }

void ProfileSaveManager::FilterSave(bool isRemote) {
    if (_tutorialController->IsTutorialComplete()) Save(isRemote);
}

void ProfileSaveManager::MakeBackUp() {
    // A backup needs both the restore service's consent and a completed tutorial.
    if (_restoreSavesService->IsCanBackUp()) FilterSave(true);
}

// Stores the period for later restarts and begins a new countdown at once, dropping what was left
// of the old one.
void ProfileSaveManager::SetSavingSetting(int32_t progressSaveFrequency) {
    _saveBackUpFrequency = progressSaveFrequency;
    _saveBackUpTime = static_cast<float>(progressSaveFrequency);
}

void ProfileSaveManager::OnFocus(bool isFocus) {
    // Both directions save locally; only a return to the game also tries a backup.
    if (isFocus) {
        FilterSave(false);
        MakeBackUp();
        return;
    }
    // The system may end the process in the background without a word.
    FilterSave(false);
}

void ProfileSaveManager::BackUpTick(int64_t delta) {
    _saveBackUpTime -= static_cast<float>(delta);
    if (_saveBackUpTime > 0.0f) return;
    // Restarted before the attempt and whatever its outcome, so a refused backup waits a full
    // period. With a period of 60, the 60th tick reaches 0 and tries; with 0, every tick does.
    _saveBackUpTime = static_cast<float>(_saveBackUpFrequency);
    MakeBackUp();
}

void ProfileSaveManager::Tick(int64_t delta) {
    // Runs first, so when both countdowns end on the same tick the backup is asked for before the
    // local save.
    BackUpTick(delta);
    _saveTime -= static_cast<float>(delta);
    if (_saveTime > 0.0f) return;
    // The period is read from the settings again each time, so a changed value applies from the
    // next countdown on.
    _saveTime = static_cast<float>(_gameSettingsDatabase->GameSetting().GameSaveFrequency);
    FilterSave(false);
}

}  // namespace tindrel
