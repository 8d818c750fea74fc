#pragma once

#include <memory>
#include <vector>

#include "foundation/content/settings/IGameSettingsDatabase.h"
#include "foundation/interfaces/IBoxManager.h"
#include "foundation/interfaces/IItemFactories.h"
#include "foundation/interfaces/IProfileManager.h"
#include "foundation/interfaces/WindowState.h"
#include "foundation/items/Box.h"
#include "foundation/profile/PlayerProfile.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Scheduler.h"

namespace tindrel {

class HangarsManager;

// Moves queued boxes into free slots, opens boxes, and opens every box on the
// board now and then while the gameplay screen is on top.
class BoxsService final : public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<PlayerProfile, IProfileManager, HangarsManager, IBoxManager, IGameSettingsDatabase,
                            WindowState, IUnitFactory, di::SignalBus, rx::Scheduler>;

    BoxsService(std::shared_ptr<PlayerProfile> profile, std::shared_ptr<IProfileManager> profileManager,
                std::shared_ptr<HangarsManager> hangarsManager, std::shared_ptr<IBoxManager> boxManager,
                std::shared_ptr<IGameSettingsDatabase> gameSettingsDatabase, std::shared_ptr<WindowState> windowState,
                std::shared_ptr<IUnitFactory> unitFactory, std::shared_ptr<di::SignalBus> signalBus,
                std::shared_ptr<rx::Scheduler> scheduler);

    void Initialize() override;
    void Dispose() override;

    void SpawnBoxs(PlayerProfile& profile);
    // Opens the box into its unit in the same slot. A box whose model is unknown,
    // or that stands in no slot, is left where it is.
    void UseBox(const std::shared_ptr<Box>& box);
    void OpenAllBoxes();

private:
    void FirstOpenBox();
    void ActivateAutoOpeningBox();

    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<IProfileManager> _profileManager;
    std::shared_ptr<HangarsManager> _hangarsManager;
    std::shared_ptr<IBoxManager> _boxManager;
    std::shared_ptr<IGameSettingsDatabase> _gameSettingsDatabase;
    std::shared_ptr<WindowState> _windowState;
    std::shared_ptr<IUnitFactory> _unitFactory;
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<rx::Scheduler> _scheduler;
    rx::CompositeDisposable _disposable;
    rx::Disposable _startOpenBoxDisposable;
    rx::Disposable _shiftOpenBoxDisposable;
    std::vector<int32_t> _openingSlots;
};

}  // namespace tindrel
