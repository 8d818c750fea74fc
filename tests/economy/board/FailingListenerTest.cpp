// The board's and the levels' signals come in the middle of a merge, a purchase
// or a level-up. Whatever one listener throws, the change stays whole: the other
// listeners (the board's growth, the level reward) still act, and the profile
// ends as it would without the failing listener.

#include <gtest/gtest.h>

#include <gmpxx.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "economy/board/AdditionalHangarsCountService.h"
#include "economy/board/DragResolver.h"
#include "economy/boxes/BoxsService.h"
#include "economy/currencies/CurrenciesService.h"
#include "economy/rewards/LevelUpRewardService.h"
#include "economy/shop/PurchaseManager.h"
#include "economy/shop/ShopService.h"
#include "ecs/generated/Parameter/ParameterEntity.h"
#include "foundation/content/ContentLoader.h"
#include "foundation/content/economy/ItemsDatabase.h"
#include "foundation/content/economy/LevelsDatabase.h"
#include "foundation/items/Box.h"
#include "foundation/items/Unit.h"
#include "foundation/signals/SignalAddExperience.h"
#include "foundation/signals/SignalBuyUnit.h"
#include "foundation/signals/SignalGetUnit.h"
#include "foundation/signals/SignalHangarAdd.h"
#include "foundation/signals/SignalHangarItemAdd.h"
#include "foundation/signals/SignalHangarItemRemove.h"
#include "foundation/signals/SignalHangarItemRemoved.h"
#include "foundation/signals/SignalHangarRemoved.h"
#include "foundation/signals/SignalLevelUp.h"
#include "foundation/signals/SignalMergeUnit.h"
#include "foundation/signals/SignalNewUnitLevel.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/core/Log.h"
#include "platform/json/JsonRecord.h"
#include "platform/rx/Disposable.h"
#include "tests/support/economy/EconomyWorld.h"

namespace tindrel::testing {
namespace {

// The world's thresholds, level 2 paying 500 coins.
constexpr const char* kRewardedLevels =
    R"({"_levelsModel":[{"Experience":0,"Level":1},{"Experience":100,"Level":2,"Reward":"500"},{"Experience":250,"Level":3,"Reward":"900"},{"Experience":500,"Level":4}]})";

// A merge of two level-3 units (worth 120) from level 1, which reaches level 2 and
// its two more slots, then a purchase of a level-1 unit (1000 coins) straight onto
// the board and of one in a box, which is then opened.
struct Play {
    EconomyWorld World;
    std::shared_ptr<LevelUpRewardService> Rewards;
    int Thrown = 0;
    rx::Disposable Failing;

    // The failing listener comes first, so that it is heard before every service.
    template <class T>
    void FailOn() {
        Failing = World.bus->Subscribe<T>([this] {
            ++Thrown;
            throw std::runtime_error("a failing listener");
        });
    }

    void Start(std::shared_ptr<LevelsDatabase> levels) {
        World.AddEmptyHangars(6);
        World.InitializeServices();
        Rewards = std::make_shared<LevelUpRewardService>(World.bus, World.currencies, std::move(levels));
        Rewards->Initialize();
    }

    ~Play() {
        if (Rewards) Rewards->Dispose();
    }

    void Merge() {
        World.profile->MaxUnitLevel = 3;
        auto dragged = World.PlaceUnit(3, 0);
        auto target = World.PlaceUnit(3, 4);
        World.dragResolver->ResolveDrag(dragged, target);
    }

    // Gives the coins the two purchases were priced at.
    mpz_class Buy() {
        World.currencies->SetCurrency(ECurrencyType::Soft, 5000);
        const auto model = World.items->Get(1);
        mpz_class priced = 0;
        for (const bool straight : {true, false}) {
            priced += World.purchaseManager->CalculatePrice(*World.profile, *model, ECurrencyType::Soft).Value;
            EXPECT_TRUE(World.shopService->BuyItem(*World.profile, *model, ECurrencyType::Soft, straight));
        }
        EXPECT_EQ(World.profile->Boxes.size(), 1u);
        if (!World.profile->Boxes.empty()) World.boxsService->UseBox(World.profile->Boxes.front());
        return priced;
    }
};

void ExpectMergedAndGrown(Play& play, const mpz_class& reward) {
    const PlayerProfile& profile = *play.World.profile;
    EXPECT_EQ(profile.Level, 2);
    EXPECT_EQ(profile.Experience, 120);
    EXPECT_EQ(profile.Hangars.size(), 8u) << "the level's two more slots";
    EXPECT_EQ(play.World.Balance(ECurrencyType::Soft), reward);
    auto merged = play.World.UnitAt(4);
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->Model->Level, 4);
    EXPECT_FALSE(profile.Hangars[0]->IsBusy);
    ASSERT_EQ(profile.Units.size(), 1u);
    EXPECT_EQ(profile.Units[0], merged);
    EXPECT_EQ(profile.MaxUnitLevel, 4);
}

template <class T>
void FailOn(Play& play) {
    play.FailOn<T>();
}

TEST(FailingListenerTest, ABoardOrLevelSignalListenerThatThrowsLeavesTheMergeAndThePurchaseWhole) {
    const struct {
        const char* signal;
        void (*fail)(Play&);
    } cases[] = {
        {"SignalAddExperience", FailOn<SignalAddExperience>},
        {"SignalLevelUp", FailOn<SignalLevelUp>},
        {"SignalWindowOpen", FailOn<SignalWindowOpen>},
        {"SignalHangarAdd", FailOn<SignalHangarAdd>},
        {"SignalGetUnit", FailOn<SignalGetUnit>},
        {"SignalHangarItemAdd", FailOn<SignalHangarItemAdd>},
        {"SignalHangarItemRemove", FailOn<SignalHangarItemRemove>},
        {"SignalHangarItemRemoved", FailOn<SignalHangarItemRemoved>},
        {"SignalNewUnitLevel", FailOn<SignalNewUnitLevel>},
        {"SignalMergeUnit", FailOn<SignalMergeUnit>},
        {"SignalBuyUnit", FailOn<SignalBuyUnit>},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.signal);
        core::LogCapture log;
        Play play;
        c.fail(play);
        play.Start(ContentLoader::Read<LevelsDatabase>(kRewardedLevels));

        ASSERT_NO_THROW(play.Merge());
        ExpectMergedAndGrown(play, 500);

        mpz_class priced;
        ASSERT_NO_THROW(priced = play.Buy());
        const PlayerProfile& profile = *play.World.profile;
        EXPECT_GT(priced, 0);
        EXPECT_EQ(play.World.Balance(ECurrencyType::Soft), 5000 - priced) << "each unit paid once";
        EXPECT_EQ(profile.Units.size(), 3u) << "the merged unit and the two bought";
        EXPECT_TRUE(profile.Boxes.empty()) << "the box was opened into its unit";
        int busy = 0;
        for (const auto& hangar : profile.Hangars) busy += hangar->IsBusy ? 1 : 0;
        EXPECT_EQ(busy, 3);

        EXPECT_GT(play.Thrown, 0) << "the failing listener was heard";
        EXPECT_TRUE(log.Contains("[SignalBus] A handler of " + std::string(c.signal) + " failed: a failing listener"));
    }
}

// The board shrinking to fewer extra slots: free slots go and the items behind
// them move forward, whichever listener of the removal fails.
TEST(FailingListenerTest, AListenerThatThrowsLeavesTheShrinkingBoardWhole) {
    for (void (*fail)(Play&) : {FailOn<SignalHangarRemoved>, FailOn<SignalHangarItemAdd>}) {
        core::LogCapture log;
        Play play;
        fail(play);
        EconomyWorld& world = play.World;
        world.InitializeServices();
        world.AddEmptyHangars(8);
        std::vector<std::shared_ptr<Unit>> units(8);
        for (int slot : {0, 1, 3, 4, 5, 6}) units[slot] = world.PlaceUnit(1, slot);

        world.Parameter(EParameterType::AdditionalHangars).ReplaceAdd(BigDecimal(0));
        ASSERT_NO_THROW(world.additionalHangars->SetAdditionalHangars(0));

        ASSERT_EQ(world.profile->Hangars.size(), 6u);
        EXPECT_EQ(world.UnitAt(2), units[6]);
        EXPECT_FALSE(world.additionalHangars->IsWaiting());
        EXPECT_GT(play.Thrown, 0);
    }
}

// A reward that cannot be paid is logged and pays nothing; the level-up around it
// still grows the board. Such a table is refused at load, so this one is read
// without the checks.
TEST(FailingListenerTest, ALevelRewardThatIsNotCoinsPaysNothingAndTheMergeGoesOn) {
    for (const std::string_view reward : {"hard:5", "-500"}) {
        SCOPED_TRACE(reward);
        core::LogCapture log;
        Play play;
        auto levels = std::make_shared<LevelsDatabase>();
        json::FromText(R"({"_levelsModel":[{"Experience":0,"Level":1},{"Experience":100,"Level":2,"Reward":")" +
                           std::string(reward) + R"("},{"Experience":250,"Level":3}]})",
                       *levels);
        play.Start(levels);

        ASSERT_NO_THROW(play.Merge());
        ExpectMergedAndGrown(play, 0);
        EXPECT_TRUE(log.Contains("[LevelUpRewardService] The reward of level 2 is not a number of coins; nothing is paid"));
    }
}

}  // namespace
}  // namespace tindrel::testing
