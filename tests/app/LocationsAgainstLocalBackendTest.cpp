// The move to the next level location, played headless against the local
// backend served in this process over loopback HTTP: the board reaches the
// next location's condition, the player confirms, the server moves the player
// on and pays the location's chest, and the map plays the opening before the
// chest is opened.

#include <gtest/gtest.h>

#include <gmpxx.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "economy/board/IDragResolver.h"
#include "economy/locations/ICurrentLocationHolder.h"
#include "economy/shop/IShopService.h"
#include "foundation/content/economy/ILevelLocationsDatabase.h"
#include "foundation/content/economy/ItemsDatabase.h"
#include "foundation/currency/Currency.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/items/Unit.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/ui/input/EventSystem.h"
#include "platform/ui/scene/Node.h"
#include "tests/app/HeadlessGameAgainstBackend.h"
#include "ui/framework/locations/LevelLocationViews.h"
#include "ui/framework/lootbox/ChestViews.h"
#include "ui/framework/stage/UiStage.h"

namespace tindrel::testing {
namespace {

constexpr int StepLimit = 400;

class LocationsAgainstLocalBackend : public GameAgainstLocalBackend {
protected:
    std::int64_t ServerMapLevel() {
        auto lock = Backend.Db().Lock();
        auto row = Backend.Db().Prepare("SELECT map_level FROM players");
        return row.Step() ? row.Int(0) : -1;
    }

    int32_t HighestUnit(const PlayerProfile& profile) {
        int32_t level = 0;
        for (const auto& unit : profile.Units) level = std::max(level, unit->Model->Level);
        return level;
    }

    // Merges two equal units of the board (off the track) below `below`, or
    // buys the cheapest cat; false when neither can be done.
    bool MergeOrBuy(PlayerProfile& profile, int32_t below) {
        std::map<int32_t, std::shared_ptr<Unit>> seen;
        for (const auto& hangar : profile.Hangars) {
            const auto& item = hangar->GetItem();
            if (!item || item->Type() != ItemType::Unit) continue;
            auto unit = std::static_pointer_cast<Unit>(item);
            if (unit->IsWorking || unit->Model->Level >= below) continue;
            auto [found, inserted] = seen.emplace(unit->Model->Level, unit);
            if (inserted) continue;
            Game()->Resolve<IDragResolver>()->ResolveDrag(unit, found->second);
            return true;
        }
        const auto cheapest = Game()->Resolve<ItemsDatabase>()->GetByLevel(1);
        return Game()->Resolve<IShopService>()->BuyItem(profile, *cheapest, ECurrencyType::Soft, true);
    }

    // Closes what the merges bring over the board until `wanted` is on top and takes taps.
    bool CloseUntil(const std::string& wanted) {
        return Until([&] {
            const std::string top = TopWindow();
            if (top != wanted && top != "GameplayHud" && top != "Waiting") Game()->Bus().Fire(SignalWindowBack());
            return top == wanted && Stage().Events().IsEnabled();
        });
    }

    std::shared_ptr<LevelLocationItemView> Row(int level) {
        for (const auto& row : Game()->Resolve<LevelLocationsView>()->Collection.GetItems()) {
            if (row->Level == level) return row;
        }
        return nullptr;
    }
};

TEST_F(LocationsAgainstLocalBackend, ALocationLevelUpCreditsItsChestAndPlaysTheMapAnimation) {
    ASSERT_TRUE(Until([&] { return Composition.IsPlayable(); }));
    ASSERT_TRUE(Game());
    auto profile = Game()->Resolve<PlayerProfile>();
    auto holder = Game()->Resolve<ICurrentLocationHolder>();
    const auto& locations = Game()->Resolve<ILevelLocationsDatabase>()->GetLocations();
    ASSERT_GE(locations.size(), 2u) << "the demo map has a second location";
    const int32_t condition = locations[1].Condition;
    ASSERT_EQ(holder->Level().Value(), 1);
    ASSERT_EQ(ServerMapLevel(), 1);

    // The coins a player would have earned on the track meanwhile, and the merges up to the condition.
    Game()->Resolve<ICurrenciesService>()->Addition(Currency(ECurrencyType::Soft, mpz_class(1'000'000'000)));
    for (int step = 0; step < StepLimit && HighestUnit(*profile) < condition; ++step) {
        ASSERT_TRUE(MergeOrBuy(*profile, condition)) << "stuck at step " << step;
        Frame();
    }
    ASSERT_EQ(HighestUnit(*profile), condition);
    ASSERT_TRUE(CloseUntil("LevelLocationConfirm")) << "the move is offered; on top: " << TopWindow();

    const Balances before = Server();
    ASSERT_TRUE(Click("LevelLocationConfirmNext"));
    ASSERT_TRUE(Until([&] { return TopWindow() == "LevelLocations"; })) << "on top: " << TopWindow();
    EXPECT_EQ(ServerMapLevel(), 2);
    EXPECT_EQ(holder->Level().Value(), 2);
    const std::int64_t reward = Server().Hard - before.Hard;
    EXPECT_GT(reward, 0) << "the server pays the location's chest";
    EXPECT_EQ(Row(2)->DollyPath.Transform().ChildCount(), 0u) << "the way is drawn as the map plays";

    ASSERT_TRUE(Until([&] { return TopWindow() == "ChestOpen"; })) << "on top: " << TopWindow();
    EXPECT_GT(Row(2)->DollyPath.Transform().ChildCount(), 0u);
    EXPECT_FALSE(Row(2)->IsCastleShown());
    EXPECT_FALSE(Row(2)->IsChestShown());

    const std::int64_t shown = Client().Hard;
    auto chest = Game()->Resolve<ChestOpenView>();
    ASSERT_TRUE(Until([&] { return chest->ForegroundButton.Interactable; })) << "the chest takes a tap once it is in";
    ASSERT_TRUE(Click("ChestOpenForeground"));
    ASSERT_TRUE(Until([&] { return TopWindow() != "ChestOpen"; }));
    EXPECT_EQ(Client().Hard, shown + reward) << "the chest shows what the server paid";
    EXPECT_EQ(Client().Hard, Server().Hard);
}

}  // namespace
}  // namespace tindrel::testing
