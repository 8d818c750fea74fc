/*
 * Brings up the game scene in two stages. Initialize starts the save manager, sends the backend
 * requests, announces the profile's hangars and track units, and then waits for an app focus
 * signal. The first such signal sets the active flag in the game context, and from then on each
 * Tick passes the frame time to IncomeManager.
 */
#include "economy/game/GameManager.h"

#include <utility>
#include <vector>

#include "ecs/generated/Contexts.h"
#include "ecs/generated/Game/GameContext.h"
#include "economy/board/HangarsManager.h"
#include "foundation/signals/SignalAppFocus.h"
#include "foundation/signals/SignalTrackUnit.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

GameManager::GameManager(std::shared_ptr<IncomeManager> incomeManager, std::shared_ptr<Contexts> contexts,
                         std::shared_ptr<ITimeProvider> timeProvider, std::shared_ptr<HangarsManager> hangarsManager,
                         std::shared_ptr<IProfileSaveManager> saveManager,
                         std::shared_ptr<IBonusCatService> bonusCatService,
                         std::shared_ptr<IAdditionalHangarsCountService> additionalHangarsCountService,
                         std::shared_ptr<PlayerProfile> profile, std::shared_ptr<IValtorApiManager> valtorApiManager,
                         std::shared_ptr<ISoundsPoolManager> soundsPoolManager,
                         std::shared_ptr<di::SignalBus> signalBus)
    : _incomeManager(std::move(incomeManager)),
      _contexts(std::move(contexts)),
      _timeProvider(std::move(timeProvider)),
      _hangarsManager(std::move(hangarsManager)),
      _saveManager(std::move(saveManager)),
      _bonusCatService(std::move(bonusCatService)),
      _additionalHangarsCountService(std::move(additionalHangarsCountService)),
      _profile(std::move(profile)),
      _valtorApiManager(std::move(valtorApiManager)),
      _soundsPoolManager(std::move(soundsPoolManager)),
      _signalBus(std::move(signalBus)) {}

void GameManager::Initialize() {
    _saveManager->Initialize();
    _valtorApiManager->TaskList();
    _valtorApiManager->SpinRewards();
    _valtorApiManager->Achievements();
    LoadProfileUnits();
    // The handler takes no argument, so any focus signal starts the game, whatever it carries.
    _gameStarted = _signalBus->Subscribe<SignalAppFocus>([this] { OnGameStarted(); });
}

void GameManager::LoadProfileUnits() {
    PlayerProfile& profile = *_profile;
    if (profile.Hangars.empty()) {
        // A profile without hangars gets the minimal number of new ones: an amount of 4 means four
        // calls to Add.
        const int32_t amount = _hangarsManager->GetMinimalAmount(profile);
        for (int32_t i = 0; i < amount; ++i) _hangarsManager->Add(profile);
    } else {
        // A snapshot: announcing may let listeners change the board.
        const std::vector<std::shared_ptr<Hangar>> hangars = profile.Hangars;
        for (const auto& hangar : hangars) _hangarsManager->Add(profile, hangar);
    }
    // Unlike the hangars, this list is read live: the count is checked again on each pass, so
    // changes made by listeners are seen.
    for (int i = 0; i < profile.WorkingUnits.Count(); ++i) {
        const std::shared_ptr<WorkingUnit> working = profile.WorkingUnits[i];
        // Marked before the signal goes out, so listeners already find the unit working. An empty
        // slot skips the mark but is still announced.
        if (working->Unit) working->Unit->IsWorking = true;
        _signalBus->Fire(SignalTrackUnit(working, TrackActionType::Add));
    }
    _additionalHangarsCountService->AdditionalHangarInitialize();
}

void GameManager::OnGameStarted() {
    // Ended first, so that later focus signals do not run the start again.
    _gameStarted.Dispose();
    _bonusCatService->RecalculateParameters();
    // Raised after the recalculation, so no tick adds income before the parameters are up to date.
    _contexts->game().isActive(true);
    _soundsPoolManager->PlayMusic("MainSoundtrack", true);
}

void GameManager::Tick() {
    // Frames before the start pass without any income.
    if (_contexts->game().isActive()) Excecute();
}

void GameManager::Excecute() { _incomeManager->Tick(*_profile, _timeProvider->DeltaTime()); }

void GameManager::Dispose() {
    // Matters when the scene closes before the first focus signal; otherwise OnGameStarted has
    // already ended this subscription.
    _gameStarted.Dispose();
    _saveManager->Dispose();
}

}  // namespace tindrel
