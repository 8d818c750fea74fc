// The demo content's own check of its levels: played headless from the start into
// the game, buying and merging units as a player would, to level 3. Each level-up
// pays its row's reward and the board grows to the hangars table's size.

#include <gtest/gtest.h>

#include <gmpxx.h>

#include <map>
#include <memory>
#include <string>

#include "economy/board/IDragResolver.h"
#include "economy/shop/IShopService.h"
#include "foundation/content/economy/HangarsSettings.h"
#include "foundation/content/economy/ItemsDatabase.h"
#include "foundation/content/economy/LevelsDatabase.h"
#include "foundation/currency/Currency.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/items/Unit.h"
#include "foundation/numbers/BigIntegerText.h"
#include "foundation/profile/PlayerProfile.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "tests/startup/StartupRig.h"

namespace tindrel::testing {
namespace {

constexpr int TargetLevel = 3;
// Far more steps than the demo tables need to reach the target level.
constexpr int StepLimit = 500;

std::shared_ptr<Unit> UnitIn(const PlayerProfile& profile, size_t slot) {
    const auto& item = profile.Hangars[slot]->GetItem();
    return item && item->Type() == ItemType::Unit ? std::static_pointer_cast<Unit>(item) : nullptr;
}

// Two units of one level that can merge (below the top model, off the track), if any.
bool FindPair(const PlayerProfile& profile, int32_t topLevel, std::shared_ptr<Unit>& dragged,
              std::shared_ptr<Unit>& target) {
    std::map<int32_t, std::shared_ptr<Unit>> seen;
    for (size_t slot = 0; slot < profile.Hangars.size(); ++slot) {
        auto unit = UnitIn(profile, slot);
        if (!unit || unit->IsWorking || unit->Model->Level >= topLevel) continue;
        auto [found, inserted] = seen.emplace(unit->Model->Level, unit);
        if (inserted) continue;
        dragged = unit;
        target = found->second;
        return true;
    }
    return false;
}

mpz_class Soft(ICurrenciesService& currencies) {
    for (const auto& currency : currencies.GetCurrencies()) {
        if (currency.Type == ECurrencyType::Soft) return currency.Value;
    }
    return -1;
}

TEST(LevelUpPlayThroughTest, TheDemoContentPaysEachLevelUpAndGrowsTheBoardToLevel3) {
    StartupRig rig;
    di::Container* game = rig.EnterGame();
    ASSERT_TRUE(game);
    auto profile = rig.Composition->ProjectContainer().Resolve<PlayerProfile>();
    auto shop = game->Resolve<IShopService>();
    auto drag = game->Resolve<IDragResolver>();
    auto currencies = game->Resolve<ICurrenciesService>();
    auto items = game->Resolve<ItemsDatabase>();
    auto levels = game->Resolve<LevelsDatabase>();
    auto hangars = game->Resolve<HangarsSettings>();
    ASSERT_EQ(profile->Level, 1) << "a new player";
    const auto cheapest = items->GetByLevel(1);
    const int32_t topLevel = items->GetMaxLevel();

    core::LogCapture log;
    // The coins a player would have earned on the track meanwhile.
    currencies->Addition(Currency(ECurrencyType::Soft, mpz_class(1'000'000'000)));
    std::map<int32_t, mpz_class> paid;
    for (int step = 0; step < StepLimit && profile->Level < TargetLevel; ++step) {
        std::shared_ptr<Unit> dragged;
        std::shared_ptr<Unit> target;
        if (FindPair(*profile, topLevel, dragged, target)) {
            const int32_t before = profile->Level;
            const mpz_class coins = Soft(*currencies);
            drag->ResolveDrag(dragged, target);
            if (profile->Level != before) paid[profile->Level] = Soft(*currencies) - coins;
        } else {
            ASSERT_TRUE(shop->BuyItem(*profile, *cheapest, ECurrencyType::Soft, true))
                << "no pair to merge and no unit bought at step " << step;
        }
        rig.Frame();
    }

    ASSERT_EQ(profile->Level, TargetLevel);
    for (int32_t level = 2; level <= TargetLevel; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const mpz_class reward = ParseBigInteger(levels->GetLevelModel(level).Reward);
        EXPECT_GT(reward, 0) << "the demo content rewards every level-up";
        ASSERT_TRUE(paid.contains(level)) << "a merge reached the level";
        EXPECT_EQ(paid[level], reward);
    }
    EXPECT_EQ(static_cast<int32_t>(profile->Hangars.size()), hangars->Get(TargetLevel).MinimalAmount);
    // Every unit the profile holds stands in exactly one slot: no merge stopped half done.
    size_t onBoard = 0;
    for (size_t slot = 0; slot < profile->Hangars.size(); ++slot) onBoard += UnitIn(*profile, slot) ? 1 : 0;
    EXPECT_EQ(onBoard, profile->Units.size());
    EXPECT_EQ(log.Count(core::LogLevel::Error), 0u) << (log.Lines().empty() ? "" : log.Lines().back());
}

}  // namespace
}  // namespace tindrel::testing
