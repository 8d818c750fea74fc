/*
 * Declares the object that sets up the game scene and drives its income. Its work is split over
 * three hooks: Initialize prepares the board and waits for focus, Tick does nothing until the game
 * is active, and Dispose ends the wait and the save manager. The private methods are the steps
 * between them.
 */
#pragma once

#include <memory>

#include "economy/board/IAdditionalHangarsCountService.h"
#include "economy/game/IProfileSaveManager.h"
#include "economy/parameters/IBonusCatService.h"
#include "economy/track/IncomeManager.h"
#include "ecs/generated/ContextsFwd.h"
#include "foundation/interfaces/ISoundsPoolManager.h"
#include "foundation/interfaces/ITimeProvider.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/profile/PlayerProfile.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

// A forward declaration is enough here, as the header only names the type in a shared_ptr and in
// Deps; the source file includes the full class to call it.
class HangarsManager;

// Starts the gameplay of the game scene and, once the game has started,
// advances the track every frame.
class GameManager final : public di::IInitializable, public di::ITickable, public di::IDisposeHook {
public:
    using Deps = di::Inject<IncomeManager, Contexts, ITimeProvider, HangarsManager, IProfileSaveManager,
                            IBonusCatService, IAdditionalHangarsCountService, PlayerProfile, IValtorApiManager,
                            ISoundsPoolManager, di::SignalBus>;

    GameManager(std::shared_ptr<IncomeManager> incomeManager, std::shared_ptr<Contexts> contexts,
                std::shared_ptr<ITimeProvider> timeProvider, std::shared_ptr<HangarsManager> hangarsManager,
                std::shared_ptr<IProfileSaveManager> saveManager, std::shared_ptr<IBonusCatService> bonusCatService,
                std::shared_ptr<IAdditionalHangarsCountService> additionalHangarsCountService,
                std::shared_ptr<PlayerProfile> profile, std::shared_ptr<IValtorApiManager> valtorApiManager,
                std::shared_ptr<ISoundsPoolManager> soundsPoolManager, std::shared_ptr<di::SignalBus> signalBus);

    void Initialize() override;
    void Tick() override;
    // Also closes the save manager that Initialize started, so the two calls belong together.
    void Dispose() override;

private:
    // Runs within Initialize, before the focus subscription exists, so the board is in place by
    // the time the game can start.
    void LoadProfileUnits();
    // Runs at most once per Initialize, because it drops its own subscription.
    void OnGameStarted();
    void Excecute();

    std::shared_ptr<IncomeManager> _incomeManager;
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<ITimeProvider> _timeProvider;
    std::shared_ptr<HangarsManager> _hangarsManager;
    std::shared_ptr<IProfileSaveManager> _saveManager;
    std::shared_ptr<IBonusCatService> _bonusCatService;
    std::shared_ptr<IAdditionalHangarsCountService> _additionalHangarsCountService;
    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
    std::shared_ptr<ISoundsPoolManager> _soundsPoolManager;
    std::shared_ptr<di::SignalBus> _signalBus;
    // A single handle rather than a set: it holds the one wait for focus and is disposed by
    // whichever comes first, the start or Dispose.
    rx::Disposable _gameStarted;
};

}  // namespace tindrel
