#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "economy/board/AdditionalHangarsCountService.h"
#include "economy/board/DragResolver.h"
#include "economy/board/HangarsLevelManager.h"
#include "economy/board/HangarsManager.h"
#include "economy/board/UpgradeManager.h"
#include "economy/boxes/BoxManager.h"
#include "economy/boxes/BoxUsable.h"
#include "economy/boxes/BoxsService.h"
#include "economy/currencies/CrossSceneManager.h"
#include "economy/currencies/CurrenciesService.h"
#include "economy/items/BoxFactory.h"
#include "economy/items/UnitFactory.h"
#include "economy/levels/LevelsManager.h"
#include "economy/profile/ProfileManager.h"
#include "economy/shop/PurchaseManager.h"
#include "economy/shop/ShopService.h"
#include "economy/track/IncomeManager.h"
#include "economy/track/UnitUsable.h"
#include "ecs/factories/ItemExtensions.h"
#include "ecs/factories/ParameterExtensions.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "foundation/content/ContentLoader.h"
#include "foundation/content/economy/IncomeSettings.h"
#include "foundation/content/economy/LevelsDatabase.h"
#include "foundation/content/settings/GameSettingsDatabase.h"
#include "foundation/content/skills/GameplayBonusesDatabase.h"
#include "foundation/services/SignalAdVideoComplete.h"
#include "foundation/services/SignalWindowOpen.h"
#include "foundation/services/WindowState.h"
#include "foundation/signals/SignalAddExperience.h"
#include "foundation/signals/SignalAppFocus.h"
#include "foundation/signals/SignalBuyProduct.h"
#include "foundation/signals/SignalBuyUnit.h"
#include "foundation/signals/SignalDebitHardPlace.h"
#include "foundation/signals/SignalFreeUpgradeUnit.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "foundation/signals/SignalGetUnit.h"
#include "foundation/signals/SignalHangarAdd.h"
#include "foundation/signals/SignalHangarItemAdd.h"
#include "foundation/signals/SignalHangarItemRemove.h"
#include "foundation/signals/SignalHangarItemRemoved.h"
#include "foundation/signals/SignalHangarRemoved.h"
#include "foundation/signals/SignalHangarUse.h"
#include "foundation/signals/SignalHardBalance.h"
#include "foundation/signals/SignalItemProfit.h"
#include "foundation/signals/SignalLevelUp.h"
#include "foundation/signals/SignalMergeUnit.h"
#include "foundation/signals/SignalNewFastBuyUnit.h"
#include "foundation/signals/SignalNewUnitLevel.h"
#include "foundation/signals/SignalNotificationImage.h"
#include "foundation/signals/SignalScienceBalance.h"
#include "foundation/signals/SignalShopItemsByAds.h"
#include "foundation/signals/SignalTrackIsFull.h"
#include "foundation/signals/SignalTrackUnit.h"
#include "platform/rx/Scheduler.h"
#include "tests/support/core/ScriptedRandom.h"
#include "tests/support/economy/EconomyFakes.h"
#include "tests/support/di/RecordingSignalLog.h"

namespace tindrel::testing {

// One unit model of the small test table: level n has the id n.
struct TestModel {
    int32_t Level;
    std::string Speed;   // track units per second
    std::string Profit;  // coins per lap
    int64_t SoftPrice;
    int64_t HardPrice;
};

inline std::string BigJson(const std::string& value) {
    const auto dot = value.find('.');
    if (dot == std::string::npos) return R"({"bigInt":")" + value + R"(","decimalCount":0})";
    const std::string digits = value.substr(0, dot) + value.substr(dot + 1);
    return R"({"bigInt":")" + digits + R"(","decimalCount":)" + std::to_string(value.size() - dot - 1) + "}";
}

inline std::string ItemsJson(const std::vector<TestModel>& models) {
    std::string rows;
    for (const auto& m : models) {
        if (!rows.empty()) rows += ",";
        const int32_t top = models.back().Level;
        rows += R"({"Name":"Cat)" + std::to_string(m.Level) + R"(","Id":)" + std::to_string(m.Level) +
                R"(,"Level":)" + std::to_string(m.Level) + R"(,"Parameters":{"Speed":{"amount":)" + BigJson(m.Speed) +
                R"(},"Profit":{"amount":)" + BigJson(m.Profit) + R"(}},"Prices":[{"Type":0,"Value":")" +
                std::to_string(m.SoftPrice) + R"("},{"Type":1,"Value":")" + std::to_string(m.HardPrice) +
                R"("}],"UpgradeLevel":)" + std::to_string(m.Level < top ? m.Level + 1 : m.Level) + "}";
    }
    return R"({"_array":[)" + rows + "]}";
}

// The default test table: six levels, lap distance 20, so a level-1 unit
// (speed 5) runs a lap in 4 s.
inline std::vector<TestModel> DefaultModels() {
    return {{1, "5", "10", 1000, 2}, {2, "10", "25", 2000, 4}, {3, "10", "60", 4000, 8},
            {4, "20", "150", 8000, 16}, {5, "20", "400", 16000, 32}, {6, "40", "1000", 32000, 64}};
}

// The board, track, box and shop services on small tables, with recording
// neighbours, a scripted random source and a frame-driven scheduler. Every
// service is made directly, as the game scene's container would make it.
class EconomyWorld {
public:
    explicit EconomyWorld(std::vector<TestModel> models = DefaultModels(), int32_t minimalHangars = 6,
                          int32_t maximalHangars = 10) {
        DeclareSignals();
        contexts = std::make_shared<Contexts>();
        for (int type = 0; type <= 7; ++type) {
            const auto t = static_cast<EParameterType>(type);
            ParameterExtensions::CreateParameter(contexts->parameter(), t, BigDecimal(0), BigDecimal(1));
        }
        profile->Level = 1;
        profile->MaxUnitLevel = 1;

        items = ContentLoader::Read<ItemsDatabase>(ItemsJson(models));
        hangarsSettings = ContentLoader::Read<HangarsSettings>(
            R"({"Level":[{"Level":1,"MinimalAmount":)" + std::to_string(minimalHangars) +
            R"(,"MaximalAmount":)" + std::to_string(maximalHangars) + R"(},{"Level":2,"MinimalAmount":)" +
            std::to_string(minimalHangars + 2) + R"(,"MaximalAmount":)" + std::to_string(maximalHangars) + "}]}");
        unitExperience = ContentLoader::Read<UnitExperienceDatabase>(
            R"({"_unitExperiences":[{"Level":1,"Experience":20},{"Level":2,"Experience":50},{"Level":3,"Experience":120},{"Level":4,"Experience":300},{"Level":5,"Experience":700}]})");
        levels = ContentLoader::Read<LevelsDatabase>(
            R"({"_levelsModel":[{"Experience":0,"Level":1},{"Experience":100,"Level":2},{"Experience":250,"Level":3},{"Experience":500,"Level":4}]})");
        income = ContentLoader::Read<IncomeSettings>(
            R"({"_maxPlaces":4,"_lapDistance":20,"_levels":[{"Level":1,"Place":2},{"Level":2,"Place":1},{"Level":3,"Place":1}]})");
        boxesSettings = ContentLoader::Read<BoxesSettings>(
            R"({"Boxes":[{"MaxLevelUnit":1,"DropBox":1},{"MaxLevelUnit":2,"DropBox":1},{"MaxLevelUnit":3,"DropBox":1},{"MaxLevelUnit":4,"DropBox":2},{"MaxLevelUnit":5,"DropBox":2},{"MaxLevelUnit":6,"DropBox":3}]})");
        boxesChances = ContentLoader::Read<BoxesChances>(
            R"({"Boxes":[{"Type":0,"LowBoxChance":0.8,"HighBoxChance":0.2,"LowBoxLevel":0,"HighBoxLevel":1},{"Type":1,"LowBoxChance":1,"HighBoxChance":0,"LowBoxLevel":0,"HighBoxLevel":0}]})");
        shop = ContentLoader::Read<ShopDatabase>(
            R"({"_shopItems":[{"Name":"Cat1","ItemStatuses":[{"Name":"Cat1","Type":6}]},{"Name":"Cat2","ItemStatuses":[{"Name":"Cat1","Type":3},{"Name":"Cat1","Type":6}]},{"Name":"Cat3","ItemStatuses":[{"Name":"Cat2","Type":3},{"Name":"Cat2","Type":6}]},{"Name":"Cat4","ItemStatuses":[{"Name":"Cat2","Type":6}]}]})");
        sprites = ContentLoader::Read<SpriteUnitsDatabase>(
            R"({"Sprites":[{"Level":1,"Sprite":"unit_1"},{"Level":2,"Sprite":"unit_2"},{"Level":3,"Sprite":"unit_3"}]})");
        gameSettings = ContentLoader::Read<GameSettingsDatabase>(
            R"({"setting":{"IntervalDropBoxes":30,"DelayBeforeFirstOpeningBoxes":5,"ShiftAutoOpeningBoxes":0.5}})");
        bonuses = ContentLoader::Read<GameplayBonusesDatabase>(
            R"({"bonuses":{"UnitFreeUpgradeBonus":{"MinimalCooldownAmount":3,"MaximalCooldownAmount":6},"ShopFreeBonus":{"Cooldown":60}}})");

        profileManager = std::make_shared<ProfileManager>(profile);
        unitFactory = std::make_shared<UnitFactory>(items, contexts);
        boxFactory = std::make_shared<BoxFactory>();
        hangars = std::make_shared<HangarsManager>(hangarsSettings, bus, usables);
        levelsManager = std::make_shared<LevelsManager>(profile, levels, bus);
        incomeManager = std::make_shared<IncomeManager>(income, levelsManager, contexts, bus, random);
        upgradeManager = std::make_shared<UpgradeManager>(items, profileManager, unitFactory);
        dragResolver =
            std::make_shared<DragResolver>(profileManager, hangars, upgradeManager, unitExperience, bus, profile);
        boxManager = std::make_shared<BoxManager>(boxFactory, boxesSettings, boxesChances, random);
        boxsService = std::make_shared<BoxsService>(profile, profileManager, hangars, boxManager, gameSettings,
                                                    windowState, unitFactory, bus, scheduler);
        unitUsable = std::make_shared<UnitUsable>(incomeManager, profile, sounds);
        boxUsable = std::make_shared<BoxUsable>(boxsService);
        usables->Make = [this](const std::shared_ptr<GameItem>& item) -> std::shared_ptr<IUsable> {
            if (item->Type() == ItemType::Unit) return unitUsable;
            return boxUsable;
        };
        hangarsLevelManager = std::make_shared<HangarsLevelManager>(bus, profile, hangars);
        additionalHangars = std::make_shared<AdditionalHangarsCountService>(bus, contexts, hangars, profile);
        crossScene = std::make_shared<CrossSceneManager>(bus);
        ItemExtensions::CreateCurrency(contexts->item(), ECurrencyType::Soft, 0);
        ItemExtensions::CreateCurrency(contexts->item(), ECurrencyType::Hard, 0);
        ItemExtensions::CreateCurrency(contexts->item(), ECurrencyType::Science, 0);
        currencies = std::make_shared<CurrenciesService>(profile, crossScene, bus, contexts);
        purchaseManager = std::make_shared<PurchaseManager>(currencies, items, contexts);
        shopService = std::make_shared<ShopService>(purchaseManager, items, profile, shop, hangars, bus, sprites,
                                                    bonuses, analytics, unitFactory, sounds, profileManager,
                                                    boxManager, hardShop, ads, random, scheduler);
    }

    // The initialize hooks in the game scene's order (levels first).
    // A slot's usable holds the profile that holds the slot; the game breaks that
    // ring when it resets the profile, the world when it goes.
    ~EconomyWorld() {
        for (auto* service : std::initializer_list<di::IDisposeHook*>{shopService.get(), boxsService.get(),
                                                                     additionalHangars.get(),
                                                                     hangarsLevelManager.get()}) {
            service->Dispose();
        }
        profile->ResetPlayerProfile();
    }
    EconomyWorld(const EconomyWorld&) = delete;
    EconomyWorld& operator=(const EconomyWorld&) = delete;

    // The shop draws its first free-upgrade countdown here; 5 unless a test scripted one.
    void InitializeServices() {
        if (random->RemainingInts() == 0) random->Ints({5});
        levelsManager->Initialize();
        incomeManager->Initialize();
        hangarsLevelManager->Initialize();
        additionalHangars->Initialize();
        boxsService->Initialize();
        shopService->Initialize();
    }

    void AddEmptyHangars(int32_t count) {
        for (int32_t i = 0; i < count; ++i) profile->Hangars.push_back(std::make_shared<Hangar>());
    }

    // A new unit of that level placed in the slot, as if it had been there.
    std::shared_ptr<Unit> PlaceUnit(int32_t level, int32_t slot) {
        auto unit = unitFactory->Create(level);
        profileManager->AddItem(*profile, unit);
        profile->Hangars[static_cast<size_t>(slot)]->SetItem(unit, usables->Create(unit));
        profile->Hangars[static_cast<size_t>(slot)]->IsBusy = true;
        return unit;
    }

    std::shared_ptr<Unit> UnitAt(int32_t slot) const {
        return std::dynamic_pointer_cast<Unit>(profile->Hangars[static_cast<size_t>(slot)]->GetItem());
    }

    ParameterEntity& Parameter(EParameterType type) {
        return *ContextsExtensions::GetEntityWithType(contexts->parameter(), type);
    }

    mpz_class Balance(ECurrencyType type) {
        for (const auto& currency : currencies->GetCurrencies()) {
            if (currency.Type == type) return currency.Value;
        }
        return -1;
    }

    void Frame(float seconds) { scheduler->Update(seconds, seconds); }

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

private:
    template <class... T>
    void Declare() {
        (bus->DeclareSignal<T>(), ...);
    }

    void DeclareSignals() {
        Declare<SignalAddExperience, SignalAppFocus, SignalBuyProduct, SignalBuyUnit, SignalDebitHardPlace,
                SignalFreeUpgradeUnit, SignalGameplayNotification, SignalGetUnit, SignalHangarAdd, SignalHangarItemAdd,
                SignalHangarItemRemove, SignalHangarItemRemoved, SignalHangarRemoved, SignalHangarUse,
                SignalHardBalance, SignalItemProfit, SignalLevelUp, SignalMergeUnit, SignalNewFastBuyUnit,
                SignalNewUnitLevel, SignalNotificationImage, SignalScienceBalance, SignalShopItemsByAds,
                SignalTrackIsFull, SignalTrackUnit, SignalWindowOpen, SignalAdVideoComplete>();
    }
};

// The board signals as short lines.
inline void RecordBoardSignals(RecordingSignalLog& log) {
    log.Record<SignalAddExperience>("SignalAddExperience",
                                    [](const SignalAddExperience& s) { return std::to_string(s.Experience); })
        .Record<SignalGetUnit>("SignalGetUnit", [](const SignalGetUnit& s) { return std::to_string(s.Level); })
        .Record<SignalHangarItemAdd>("SignalHangarItemAdd",
                                     [](const SignalHangarItemAdd& s) {
                                         static const char* types[] = {"Add", "Merge", "Swap"};
                                         return std::string(types[static_cast<int>(s.Type)]) + "," +
                                                std::to_string(s.HangarIndex);
                                     })
        .Record<SignalHangarItemRemove>("SignalHangarItemRemove",
                                        [](const SignalHangarItemRemove& s) { return std::to_string(s.HangarIndex); })
        .Record<SignalHangarItemRemoved>("SignalHangarItemRemoved")
        .Record<SignalHangarAdd>("SignalHangarAdd")
        .Record<SignalHangarRemoved>("SignalHangarRemoved",
                                     [](const SignalHangarRemoved& s) { return std::to_string(s.Index); })
        .Record<SignalWindowOpen>("SignalWindowOpen", [](const SignalWindowOpen& s) { return s.WindowType; })
        .Record<SignalNewUnitLevel>("SignalNewUnitLevel",
                                    [](const SignalNewUnitLevel& s) { return std::to_string(s.Item->Model->Level); })
        .Record<SignalLevelUp>("SignalLevelUp",
                               [](const SignalLevelUp& s) { return std::to_string(s.PreviousLevel); })
        .Record<SignalMergeUnit>("SignalMergeUnit");
}

}  // namespace tindrel::testing
