/*
 * Runs the location service, its info service and the progress reset against one economy world,
 * with small doubles for stats, styles and pop-ups. A board that meets the next location's
 * condition queues a confirm window, and opening that window checks the condition again.
 * Confirming the move then resets progress, raises the holder's level and sets the income
 * multiplier. The rig builds the services but leaves Initialize to the tests, so units, stored
 * level and settings can be put in place first. The reset tests skip the location service and call
 * ResetProgress on the same rig.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/board/AdditionalHangarsCountService.h"
#include "economy/board/DragResolver.h"
#include "economy/board/HangarsManager.h"
#include "economy/boxes/BoxManager.h"
#include "economy/currencies/CurrenciesService.h"
#include "economy/locations/CurrentLocationHolder.h"
#include "economy/locations/LevelLocationsService.h"
#include "economy/locations/LocationInfoService.h"
#include "economy/profile/ProfileManager.h"
#include "economy/recovery/ProgressResetManager.h"
#include "economy/shop/PurchaseManager.h"
#include "economy/track/IncomeManager.h"
#include "ecs/generated/Parameter/ParameterEntity.h"
#include "foundation/content/ContentLoader.h"
#include "foundation/content/economy/ItemsDatabase.h"
#include "foundation/content/economy/LevelLocationSettingsDatabase.h"
#include "foundation/content/economy/LevelLocationsDatabase.h"
#include "foundation/content/settings/GameSettingsDatabase.h"
#include "foundation/interfaces/WindowTypes.h"
#include "foundation/items/Box.h"
#include "foundation/items/Unit.h"
#include "foundation/signals/SignalAdventureMapLevelUp.h"
#include "foundation/signals/SignalLocationInfoRequest.h"
#include "foundation/signals/SignalLocationSettings.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "tests/support/di/RecordingSignalLog.h"
#include "tests/support/economy/EconomyWorld.h"
#include "tests/support/economy/RecordingPopUpQueue.h"
#include "tests/support/foundation/RecordingValtorApiManager.h"

namespace tindrel::testing {
namespace {

// The level a player's save would hold. Initialize reads it to pick the starting location, so a
// test changes StoredLevel before that call.
class FixedLocationStats final : public ILocationStatsHolder {
public:
    int32_t Level() const override { return StoredLevel; }
    int32_t StoredLevel = 1;
};

// The location parameter as the parameter service sets it: the multiplier is set, not added.
class WorldLocationParameters final : public ILevelLocationParametersService {
public:
    explicit WorldLocationParameters(EconomyWorld& world) : _world(world) {}
    void SetLevelLocations(const LocationVo& location) override {
        _world.Parameter(EParameterType::MapLocationIncomeEarning).ReplaceMultiplier(BigDecimal(location.Multiply));
    }

private:
    // A plain reference, so the world must outlive this object. LocationRig ensures it by
    // declaring World first, which makes it the last member destroyed.
    EconomyWorld& _world;
};

// Hands back an empty style and keeps the requested paths in order, so a test can tell which
// locations were entered and when.
class PathResources final : public IResourcesLoader {
public:
    LocationStyleVo LoadLocationStyle(const std::string& path) override {
        Loaded.push_back(path);
        return {};
    }
    void UnloadUnusedAssets() override { ++Unloads; }
    std::vector<std::string> Loaded;
    int Unloads = 0;
};

// Three locations: x1 from the start, x2 from a level-3 unit, x5 from a level-5 unit.
// The shop hides one level; a reset pays three times the lower level's price.
struct LocationRig {
    // Stays the first member: the services below are built from its parts and must be gone before
    // it is destroyed.
    EconomyWorld World;
    std::shared_ptr<RecordingPopUpQueue> PopUps = std::make_shared<RecordingPopUpQueue>();
    std::shared_ptr<CurrentLocationHolder> Holder = std::make_shared<CurrentLocationHolder>();
    std::shared_ptr<FixedLocationStats> Stats = std::make_shared<FixedLocationStats>();
    std::shared_ptr<PathResources> Resources = std::make_shared<PathResources>();
    std::shared_ptr<LevelLocationsDatabase> Locations = ContentLoader::Read<LevelLocationsDatabase>(
        R"({"_locations":[{"Id":1,"Name":"Shore","Multiply":1,"Condition":1},{"Id":2,"Name":"Hills","Multiply":2,"Condition":3},{"Id":3,"Name":"Peak","Multiply":5,"Condition":5}]})");
    std::shared_ptr<LevelLocationSettingsDatabase> Settings = ContentLoader::Read<LevelLocationSettingsDatabase>(
        R"({"_settings":[{"LocationId":1,"StyleResourcePath":"styles/shore"},{"LocationId":2,"StyleResourcePath":"styles/hills"},{"LocationId":3,"StyleResourcePath":"styles/peak"}]})");
    std::shared_ptr<ProgressResetManager> Reset;
    std::shared_ptr<LevelLocationsService> Service;
    std::shared_ptr<LocationInfoService> Info;

    LocationRig() {
        // Signals are declared before any service of the rig is built, so the bus already knows
        // them when a service subscribes or fires.
        World.bus->DeclareSignal<SignalWindowBack>();
        World.bus->DeclareSignal<SignalLocationSettings>();
        World.bus->DeclareSignal<SignalLocationInfoRequest>();
        World.bus->DeclareSignal<SignalAdventureMapLevelUp>();
        // This is a copy of the settings. The edits take effect only once SetGameSetting writes it
        // back.
        GameSettingVo setting = World.gameSettings->GameSetting();
        setting.LowerCatLevelIfHide = 1;
        setting.CoinsMultiplierOnProgressReset = 3;
        World.gameSettings->SetGameSetting(setting);
        World.InitializeServices();
        // Gives slots 0 to 5, the six that the tests address by number.
        World.AddEmptyHangars(6);
        // The three are built in order of need: the location service takes the reset manager, and
        // the info service takes the location service.
        Reset = std::make_shared<ProgressResetManager>(World.profile, World.profileManager, World.hangars,
                                                       World.incomeManager, World.purchaseManager, World.items,
                                                       World.currencies, World.gameSettings, World.additionalHangars);
        Service = std::make_shared<LevelLocationsService>(
            World.bus, World.profile, PopUps, Reset, World.profileManager, Locations,
            std::make_shared<WorldLocationParameters>(World), Settings, Holder, Stats, World.gameSettings, Resources);
        Info = std::make_shared<LocationInfoService>(World.bus, Locations, Holder, Service);
    }
    // The destructor body runs before the members are destroyed, so the service is disposed while
    // the bus and the world still exist.
    ~LocationRig() { Service->Dispose(); }

    // The unit dragged from the first slot joins the one in the second, and the merged unit stays
    // in the second slot.
    void Merge(int32_t from, int32_t to) { World.dragResolver->ResolveDrag(World.UnitAt(from), World.UnitAt(to)); }
    // The tests fire the opening by hand, because the recording queue only notes which window was
    // asked for.
    void OpenConfirmWindow() { World.bus->Fire(SignalWindowOpen(std::string(WindowTypes::LevelLocationConfirmWindow))); }
    BigDecimal LocationMultiplier() {
        return World.Parameter(EParameterType::MapLocationIncomeEarning).multiplier()->Value;
    }
};

// Follows one complete move from Shore to Hills. The board is deliberately left untidy beforehand,
// with a working unit, spare units and a large balance, so that the reset has something to clear.
TEST(LevelLocations, AMoveRunsFromTheOfferThroughTheBackendToTheResetAndTheMultiplier) {
    LocationRig rig;
    rig.Service->Initialize();
    // Stored level 1 selects the first location, and an empty board cannot meet the condition of
    // 3, so nothing is offered.
    EXPECT_EQ(rig.Holder->Level().Value(), 1);
    EXPECT_TRUE(rig.PopUps->Queued.empty());

    // Two level-2 units merge into a level-3 unit: the next location's condition.
    rig.World.PlaceUnit(2, 0);
    rig.World.PlaceUnit(2, 1);
    auto bystander = rig.World.PlaceUnit(1, 2);
    rig.World.dragResolver->Use(bystander);  // on the track
    // A balance unlike the final one shows that the reset replaces the coins: 123456 becomes 6000,
    // not 129456.
    rig.World.currencies->SetCurrency(ECurrencyType::Soft, 123456);
    rig.Merge(0, 1);
    ASSERT_EQ(rig.PopUps->Queued, std::vector<std::string>{"LevelLocationConfirmWindow"});
    // Two level-1 units give another merge, and so another check, while the level-3 unit in slot 1
    // still meets the condition.
    rig.World.PlaceUnit(1, 3);
    rig.World.PlaceUnit(1, 4);
    rig.Merge(3, 4);  // still met, but one offer is already waiting
    EXPECT_EQ(rig.PopUps->Queued.size(), 1u);

    // The confirm window opens, asks the backend, and applies the move on its answer.
    RecordingSignalLog log(*rig.World.bus);
    // Recording begins before the window opens, so the log covers the entire move in order.
    log.Record<SignalWindowBack>("SignalWindowBack")
        .Record<SignalWindowOpen>("SignalWindowOpen", [](const SignalWindowOpen& s) { return s.WindowType; });
    RecordingValtorApiManager backend;
    rig.OpenConfirmWindow();
    // The test plays the window's part here: it makes the backend call itself, and the signal
    // fired further down is the answer.
    backend.LocationLevelUp();
    // The handler closes the confirm window before it applies the move. In the opposite order the
    // locations window would open first and the back signal would come after it.
    auto acknowledged = rig.World.bus->Subscribe<SignalAdventureMapLevelUp>([&] {
        rig.World.bus->Fire(SignalWindowBack{});
        rig.Service->ConfirmLevelUpLocation();
    });
    rig.World.bus->Fire(SignalAdventureMapLevelUp{});

    EXPECT_EQ(backend.Count("LocationLevelUp"), 1u);
    // A single SignalWindowBack means that opening the window found the condition still met. Had
    // the check failed, the service would have added a back signal of its own.
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"SignalWindowOpen(LevelLocationConfirmWindow)", "SignalWindowBack",
                                                   "SignalWindowOpen(LevelLocationsWindow)"}));
    EXPECT_EQ(rig.Holder->Level().Value(), 2);
    EXPECT_EQ(rig.Holder->Multiplier().Value(), 2);
    // Compared by magnitude, since two equal BigDecimal values can differ in scale.
    EXPECT_EQ(BigDecimal::Compare(rig.LocationMultiplier(), 2), 0);
    // The reset: only the level-3 unit is left, back in slot 1; coins are 3 x the
    // price of level 2 (the new condition 3 less one hidden level), counts cleared.
    ASSERT_EQ(rig.World.profile->Units.size(), 1u);
    EXPECT_EQ(rig.World.profile->Units[0]->Model->Level, 3);
    // The surviving unit is the same object as the one on the board, so the profile list and the
    // slot agree.
    EXPECT_EQ(rig.World.UnitAt(1), rig.World.profile->Units[0]);
    EXPECT_EQ(rig.World.profile->WorkingUnits.Count(), 0);
    EXPECT_EQ(rig.World.Balance(ECurrencyType::Soft), 3 * 2000);
    // Shore is loaded by Initialize and Hills by the confirmed move, one load for each location
    // entered.
    EXPECT_EQ(rig.Resources->Loaded, (std::vector<std::string>{"styles/shore", "styles/hills"}));
    EXPECT_EQ(rig.Service->GetLowerUnitLevel(), 2);
}

// An offer can wait in the queue while the board changes, so the condition is checked again when
// the window opens.
TEST(LevelLocations, AnOfferTheBoardNoLongerMeetsClosesItsWindow) {
    LocationRig rig;
    // Placed before Initialize, so the offer comes from the check at start and needs no merge.
    rig.World.PlaceUnit(3, 0);
    rig.Service->Initialize();  // met at start
    ASSERT_EQ(rig.PopUps->Queued.size(), 1u);
    rig.World.dragResolver->Remove(rig.World.UnitAt(0));  // trashed while queued
    RecordingSignalLog log(*rig.World.bus);
    log.Record<SignalWindowBack>("SignalWindowBack");
    rig.OpenConfirmWindow();
    // The unmet offer sends only the back signal, and the player stays at the current location.
    EXPECT_EQ(log.Lines, std::vector<std::string>{"SignalWindowBack"});
    // Once the window has opened, a merge that meets the condition offers again.
    rig.World.PlaceUnit(2, 0);
    rig.World.PlaceUnit(2, 1);
    rig.Merge(0, 1);
    // Opening the window ended the wait for the first offer even though it was refused. Otherwise
    // this merge to level 3 would have queued nothing.
    EXPECT_EQ(rig.PopUps->Queued.size(), 2u);
}

TEST(LevelLocations, TheStartLevelIsCappedAndTheLastLocationOffersNothing) {
    LocationRig rig;
    // Beyond the three locations that exist, so the level is brought down to 3, the last one.
    rig.Stats->StoredLevel = 9;
    // Level 6 is above every condition in the list, so the missing offer can only come from there
    // being no next location.
    rig.World.PlaceUnit(6, 0);
    rig.Service->Initialize();
    EXPECT_EQ(rig.Holder->Level().Value(), 3);
    EXPECT_EQ(rig.Holder->Multiplier().Value(), 5);
    EXPECT_FALSE(rig.Service->IsCanTransition());
    EXPECT_TRUE(rig.PopUps->Queued.empty());
    // Peak's condition of 5 less the one hidden level.
    EXPECT_EQ(rig.Service->GetLowerUnitLevel(), 4);
}

TEST(LevelLocations, TheLowerUnitLevelIsAtLeastOne) {
    struct Case {
        int32_t hidden;
        int32_t lower;
    };
    // The lower level is the condition 3 less the hidden levels, held at 1 or more: 3 - 0 = 3, 3 -
    // 1 = 2, 3 - 2 = 1, and 3 - 5 = -2 becomes 1.
    for (const Case c : {Case{0, 3}, Case{1, 2}, Case{2, 1}, Case{5, 1}}) {
        SCOPED_TRACE(c.hidden);
        LocationRig rig;
        rig.Stats->StoredLevel = 2;  // condition 3
        // The rig's constructor has already set one hidden level, so each case overwrites it
        // before Initialize.
        GameSettingVo setting = rig.World.gameSettings->GameSetting();
        setting.LowerCatLevelIfHide = c.hidden;
        rig.World.gameSettings->SetGameSetting(setting);
        rig.Service->Initialize();
        EXPECT_EQ(rig.Service->GetLowerUnitLevel(), c.lower);
    }
}

TEST(LocationInfo, OnlyTheNextLocationCanBeOpenAndEarlierOnesShowNothing) {
    LocationRig rig;
    rig.World.PlaceUnit(5, 0);  // meets the conditions of both later locations
    rig.Service->Initialize();
    std::vector<std::string> requests;
    auto subscription = rig.World.bus->Subscribe<SignalLocationInfoRequest>([&](const SignalLocationInfoRequest& s) {
        requests.push_back(s.LocationInfo.Name + (s.IsLocationOpen ? " open" : " closed"));
    });
    // Location 1 is the current one, so this call sends no request and the list below starts with
    // Hills.
    rig.Info->OpenLocationInfo(1);
    rig.Info->OpenLocationInfo(2);
    rig.Info->OpenLocationInfo(3);
    // The level-5 unit satisfies Peak's condition too, yet Peak is reported closed because Hills
    // has to come first.
    EXPECT_EQ(requests, (std::vector<std::string>{"Hills open", "Peak closed"}));
}

TEST(ProgressReset, TheKeptUnitLeavesTheTrackAndReturnsToItsSlot) {
    LocationRig rig;
    rig.World.PlaceUnit(1, 0);
    auto keep = rig.World.PlaceUnit(3, 3);
    // A second unit of the highest level. Only one may survive, and here it is the one in slot 3.
    rig.World.PlaceUnit(3, 4);
    rig.World.profile->MaxUnitLevel = 3;
    rig.World.dragResolver->Use(keep);
    ASSERT_TRUE(keep->IsWorking);
    // A queued box, a counted purchase and a shop discount are set up. The first two must be
    // cleared, while the discount must still lower the price that the coins are based on.
    rig.World.boxManager->AddBoxQueue(*rig.World.profile, 1, BoxType::Gold);
    rig.World.profileManager->CountBuyedItem(*rig.World.profile, 2);
    rig.World.Parameter(EParameterType::CatShopDiscount).ReplaceMultiplier(BigDecimal::Parse("0.5"));

    rig.Reset->ResetProgress(2);
    EXPECT_EQ(rig.World.profile->Units, std::vector<std::shared_ptr<Unit>>{keep});
    EXPECT_EQ(rig.World.UnitAt(3), keep);
    EXPECT_FALSE(keep->IsWorking);
    EXPECT_EQ(rig.World.profile->WorkingUnits.Count(), 0);
    EXPECT_TRUE(rig.World.profile->BoxesQueue.Empty());
    EXPECT_TRUE(rig.World.profile->Boxes.empty());
    EXPECT_EQ(rig.World.profile->BoughtItems.Count(), 0);
    EXPECT_EQ(rig.World.Balance(ECurrencyType::Soft), 3 * 1000);  // 2000 at half price
    // Slot 3 is left out because the kept unit stands there. A slot that stayed busy without a
    // unit could not be filled again.
    for (int32_t slot : {0, 1, 2, 4, 5}) EXPECT_FALSE(rig.World.profile->Hangars[static_cast<size_t>(slot)]->IsBusy);
}

// MaxUnitLevel remembers the best level ever reached, which may no longer be on the board, so the
// reset must not rely on finding such a unit.
TEST(ProgressReset, WithoutAUnitOfTheHighestLevelTheHighestThereIsIsKept) {
    LocationRig rig;
    rig.World.PlaceUnit(1, 0);
    auto highest = rig.World.PlaceUnit(2, 1);
    rig.World.profile->MaxUnitLevel = 4;  // the level-4 unit was trashed
    EXPECT_NO_THROW(rig.Reset->ResetProgress(1));
    EXPECT_EQ(rig.World.profile->Units, std::vector<std::shared_ptr<Unit>>{highest});

    // The unit list and the slot are separate records, so both are emptied to get a board with
    // nothing to keep.
    rig.World.profileManager->ClearUnits(*rig.World.profile);
    rig.World.hangars->SetFree(*rig.World.profile, 1);
    EXPECT_NO_THROW(rig.Reset->ResetProgress(1));
    EXPECT_TRUE(rig.World.profile->Units.empty());
    // Two resets have run and the balance is still one payment of 3000, so the amount is set and
    // not added up.
    EXPECT_EQ(rig.World.Balance(ECurrencyType::Soft), 3 * 1000);
}

TEST(ProgressReset, ASurplusSlotWaitingToGoIsRemovedOnlyAfterTheReset) {
    LocationRig rig;
    // Eight full slots over a minimum of six and no extra slots: two wait to go.
    rig.World.AddEmptyHangars(2);
    for (int32_t slot = 0; slot < 8; ++slot) rig.World.PlaceUnit(1, slot);
    // Slot 7 now has two units in the list. The level-1 unit placed there first is at index 7 and
    // is removed next, which leaves the level-2 unit as the slot's owner.
    auto keep = rig.World.PlaceUnit(2, 7);
    rig.World.profileManager->RemoveItem(*rig.World.profile, rig.World.profile->Units[7]);
    rig.World.profile->MaxUnitLevel = 2;
    rig.World.additionalHangars->SetAdditionalHangars(0);
    ASSERT_TRUE(rig.World.additionalHangars->IsWaiting());

    // The reset returns the kept unit to its own slot, 7, so that slot has to exist until the
    // reset is done. Only then can the two surplus slots go.
    rig.Reset->ResetProgress(1);
    EXPECT_EQ(rig.World.profile->Hangars.size(), 6u);
    EXPECT_EQ(rig.World.profile->Units, std::vector<std::shared_ptr<Unit>>{keep});
    EXPECT_EQ(rig.World.UnitAt(0), keep);  // moved out of the last slot as it went
    EXPECT_FALSE(rig.World.additionalHangars->IsWaiting());
}

}  // namespace
}  // namespace tindrel::testing
