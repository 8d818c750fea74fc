/*
 * Checks the player summary that scripts read, first as JSON written from values filled in by
 * hand, then as it is read back from a running game scene. The scene tests enter the game through
 * a StartupRig, change the player through the game's own services, and compare the summary with
 * what those services and the profile hold. Balances are compared as decimal text, since they are
 * arbitrary-size integers. The order of changes matters: Soft is granted before the purchase that
 * spends it, and the lowest balance is checked only after a later grant has raised the current
 * one.
 */
#include <gtest/gtest.h>

#include <gmpxx.h>

#include <memory>
#include <string>

#include "app/LowestSoftBalance.h"
#include "app/PlayerSummary.h"
#include "economy/board/HangarsManager.h"
#include "economy/shop/IShopService.h"
#include "economy/track/IncomeManager.h"
#include "foundation/content/economy/ItemsDatabase.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/items/Box.h"
#include "foundation/items/Unit.h"
#include "foundation/persistence/ITutorialSaveService.h"
#include "foundation/profile/PlayerProfile.h"
#include "platform/di/Container.h"
#include "platform/json/JsonText.h"
#include "tests/startup/StartupRig.h"

namespace tindrel::testing {
namespace {

// Gives the Soft balance as decimal text, the form the summary uses. A list without Soft yields
// "none", which cannot be mistaken for an amount.
std::string Soft(ICurrenciesService& currencies) {
    for (const auto& currency : currencies.GetCurrencies()) {
        if (currency.Type == ECurrencyType::Soft) return currency.Value.get_str();
    }
    return "none";
}

TEST(PlayerSummary, ItsJsonHasTheShapeScriptsRead) {
    app::PlayerSummary summary;
    summary.Soft = "1250";
    summary.SoftLowest = "900";
    summary.Level = 1;
    // A slot is a box flag and a level, so {false, 2} is written as {"unit":2}, {true, 1} as
    // {"box":1} and an empty slot as null. Nulls stay in the list so that an entry's index remains
    // the slot's index. Hard and Science are left unset here and come out as "0".
    summary.Hangars = {app::PlayerSummary::Slot{false, 2}, app::PlayerSummary::Slot{true, 1}, std::nullopt};
    summary.Track = {2};
    summary.Tutorials = {"Intro"};
    EXPECT_EQ(json::Dump(summary.ToJson()),
              R"({"soft":"1250","softLowest":"900","hard":"0","science":"0","level":1,"hangars":[{"unit":2},{"box":1},null],)"
              R"("track":[2],"tutorials":["Intro"]})");
}

TEST(PlayerSummary, ReadsTheBalancesTheBoardTheTrackAndTheTutorialsOfTheGameScene) {
    StartupRig rig;
    di::Container* game = rig.EnterGame();
    ASSERT_TRUE(game);
    auto profile = game->Resolve<PlayerProfile>();
    auto items = game->Resolve<ItemsDatabase>();
    auto hangars = game->Resolve<HangarsManager>();
    auto currencies = game->Resolve<ICurrenciesService>();
    for (size_t slot = 0; slot < profile->Hangars.size(); ++slot) {
        ASSERT_FALSE(profile->Hangars[slot]->IsBusy) << "a new player's board is empty";
    }
    // Slots 0, 1 and 2 are indexed below, so a shorter board has to stop the test here.
    ASSERT_GE(profile->Hangars.size(), 3u);

    currencies->Addition(Currency(ECurrencyType::Soft, mpz_class(1'000'000)));
    // Taken after the grant and before the purchase, so a difference from the summary's balance
    // comes from the price and not from the million added.
    const std::string soft = Soft(*currencies);
    ASSERT_TRUE(game->Resolve<IShopService>()->BuyItem(*profile, *items->GetByLevel(1), ECurrencyType::Soft, true));
    const int32_t unitSlot = 0;
    ASSERT_TRUE(profile->Hangars[unitSlot]->IsBusy);
    auto unit = std::dynamic_pointer_cast<Unit>(profile->Hangars[unitSlot]->GetItem());
    ASSERT_TRUE(unit);
    // A box that opens into a level-2 unit, two slots on.
    hangars->Occupy(*profile, 2, std::make_shared<Box>(Uid(90001), items->GetByLevel(2)->Id, BoxType::Simple),
                    HangarItemAddType::Add);
    game->Resolve<IncomeManager>()->Add(*profile, unit);
    unit->IsWorking = true;
    game->Resolve<ITutorialSaveService>()->AddCompleted("Intro");

    const app::PlayerSummary summary = app::ReadPlayerSummary(*game);
    EXPECT_NE(summary.Soft, soft) << "the unit was paid for";
    EXPECT_EQ(summary.Soft, Soft(*currencies));
    EXPECT_EQ(summary.Level, profile->Level);
    ASSERT_EQ(summary.Hangars.size(), profile->Hangars.size());
    EXPECT_EQ(summary.Hangars[0], (app::PlayerSummary::Slot{false, unit->Model->Level}));
    // The slot between the unit and the box stays empty, which shows that the summary keeps
    // positions instead of packing the occupied slots together.
    EXPECT_EQ(summary.Hangars[1], std::nullopt);
    EXPECT_EQ(summary.Hangars[2], (app::PlayerSummary::Slot{true, 2}));
    EXPECT_EQ(summary.Track, std::vector<int32_t>{unit->Model->Level});
    EXPECT_EQ(summary.Tutorials, std::vector<std::string>{"Intro"});
}

TEST(PlayerSummary, TheLowestSoftBalanceIsTheLowOfTheRunAfterItsPurchases) {
    // The tracker is bound NonLazy because the test never resolves it itself; it has to exist
    // without being asked for.
    StartupRig rig(true, {Installer([](di::Container& game) { game.Bind<app::LowestSoftBalance>().AsSingle().NonLazy(); })});
    di::Container* game = rig.EnterGame();
    ASSERT_TRUE(game);
    auto profile = game->Resolve<PlayerProfile>();
    auto currencies = game->Resolve<ICurrenciesService>();
    rig.Frame();
    ASSERT_TRUE(game->Resolve<IShopService>()->BuyItem(*profile, *game->Resolve<ItemsDatabase>()->GetByLevel(1),
                                                       ECurrencyType::Soft, true));
    // Frames run before the purchase, after it and after the grant, so work done once a frame
    // meets each of the three balances.
    rig.Frame();
    const std::string low = Soft(*currencies);
    currencies->Addition(Currency(ECurrencyType::Soft, mpz_class(30)));
    rig.Frame();

    const app::PlayerSummary summary = app::ReadPlayerSummary(*game);
    EXPECT_EQ(summary.SoftLowest, low);
    // With a low of 970, the grant of 30 makes the current balance 1000 while the lowest must
    // still read 970.
    EXPECT_EQ(mpz_class(summary.Soft), mpz_class(low) + 30);
}

}  // namespace
}  // namespace tindrel::testing
