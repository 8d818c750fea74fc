/*
 * Runs a repeating timer that queues one Simple box per tick, provided the tutorial is complete,
 * box drops are switched on and no box is waiting. Initialize starts the timer and Dispose ends
 * it. The timer's callback holds a plain this, so Dispose has to run before the object is
 * destroyed.
 */
#include "economy/boxes/AirdropManager.h"

#include <utility>

namespace tindrel {

AirdropManager::AirdropManager(std::shared_ptr<IGameSettingsDatabase> gameSettingsDatabase,
                               std::shared_ptr<ISettingsService> settingsService,
                               std::shared_ptr<BoxsService> boxsService, std::shared_ptr<IBoxManager> boxManager,
                               std::shared_ptr<ITutorialController> tutorialController,
                               std::shared_ptr<PlayerProfile> profile, std::shared_ptr<rx::Scheduler> scheduler)
    : _gameSettingsDatabase(std::move(gameSettingsDatabase)),
      _settingsService(std::move(settingsService)),
      _boxsService(std::move(boxsService)),
      _boxManager(std::move(boxManager)),
      _tutorialController(std::move(tutorialController)),
      _profile(std::move(profile)),
      _scheduler(std::move(scheduler)) {}

void AirdropManager::Initialize() {
    const auto interval = static_cast<float>(_gameSettingsDatabase->GameSetting().IntervalDropBoxes);
    _disposable.Add(_scheduler->Interval(interval, [this] { OnAirDrop(); }));
}

void AirdropManager::Dispose() { _disposable.Dispose(); }

void AirdropManager::OnAirDrop() {
    if (!_tutorialController->IsTutorialComplete()) return;
    const auto setting = _settingsService->GetSetting();
    if (!setting || !setting->DropBoxes) return;
    // A tick that finds a box still waiting is skipped, not saved up, so a full board does not
    // build a backlog from this source.
    if (!_profile->BoxesQueue.Empty()) return;
    _boxManager->AddBoxQueue(*_profile, BoxType::Simple);
}

}  // namespace tindrel
