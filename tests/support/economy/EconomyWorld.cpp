/*
 * Builds a small working economy for tests: real managers and services, wired by hand around one
 * shared profile, signal bus, set of contexts and scheduler. The constructor writes short JSON
 * databases, reads them through ContentLoader and then creates the services in dependency order,
 * without calling Initialize on them. InitializeServices does that as a separate step, so a test
 * can first change the profile or script random results. Board slots must exist before PlaceUnit
 * or UnitAt touches them, and AddEmptyHangars adds them. Time for scheduled work is moved on with
 * Frame, and the destructor disposes services before it resets the profile.
 */
#include "tests/support/economy/EconomyWorld.h"

#include <initializer_list>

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
#include "foundation/items/Hangar.h"
#include "foundation/items/Unit.h"
#include "foundation/signals/SignalAdVideoComplete.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/signals/SignalAddExperience.h"
#include "foundation/signals/SignalAppFocus.h"
#include "foundation/signals/SignalBuyProduct.h"
#include "foundation/signals/SignalBuyProductFailed.h"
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
#include "tests/support/di/RecordingSignalLog.h"

namespace tindrel::testing {

namespace {

// Writes a decimal text as its digits without the dot plus the number of digits after it. "2.5"
// becomes bigInt "25" with decimalCount 1 (size 3, dot at 1, 3 - 1 - 1 = 1); "10" has no dot and
// keeps decimalCount 0. Working on the text avoids any floating-point rounding.
std::string BigJson(const std::string& value) {
    const auto dot = value.find('.');
    if (dot == std::string::npos) return R"({"bigInt":")" + value + R"(","decimalCount":0})";
    const std::string digits = value.substr(0, dot) + value.substr(dot + 1);
    return R"({"bigInt":")" + digits + R"(","decimalCount":)" + std::to_string(value.size() - dot - 1) + "}";
}

// Makes one row per model, named "Cat" plus its level; the shop rows in the constructor refer to
// items by these names. An empty list gives an empty array, since back() is read only inside the
// loop.
std::string ItemsJson(const std::vector<TestModel>& models) {
    std::string rows;
    for (const auto& m : models) {
        if (!rows.empty()) rows += ",";
        // The last model counts as the top, so the list has to be in ascending order. UpgradeLevel
        // is the next level below the top and the model's own level at the top: with levels 1 to
        // 6, level 3 upgrades to 4 and level 6 stays at 6. Levels also need to run without gaps,
        // or an upgrade would point at a level that has no row.
        const int32_t top = models.back().Level;
        rows += R"({"Name":"Cat)" + std::to_string(m.Level) + R"(","Id":)" + std::to_string(m.Level) +
                R"(,"Level":)" + std::to_string(m.Level) + R"(,"Parameters":{"Speed":{"amount":)" + BigJson(m.Speed) +
                R"(},"Profit":{"amount":)" + BigJson(m.Profit) + R"(}},"Prices":[{"Type":0,"Value":")" +
                std::to_string(m.SoftPrice) + R"("},{"Type":1,"Value":")" + std::to_string(m.HardPrice) +
                R"("}],"UpgradeLevel":)" + std::to_string(m.Level < top ? m.Level + 1 : m.Level) + "}";
    }
    return R"({"_array":[)" + rows + "]}";
}

// The fold over the comma operator declares the listed signal types one by one, from left to
// right.
template <class... T>
void Declare(di::SignalBus& bus) {
    (bus.DeclareSignal<T>(), ...);
}

}  // namespace

// Levels 1 to 6 in the ascending order ItemsJson needs. The last two columns double from row to
// row, from 1000 and 2 up to 32000 and 64, so a price in a failed check shows which level it came
// from.
std::vector<TestModel> DefaultModels() {
    return {{1, "5", "10", 1000, 2}, {2, "10", "25", 2000, 4}, {3, "10", "60", 4000, 8},
            {4, "20", "150", 8000, 16}, {5, "20", "400", 16000, 32}, {6, "40", "1000", 32000, 64}};
}

EconomyWorld::EconomyWorld(std::vector<TestModel> models, int32_t minimalHangars, int32_t maximalHangars) {
    // Declared first, before any service that receives the bus is built. A signal type that a
    // service newly starts to use belongs in this list too.
    Declare<SignalAddExperience, SignalAppFocus, SignalBuyProduct, SignalBuyProductFailed, SignalBuyUnit, SignalDebitHardPlace,
            SignalFreeUpgradeUnit, SignalGameplayNotification, SignalGetUnit, SignalHangarAdd, SignalHangarItemAdd,
            SignalHangarItemRemove, SignalHangarItemRemoved, SignalHangarRemoved, SignalHangarUse,
            SignalHardBalance, SignalItemProfit, SignalLevelUp, SignalMergeUnit, SignalNewFastBuyUnit,
            SignalNewUnitLevel, SignalNotificationImage, SignalScienceBalance, SignalShopItemsByAds,
            SignalTrackIsFull, SignalTrackUnit, SignalWindowOpen, SignalAdVideoComplete>(*bus);
    contexts = std::make_shared<Contexts>();
    // Creates one entity for each parameter type value from 0 to 7. Parameter dereferences its
    // lookup without a check, so a type added to the enum needs this bound raised before a test
    // may ask for it.
    for (int type = 0; type <= 7; ++type) {
        const auto t = static_cast<EParameterType>(type);
        ParameterExtensions::CreateParameter(contexts->parameter(), t, BigDecimal(0), BigDecimal(1));
    }
    profile->Level = 1;
    profile->MaxUnitLevel = 1;

    items = ContentLoader::Read<ItemsDatabase>(ItemsJson(models));
    // Level 2 asks for two more hangars than level 1 and keeps the same maximum: with 4 and 10
    // passed in, the rows are 4 to 10 and 6 to 10. The maximum should be at least the minimum plus
    // 2, or the second row contradicts itself.
    hangarsSettings = ContentLoader::Read<HangarsSettings>(
        R"({"Level":[{"Level":1,"MinimalAmount":)" + std::to_string(minimalHangars) +
        R"(,"MaximalAmount":)" + std::to_string(maximalHangars) + R"(},{"Level":2,"MinimalAmount":)" +
        std::to_string(minimalHangars + 2) + R"(,"MaximalAmount":)" + std::to_string(maximalHangars) + "}]}");
    // Rows exist for unit levels 1 to 5 only, while the default models go up to 6.
    unitExperience = ContentLoader::Read<UnitExperienceDatabase>(
        R"({"_unitExperiences":[{"Level":1,"Experience":20},{"Level":2,"Experience":50},{"Level":3,"Experience":120},{"Level":4,"Experience":300},{"Level":5,"Experience":700}]})");
    levels = ContentLoader::Read<LevelsDatabase>(
        R"({"_levelsModel":[{"Experience":0,"Level":1},{"Experience":100,"Level":2},{"Experience":250,"Level":3},{"Experience":500,"Level":4}]})");
    // The places of the three levels, 2 + 1 + 1, add up to the _maxPlaces of 4. Change them
    // together if a test relies on filling the track.
    income = ContentLoader::Read<IncomeSettings>(
        R"({"_maxPlaces":4,"_lapDistance":20,"_levels":[{"Level":1,"Place":2},{"Level":2,"Place":1},{"Level":3,"Place":1}]})");
    boxesSettings = ContentLoader::Read<BoxesSettings>(
        R"({"Boxes":[{"MaxLevelUnit":1,"DropBox":1},{"MaxLevelUnit":2,"DropBox":1},{"MaxLevelUnit":3,"DropBox":1},{"MaxLevelUnit":4,"DropBox":2},{"MaxLevelUnit":5,"DropBox":2},{"MaxLevelUnit":6,"DropBox":3}]})");
    // The chances in each row sum to 1. The Type 0 row has two different outcomes, level 0 and
    // level 1, while the Type 1 row has level 0 on both sides and so gives the same level
    // whichever is picked.
    boxesChances = ContentLoader::Read<BoxesChances>(
        R"({"Boxes":[{"Type":0,"LowBoxChance":0.8,"HighBoxChance":0.2,"LowBoxLevel":0,"HighBoxLevel":1},{"Type":1,"LowBoxChance":1,"HighBoxChance":0,"LowBoxLevel":0,"HighBoxLevel":0}]})");
    // Names must match those ItemsJson generates. Only Cat1 to Cat4 are listed, so levels 5 and 6
    // of the default models have no shop row.
    shop = ContentLoader::Read<ShopDatabase>(
        R"({"_shopItems":[{"Name":"Cat1","ItemStatuses":[{"Name":"Cat1","Type":6}]},{"Name":"Cat2","ItemStatuses":[{"Name":"Cat1","Type":3},{"Name":"Cat1","Type":6}]},{"Name":"Cat3","ItemStatuses":[{"Name":"Cat2","Type":3},{"Name":"Cat2","Type":6}]},{"Name":"Cat4","ItemStatuses":[{"Name":"Cat2","Type":6}]}]})");
    // Sprites are given for levels 1 to 3 only; a test that needs one for a higher level has to
    // extend this list.
    sprites = ContentLoader::Read<SpriteUnitsDatabase>(
        R"({"Sprites":[{"Level":1,"Sprite":"unit_1"},{"Level":2,"Sprite":"unit_2"},{"Level":3,"Sprite":"unit_3"}]})");
    gameSettings = ContentLoader::Read<GameSettingsDatabase>(
        R"({"setting":{"IntervalDropBoxes":30,"DelayBeforeFirstOpeningBoxes":5,"ShiftAutoOpeningBoxes":0.5}})");
    bonuses = ContentLoader::Read<GameplayBonusesDatabase>(
        R"({"bonuses":{"UnitFreeUpgradeBonus":{"MinimalCooldownAmount":3,"MaximalCooldownAmount":6},"ShopFreeBonus":{"Cooldown":60}}})");

    // From here on the order follows the constructor arguments: each service is made after the
    // ones it receives. Moving a line up would hand a null pointer to whatever is built with it.
    profileManager = std::make_shared<ProfileManager>(profile);
    unitFactory = std::make_shared<UnitFactory>(items, contexts);
    boxFactory = std::make_shared<BoxFactory>();
    // Receives usables while its Make function is still empty. That is fine as long as no item
    // needs a usable before Make is set further down.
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
    // Closes a circle that constructor arguments cannot: hangars needs the usable factory,
    // boxsService needs hangars, and boxUsable needs boxsService. Setting the function last lets
    // the factory exist before the usables it returns. It captures this and reads the members when
    // called, so it must not run after the world is gone.
    usables->Make = [this](const std::shared_ptr<GameItem>& item) -> std::shared_ptr<IUsable> {
        if (item->Type() == ItemType::Unit) return unitUsable;
        // Any type other than Unit is treated as a box.
        return boxUsable;
    };
    hangarsLevelManager = std::make_shared<HangarsLevelManager>(bus, profile, hangars);
    additionalHangars = std::make_shared<AdditionalHangarsCountService>(bus, contexts, hangars, profile);
    crossScene = std::make_shared<CrossSceneManager>(bus);
    // The three currency entities start at 0 and are in place before CurrenciesService is given
    // the contexts.
    ItemExtensions::CreateCurrency(contexts->item(), ECurrencyType::Soft, 0);
    ItemExtensions::CreateCurrency(contexts->item(), ECurrencyType::Hard, 0);
    ItemExtensions::CreateCurrency(contexts->item(), ECurrencyType::Science, 0);
    currencies = std::make_shared<CurrenciesService>(profile, crossScene, bus, contexts);
    purchaseManager = std::make_shared<PurchaseManager>(currencies, items, contexts);
    // Built last because it draws on almost everything above, from purchaseManager to boxManager.
    shopService = std::make_shared<ShopService>(purchaseManager, items, profile, shop, hangars, bus, sprites,
                                                bonuses, analytics, unitFactory, sounds, profileManager,
                                                boxManager, hardShop, ads, random, scheduler);
}

EconomyWorld::~EconomyWorld() {
    // Runs in the reverse of the order in InitializeServices, so shopService goes before the
    // boxsService and hangar services set up ahead of it. The calls are made in the destructor's
    // body, while the bus, scheduler and profile members are still alive. They also happen when a
    // test never called InitializeServices.
    for (auto* service : std::initializer_list<di::IDisposeHook*>{shopService.get(), boxsService.get(),
                                                                 additionalHangars.get(),
                                                                 hangarsLevelManager.get()}) {
        service->Dispose();
    }
    // Comes after the loop, since all four services disposed there were given this profile.
    profile->ResetPlayerProfile();
}

void EconomyWorld::InitializeServices() {
    // Queues one int for a draw made during start-up, which would otherwise fail the test for lack
    // of a script. A test that has already scripted ints keeps its own list, and the first of them
    // must then suit that draw. The 5 also lies between the UnitFreeUpgradeBonus bounds of 3 and 6
    // above. If nothing draws it, it stays queued and Exhausted() is false.
    if (random->RemainingInts() == 0) random->Ints({5});
    levelsManager->Initialize();
    incomeManager->Initialize();
    hangarsLevelManager->Initialize();
    additionalHangars->Initialize();
    boxsService->Initialize();
    shopService->Initialize();
}

// Appends to the profile directly, without asking hangars, so the limits in hangarsSettings are
// not applied. Zero or a negative count adds nothing.
void EconomyWorld::AddEmptyHangars(int32_t count) {
    for (int32_t i = 0; i < count; ++i) profile->Hangars.push_back(std::make_shared<Hangar>());
}

// Puts a unit on the board without going through HangarsManager: it is created, added to the
// profile, set in the slot with its usable, and the slot is marked busy. The steps belong
// together, as an item in a slot but not in the profile would leave the two out of step. The slot
// is not checked; it must be from 0 to the number of hangars minus 1.
std::shared_ptr<Unit> EconomyWorld::PlaceUnit(int32_t level, int32_t slot) {
    auto unit = unitFactory->Create(level);
    profileManager->AddItem(*profile, unit);
    profile->Hangars[static_cast<size_t>(slot)]->SetItem(unit, usables->Create(unit));
    profile->Hangars[static_cast<size_t>(slot)]->IsBusy = true;
    return unit;
}

// Null when the slot is empty or holds something that is not a Unit, such as a box. The slot
// itself must exist.
std::shared_ptr<Unit> EconomyWorld::UnitAt(int32_t slot) const {
    return std::dynamic_pointer_cast<Unit>(profile->Hangars[static_cast<size_t>(slot)]->GetItem());
}

ParameterEntity& EconomyWorld::Parameter(EParameterType type) {
    return *ContextsExtensions::GetEntityWithType(contexts->parameter(), type);
}

// Looks the currency up through the service, not the entities, and returns the first match. The -1
// marks a type the service does not list, which keeps it apart from a real balance of 0.
mpz_class EconomyWorld::Balance(ECurrencyType type) {
    for (const auto& currency : currencies->GetCurrencies()) {
        if (currency.Type == type) return currency.Value;
    }
    return -1;
}

// Both arguments of Update get the same step. One call is one update, so Frame(1) and ten calls of
// Frame(0.1f) may differ for work that runs once per update.
void EconomyWorld::Frame(float seconds) { scheduler->Update(seconds, seconds); }

// Subscribes the log to the board's signals, so only those sent after this call are heard. Signals
// with details give lines such as "SignalGetUnit(3)"; those recorded without a function, such as
// SignalMergeUnit, give the bare name. The subscriptions refer to the log, which must stay where
// it is while signals are sent.
void RecordBoardSignals(RecordingSignalLog& log) {
    log.Record<SignalAddExperience>("SignalAddExperience",
                                    [](const SignalAddExperience& s) { return std::to_string(s.Experience); })
        .Record<SignalGetUnit>("SignalGetUnit", [](const SignalGetUnit& s) { return std::to_string(s.Level); })
        .Record<SignalHangarItemAdd>("SignalHangarItemAdd",
                                     [](const SignalHangarItemAdd& s) {
                                         // Indexed by the enum's numeric value, so the texts must
                                         // stay in the enum's order and cover each value sent.
                                         // Value 1 in hangar 2 gives
                                         // "SignalHangarItemAdd(Merge,2)".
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
