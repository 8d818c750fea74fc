#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/currency/ECurrencyType.h"
#include "foundation/interfaces/WindowState.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/records/EParameterType.h"
#include "platform/di/SignalBus.h"
#include "platform/rx/Scheduler.h"
#include "tests/support/core/ScriptedRandom.h"
#include "tests/support/economy/EconomyFakes.h"

namespace tindrel {

class AdditionalHangarsCountService;
class BoxFactory;
class BoxManager;
class BoxUsable;
class BoxesChances;
class BoxesSettings;
class BoxsService;
class Contexts;
class CrossSceneManager;
class CurrenciesService;
class DragResolver;
class GameSettingsDatabase;
class GameplayBonusesDatabase;
class HangarsLevelManager;
class HangarsManager;
class HangarsSettings;
class IncomeManager;
class IncomeSettings;
class ItemsDatabase;
class LevelsDatabase;
class LevelsManager;
class ParameterEntity;
class ProfileManager;
class PurchaseManager;
class ShopDatabase;
class ShopService;
class SpriteUnitsDatabase;
class Unit;
class UnitExperienceDatabase;
class UnitFactory;
class UnitUsable;
class UpgradeManager;

}  // namespace tindrel

namespace tindrel::testing {

class RecordingSignalLog;

// One unit model of the small test table: level n has the id n.
struct TestModel {
    int32_t Level;
    std::string Speed;   // track units per second
    std::string Profit;  // coins per lap
    int64_t SoftPrice;
    int64_t HardPrice;
};

// The default test table: six levels, lap distance 20, so a level-1 unit
// (speed 5) runs a lap in 4 s.
std::vector<TestModel> DefaultModels();

// The board, track, box and shop services on small tables, with recording
// neighbours, a scripted random source and a frame-driven scheduler. Every
// service is made directly, as the game scene's container would make it.
// A test includes the headers of the services it calls.
class EconomyWorld {
public:
    explicit EconomyWorld(std::vector<TestModel> models = DefaultModels(), int32_t minimalHangars = 6,
                          int32_t maximalHangars = 10);
    // A slot's usable holds the profile that holds the slot; the game breaks that
    // ring when it resets the profile, the world when it goes.
    ~EconomyWorld();
    EconomyWorld(const EconomyWorld&) = delete;
    EconomyWorld& operator=(const EconomyWorld&) = delete;

    // The initialize hooks in the game scene's order (levels first).
    // The shop draws its first free-upgrade countdown here; 5 unless a test scripted one.
    void InitializeServices();

    void AddEmptyHangars(int32_t count);
    // A new unit of that level placed in the slot, as if it had been there.
    std::shared_ptr<Unit> PlaceUnit(int32_t level, int32_t slot);
    std::shared_ptr<Unit> UnitAt(int32_t slot) const;
    ParameterEntity& Parameter(EParameterType type);
    mpz_class Balance(ECurrencyType type);
    void Frame(float seconds);

    std::shared_ptr<di::SignalBus> bus = std::make_shared<di::SignalBus>();
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>();
    std::shared_ptr<Contexts> contexts;
    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
    std::shared_ptr<rx::Scheduler> scheduler = std::make_shared<rx::Scheduler>();
    std::shared_ptr<WindowState> windowState = std::make_shared<WindowState>(WindowState{WindowState::GameplayHud});

    std::shared_ptr<ItemsDatabase> items;
    std::shared_ptr<HangarsSettings> hangarsSettings;
    std::shared_ptr<UnitExperienceDatabase> unitExperience;
    std::shared_ptr<LevelsDatabase> levels;
    std::shared_ptr<IncomeSettings> income;
    std::shared_ptr<BoxesSettings> boxesSettings;
    std::shared_ptr<BoxesChances> boxesChances;
    std::shared_ptr<ShopDatabase> shop;
    std::shared_ptr<SpriteUnitsDatabase> sprites;
    std::shared_ptr<GameSettingsDatabase> gameSettings;
    std::shared_ptr<GameplayBonusesDatabase> bonuses;

    std::shared_ptr<RecordingSounds> sounds = std::make_shared<RecordingSounds>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<RecordingAdWrapper> ads = std::make_shared<RecordingAdWrapper>();
    std::shared_ptr<RecordingHardShopService> hardShop = std::make_shared<RecordingHardShopService>();
    std::shared_ptr<FunctionUsableFactory> usables = std::make_shared<FunctionUsableFactory>();

    std::shared_ptr<ProfileManager> profileManager;
    std::shared_ptr<UnitFactory> unitFactory;
    std::shared_ptr<BoxFactory> boxFactory;
    std::shared_ptr<HangarsManager> hangars;
    std::shared_ptr<LevelsManager> levelsManager;
    std::shared_ptr<IncomeManager> incomeManager;
    std::shared_ptr<UpgradeManager> upgradeManager;
    std::shared_ptr<DragResolver> dragResolver;
    std::shared_ptr<BoxManager> boxManager;
    std::shared_ptr<BoxsService> boxsService;
    std::shared_ptr<UnitUsable> unitUsable;
    std::shared_ptr<BoxUsable> boxUsable;
    std::shared_ptr<HangarsLevelManager> hangarsLevelManager;
    std::shared_ptr<AdditionalHangarsCountService> additionalHangars;
    std::shared_ptr<CrossSceneManager> crossScene;
    std::shared_ptr<CurrenciesService> currencies;
    std::shared_ptr<PurchaseManager> purchaseManager;
    std::shared_ptr<ShopService> shopService;
};

// The board signals as short lines.
void RecordBoardSignals(RecordingSignalLog& log);

}  // namespace tindrel::testing
