/*
 * Declares a service that reads the keyboard once per tick and runs debug actions on the shared
 * game objects it is given. The container builds it from the list in Deps, and Tick is the one
 * entry point, since the actions are private. Between ticks its own state is the location number;
 * the rest lives in the injected objects.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/ui/input/Keyboard.h"

namespace tindrel {

// Declarations are enough here because the header only holds shared pointers; a file that binds
// the service includes the full types.
class ILevelLocationSettingsDatabase;
class IAnimationLootboxOpenController;
class IBoxManager;
class HangarsManager;
class PlayerProfile;
class ILoadLevelService;
class IResourcesLoader;

// The keyboard cheats of a debug build's game scene: each key pressed in this
// frame runs its action, in the order of the key table.
class DebugButtonsService final : public di::ITickable {
public:
    using Deps = di::Inject<di::SignalBus, ILevelLocationSettingsDatabase, IAnimationLootboxOpenController, IBoxManager,
                            HangarsManager, PlayerProfile, ILoadLevelService, ui::Keyboard, IResourcesLoader>;

    // The nine parameters stand in the same order as the types in Deps, so a new dependency goes
    // at the same place in both lists.
    DebugButtonsService(std::shared_ptr<di::SignalBus> signalBus,
                        std::shared_ptr<ILevelLocationSettingsDatabase> locationSettingsDatabase,
                        std::shared_ptr<IAnimationLootboxOpenController> animationLootboxOpenController,
                        std::shared_ptr<IBoxManager> boxManager, std::shared_ptr<HangarsManager> hangarsManager,
                        std::shared_ptr<PlayerProfile> profile, std::shared_ptr<ILoadLevelService> loadLevelService,
                        std::shared_ptr<ui::Keyboard> keyboard, std::shared_ptr<IResourcesLoader> resourcesLoader);

    void Tick() override;

    // The location the next press of L shows.
    int32_t LocationId() const { return _locationId; }

private:
    // Left incomplete here, with a table of unknown length, so entries can be added without
    // touching this header.
    struct Cheat;
    static const Cheat Cheats[];

    void AddSimpleBox();
    void AddGoldBox();
    void SwapFirstHangars();
    void ClaimOfflineEarning();
    void ValidateToken(int32_t balance, int32_t membership);
    void OpenSurveyReward();
    void NextLocationSetting();
    void LoadMenu();
    void LootboxAnimationTest(int32_t lootboxId);
    void AutoMergeTest();

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<ILevelLocationSettingsDatabase> _locationSettingsDatabase;
    std::shared_ptr<IAnimationLootboxOpenController> _animationLootboxOpenController;
    std::shared_ptr<IBoxManager> _boxManager;
    std::shared_ptr<HangarsManager> _hangarsManager;
    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<ILoadLevelService> _loadLevelService;
    std::shared_ptr<ui::Keyboard> _keyboard;
    std::shared_ptr<IResourcesLoader> _resourcesLoader;
    // LocationId() gives 1 until an action changes it.
    int32_t _locationId = 1;
};

}  // namespace tindrel
