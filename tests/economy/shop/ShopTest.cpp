/*
 * Runs the shop from price calculation to delivery of what was bought. Price tests read
 * PurchaseManager and PriceCompounding directly; ShopTest buys through the world's own
 * ShopService, whose hard-currency shop is a recorder that the test answers by hand; HardShopRig
 * puts a second ShopService over the real HardShopService and plays the backend. Coin purchases
 * finish inside BuyItem, while video and hard-currency purchases deliver only after a later signal
 * on the bus. Prepared random numbers must be queued before the code that draws them, as the
 * free-upgrade countdown depends on them.
 */
#include <gtest/gtest.h>

#include "economy/shop/HardShopService.h"
#include "economy/shop/PriceCompounding.h"
#include "foundation/signals/SignalConfirmPurchaseAlert.h"
#include "foundation/signals/SignalNotEnoughHard.h"
#include "economy/board/DragResolver.h"
#include "economy/currencies/CurrenciesService.h"
#include "economy/items/UnitFactory.h"
#include "economy/profile/ProfileManager.h"
#include "economy/boxes/BoxManager.h"
#include "economy/shop/PurchaseManager.h"
#include "economy/shop/ShopService.h"
#include "ecs/generated/Parameter/ParameterEntity.h"
#include "foundation/content/economy/ItemsDatabase.h"
#include "foundation/content/economy/ShopDatabase.h"
#include "foundation/content/skills/GameplayBonusesDatabase.h"
#include "foundation/signals/SignalBuyProduct.h"
#include "foundation/items/Unit.h"
#include "foundation/signals/SignalAdVideoComplete.h"
#include "foundation/signals/SignalBuyUnit.h"
#include "foundation/signals/SignalDebitHardPlace.h"
#include "foundation/signals/SignalFreeUpgradeUnit.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "foundation/signals/SignalGetUnit.h"
#include "foundation/signals/SignalNewUnitLevel.h"
#include "foundation/signals/SignalShopItemsByAds.h"
#include "tests/support/di/RecordingSignalLog.h"
#include "tests/support/economy/EconomyWorld.h"
#include "tests/support/foundation/RecordingValtorApiManager.h"

namespace tindrel::testing {
namespace {

TEST(PriceTableTest, CompoundingAndDiscountAcrossPurchaseCounts) {
    struct Case {
        int64_t base;
        int32_t count;
        const char* discount;
        const char* expected;
    };
    const Case cases[] = {
        {1000, 0, "1", "1000"},   {1000, 1, "1", "1170"},   {1000, 2, "1", "1357"}, {1000, 2, "0.9", "1221"},
        {1357, 0, "0.75", "1017"}, {50, 0, "1", "50"},      {50, 40, "1", "50"},    {99, 7, "0.5", "49"},
        {1000, 2, "-0.5", "0"},   {1000, 10, "1", "4621"}, {100, 3, "1", "151"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.base) + " x" + std::to_string(c.count) + " " + c.discount);
        // The base under test goes into the row of model 1; the discount and the purchase record
        // below are then set on this fresh world, so no case affects another.
        EconomyWorld world({{1, "5", "10", c.base, 2}, {2, "5", "10", 1, 2}});
        world.Parameter(EParameterType::CatShopDiscount).ReplaceMultiplier(BigDecimal::Parse(c.discount));
        // With a count of 0 no record is added, so those cases also cover a model that was never
        // bought.
        if (c.count > 0) world.profile->BoughtItems.Add(std::make_shared<BoughtItemVo>(1, c.count));
        const Currency price = world.purchaseManager->CalculatePrice(*world.profile, *world.items->Get(1),
                                                                     ECurrencyType::Soft);
        EXPECT_EQ(price.Type, ECurrencyType::Soft);
        EXPECT_EQ(price.Value.get_str(), c.expected);
    }
}

// One object serves all the bases, and 150 comes after 300, so it also has to answer a count lower
// than the one before.
TEST(PriceTableTest, KeptStepsMatchTheLoopAtEveryCount) {
    PriceCompounding compounding;
    for (int64_t base : {99, 100, 1000, 123456789}) {
        for (int32_t count : {0, 1, 2, 17, 300, 150, 1000}) {
            EXPECT_EQ(compounding.Compound(base, count), PriceCompounding::CompoundByLoop(base, count))
                << base << " x" << count;
        }
    }
}

// Five earlier purchases and a half-price discount are both in place, yet the hard price stays at
// 2: neither compounding nor the discount applies to it.
TEST(PriceTableTest, HardPriceIsTheConfiguredOne) {
    EconomyWorld world;
    world.profile->BoughtItems.Add(std::make_shared<BoughtItemVo>(1, 5));
    world.Parameter(EParameterType::CatShopDiscount).ReplaceMultiplier(BigDecimal::Parse("0.5"));
    const Currency price = world.purchaseManager->CalculatePrice(*world.profile, *world.items->Get(1), ECurrencyType::Hard);
    EXPECT_EQ(price.Type, ECurrencyType::Hard);
    EXPECT_EQ(price.Value, 2);
}

// A world with six empty slots, 100000 coins and 100 of the hard currency. Each test gets its own,
// so balances and the countdown start afresh.
class ShopTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.AddEmptyHangars(6);
        // Queued before InitializeServices, because the shop draws its countdown while it is being
        // initialized.
        world.random->Ints({5});  // free upgrade on the 5th coin box
        world.InitializeServices();
        world.currencies->SetCurrency(ECurrencyType::Soft, 100000);
        world.currencies->SetCurrency(ECurrencyType::Hard, 100);
    }

    const ItemVo& Model(int32_t id) { return *world.items->Get(id); }

    EconomyWorld world;
};

// Model 2 costs 2000 at first and 2000 + 20 times 17 = 2340 the second time, so the second debit
// proves that the first purchase was counted before the next price was worked out.
TEST_F(ShopTest, CoinPurchaseDebitsCountsAndPlacesABox) {
    RecordingSignalLog signals{*world.bus};
    signals.Record<SignalGetUnit>("SignalGetUnit", [](const SignalGetUnit& s) { return std::to_string(s.Level); })
        .Record<SignalBuyUnit>("SignalBuyUnit");
    EXPECT_TRUE(world.shopService->BuyItem(*world.profile, Model(2), ECurrencyType::Soft, false));
    EXPECT_TRUE(world.shopService->BuyItem(*world.profile, Model(2), ECurrencyType::Soft, false));
    EXPECT_EQ(world.Balance(ECurrencyType::Soft), 100000 - 2000 - 2340);
    // Both purchases share one record whose count rises to 2; a second record for the same model
    // would break this.
    ASSERT_EQ(world.profile->BoughtItems.Count(), 1);
    EXPECT_EQ(world.profile->BoughtItems[0]->Count, 2);
    EXPECT_EQ(world.profile->Hangars[0]->GetItem()->Type(), ItemType::Box);
    EXPECT_EQ(world.profile->Boxes[1]->BoxType, BoxType::Store);
    EXPECT_EQ(world.analytics->Events, (std::vector<std::string>{"shop.buy level=2", "shop.buy level=2"}));
    EXPECT_EQ(world.sounds->Sounds, (std::vector<std::string>{"BuyUnit", "BuyUnit"}));
    // SignalGetUnit comes before SignalBuyUnit in each purchase, and the comparison fixes that
    // order.
    EXPECT_EQ(signals.Lines, (std::vector<std::string>{"SignalGetUnit(2)", "SignalBuyUnit", "SignalGetUnit(2)",
                                                       "SignalBuyUnit"}));
}

TEST_F(ShopTest, NothingIsChargedWithoutAFreeSlotOrEnoughCoins) {
    // Too few coins for model 1 while every slot is still free, so only the balance can cause this
    // refusal.
    world.currencies->SetCurrency(ECurrencyType::Soft, 999);
    EXPECT_FALSE(world.shopService->BuyItem(*world.profile, Model(1), ECurrencyType::Soft, false));
    EXPECT_EQ(world.Balance(ECurrencyType::Soft), 999);
    world.currencies->SetCurrency(ECurrencyType::Soft, 100000);
    // Now the coins suffice and the board is full. The recorder is created after the first
    // refusal, so it holds only the notice about the missing slot.
    for (int slot = 0; slot < 6; ++slot) world.PlaceUnit(1, slot);
    RecordingSignalLog notices{*world.bus};
    notices.Record<SignalGameplayNotification>("SignalGameplayNotification",
                                               [](const SignalGameplayNotification& n) { return n.Message; });
    EXPECT_FALSE(world.shopService->BuyItem(*world.profile, Model(1), ECurrencyType::Soft, false));
    EXPECT_EQ(world.Balance(ECurrencyType::Soft), 100000);
    EXPECT_FALSE(world.shopService->HasFreeHangar(*world.profile));
    EXPECT_EQ(notices.Lines,
              std::vector<std::string>{"SignalGameplayNotification(Ui.GameplayNotifications.NoFreeHangar)"});
}

// The last argument of BuyItem selects the fast path: the unit stands in the slot at once, with no
// box. It still counts towards the next price, but the free-upgrade countdown stays at 5.
TEST_F(ShopTest, FastBuyPlacesACountedUnit) {
    EXPECT_TRUE(world.shopService->BuyItem(*world.profile, Model(1), ECurrencyType::Soft, true));
    ASSERT_TRUE(world.UnitAt(0));
    EXPECT_EQ(world.UnitAt(0)->Model->Level, 1);
    EXPECT_EQ(world.profile->BoughtItems[0]->Count, 1);
    EXPECT_TRUE(world.profile->Boxes.empty());
    EXPECT_EQ(world.shopService->FreeUpgradeCount(), 5);
}

TEST_F(ShopTest, VideoPurchaseAddsAnUncountedStoreBox) {
    // This only asks for the video. The box comes when the completion signal returns the state
    // that was recorded with the request.
    world.shopService->BuyByAds(*world.profile, 3);
    ASSERT_EQ(world.ads->Places, std::vector<std::string>{"game.shopbuy"});
    world.bus->Fire(SignalAdVideoComplete(AdPlace::BuyFreeUnit, world.ads->States[0]));
    ASSERT_EQ(world.profile->Boxes.size(), 1u);
    EXPECT_EQ(world.profile->Boxes[0]->UnitModelId, 3);
    // No purchase is counted, so a video does not raise the coin price of the model.
    EXPECT_EQ(world.profile->BoughtItems.Count(), 0);
    EXPECT_EQ(world.Balance(ECurrencyType::Soft), 100000);
}

TEST_F(ShopTest, HardPurchaseAddsItsBoxOnlyWhenTheBackendAccepts) {
    // True here means that the request was taken, not that anything was bought: the box list stays
    // empty until the debit signal arrives.
    EXPECT_TRUE(world.shopService->BuyItem(*world.profile, Model(3), ECurrencyType::Hard, false));
    ASSERT_EQ(world.hardShop->Calls.size(), 1u);
    EXPECT_EQ(world.hardShop->Calls[0].Place, "shop");
    EXPECT_EQ(world.hardShop->Calls[0].Price, Currency(ECurrencyType::Hard, 8));
    EXPECT_EQ(world.hardShop->Calls[0].Type, EProductType::Cat);
    EXPECT_TRUE(world.profile->Boxes.empty());
    world.hardShop->Calls[0].Confirm();  // the player confirms the pop-up

    // A second purchase refused while the first waits must not take its place.
    world.hardShop->Answer = false;
    EXPECT_FALSE(world.shopService->BuyItem(*world.profile, Model(5), ECurrencyType::Hard, false));
    // The board filled meanwhile: the paid box waits in the queue.
    for (int slot = 0; slot < 6; ++slot) world.PlaceUnit(1, slot);
    world.bus->Fire(SignalDebitHardPlace(HardPlace::Shop));
    ASSERT_EQ(world.profile->BoxesQueue.Count(), 1);
    EXPECT_EQ(world.profile->BoxesQueue[0]->UnitModelId, 3);
    world.bus->Fire(SignalDebitHardPlace(HardPlace::Shop));  // a stray second reply adds nothing
    EXPECT_EQ(world.profile->BoxesQueue.Count(), 1);
    // Freeing slot 2 lets the waiting box leave the queue and take that very slot.
    world.dragResolver->Remove(world.UnitAt(2));
    EXPECT_EQ(std::dynamic_pointer_cast<Box>(world.profile->Hangars[2]->GetItem())->UnitModelId, 3);
    // A hard-currency purchase neither counts towards the coin price nor touches the coins.
    EXPECT_EQ(world.profile->BoughtItems.Count(), 0);
    EXPECT_EQ(world.Balance(ECurrencyType::Soft), 100000);
}

// The shop over the real hard-currency service: pop-ups, confirmations and the
// backend's replies as the game runs them.
struct HardShopRig {
    // Declared first and so destroyed last, which keeps the bus and the other services alive for
    // the members below.
    EconomyWorld world;
    std::shared_ptr<RecordingValtorApiManager> api = std::make_shared<RecordingValtorApiManager>();
    std::shared_ptr<HardShopService> hardShop;
    std::shared_ptr<ShopService> shop;
    // Copies of the alerts, so a test can hold several open pop-ups and confirm them later in the
    // order it chooses.
    std::vector<SignalConfirmPurchaseAlert> popUps;
    rx::Disposable popUpSubscription;

    HardShopRig() {
        // Both signals are declared before the hard shop is built and before the rig subscribes to
        // the alert.
        world.bus->DeclareSignal<SignalConfirmPurchaseAlert>();
        world.bus->DeclareSignal<SignalNotEnoughHard>();
        world.AddEmptyHangars(6);
        world.random->Ints({5, 5});  // both shops draw their free-upgrade countdown
        world.InitializeServices();
        // Built after InitializeServices, since it shares the services of the world. The new shop
        // receives this one in place of the world's recorder.
        hardShop = std::make_shared<HardShopService>(world.analytics, world.currencies, api, world.bus,
                                                     world.scheduler);
        shop = std::make_shared<ShopService>(world.purchaseManager, world.items, world.profile, world.shop,
                                             world.hangars, world.bus, world.sprites, world.bonuses, world.analytics,
                                             world.unitFactory, world.sounds, world.profileManager, world.boxManager,
                                             hardShop, world.ads, world.random, world.scheduler);
        shop->Initialize();
        // The handler keeps a pointer to this rig, so a rig must stay where it was built and not
        // be copied or moved.
        popUpSubscription = world.bus->Subscribe<SignalConfirmPurchaseAlert>(
            [this](const SignalConfirmPurchaseAlert& alert) { popUps.push_back(alert); });
        world.currencies->SetCurrency(ECurrencyType::Hard, 100);
    }
    ~HardShopRig() {
        // The shop goes first because it uses the hard shop; both are disposed of while the world
        // still exists.
        shop->Dispose();
        hardShop->Dispose();
    }

    // The backend accepts the purchase it was last sent.
    void Accept() {
        // Needs at least one purchase sent before, as back() on an empty list is undefined. The
        // reply repeats the type and price text of that purchase.
        const auto& sent = api->Purchases.back();
        world.bus->Fire(SignalBuyProduct({}, sent.Type, sent.Text));
    }
};

// Two pop-ups are open together, so each confirmation must carry its own model rather than the one
// asked for last. Confirmed in turn, they cost 4 + 32 and leave 64 of the 100; when the second is
// confirmed too early, only the 4 is spent and 96 remain.
TEST(HardShopPurchaseTest, EachConfirmationBuysTheModelOfItsOwnPopUp) {
    struct Case {
        const char* name;
        bool secondWhileFirstWaits;
        std::vector<int32_t> boxes;
        long spent;
    };
    const Case cases[] = {
        {"confirmed one after the other", false, {2, 5}, 4 + 32},
        {"second confirmed while the first waits", true, {2}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HardShopRig rig;
        // Two pop-ups open at once: model 2 for 4 Valtor, then model 5 for 32.
        ASSERT_TRUE(rig.shop->BuyItem(*rig.world.profile, *rig.world.items->Get(2), ECurrencyType::Hard, false));
        ASSERT_TRUE(rig.shop->BuyItem(*rig.world.profile, *rig.world.items->Get(5), ECurrencyType::Hard, false));
        ASSERT_EQ(rig.popUps.size(), 2u);

        rig.popUps[0].SuccessCallback();
        if (c.secondWhileFirstWaits) rig.popUps[1].SuccessCallback();  // refused: one purchase at a time
        // The reply ends the purchase in progress, so in the first case the second confirmation
        // below is accepted.
        rig.Accept();
        if (!c.secondWhileFirstWaits) {
            rig.popUps[1].SuccessCallback();
            rig.Accept();
        }

        std::vector<int32_t> boxes;
        for (const auto& box : rig.world.profile->Boxes) boxes.push_back(box->UnitModelId);
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(rig.world.Balance(ECurrencyType::Hard), 100 - c.spent);
        // One request per delivered box: the refused confirmation sent nothing to the backend.
        ASSERT_EQ(rig.api->Purchases.size(), c.boxes.size());
        EXPECT_EQ(rig.api->Purchases[0].Text, "4");
        if (c.boxes.size() > 1) {
            EXPECT_EQ(rig.api->Purchases[1].Text, "32");
        }
    }
}

// A purchase in the Ads currency is refused outright through BuyItem; videos go through BuyByAds
// instead.
TEST_F(ShopTest, AdsCurrencyNeverGoesToTheHardShop) {
    EXPECT_FALSE(world.shopService->BuyItem(*world.profile, Model(1), ECurrencyType::Ads, false));
    EXPECT_TRUE(world.hardShop->Calls.empty());
    EXPECT_TRUE(world.profile->Boxes.empty());
}

TEST_F(ShopTest, FreeUpgradeIsOfferedOnTheDrawnPurchase) {
    RecordingSignalLog offered{*world.bus};
    offered.Record<SignalFreeUpgradeUnit>("SignalFreeUpgradeUnit",
                                          [](const SignalFreeUpgradeUnit& u) { return std::to_string(u.Hangar); });
    // The next countdown, drawn when the fifth purchase uses up the first one. It has to be queued
    // before the loop.
    world.random->Ints({3});
    for (int i = 0; i < 5; ++i) world.shopService->BuyItem(*world.profile, Model(1), ECurrencyType::Soft, false);
    // Slots are numbered from 0, so the fifth box stands in hangar 4. The earlier four purchases
    // offer nothing.
    EXPECT_EQ(offered.Lines, std::vector<std::string>{"SignalFreeUpgradeUnit(4)"});
    EXPECT_EQ(world.shopService->FreeUpgradeCount(), 3);
}

TEST_F(ShopTest, FreeUnitOfferOpensAfterTheCooldownAndANewLevelClosesIt) {
    world.profile->MaxUnitLevel = 2;
    RecordingSignalLog offers{*world.bus};
    // An empty list is written as a dash, which tells a closed offer apart from an open one in the
    // recorded lines.
    offers.Record<SignalShopItemsByAds>("SignalShopItemsByAds", [](const SignalShopItemsByAds& a) {
        return a.List.empty() ? std::string("-") : a.List[0];
    });
    // Sixty frames of 1.0 are not yet enough; the offer opens on the next one.
    for (int i = 0; i < 60; ++i) world.Frame(1.0f);
    EXPECT_TRUE(offers.Lines.empty());
    world.Frame(1.0f);
    EXPECT_EQ(offers.Lines, std::vector<std::string>{"SignalShopItemsByAds(Cat1)"});
    EXPECT_TRUE(world.shopService->IsAdsBuy());
    // A unit of level 3 exceeds the maximum of 2 set above, and that new level withdraws the
    // offer.
    world.bus->Fire(SignalNewUnitLevel(world.unitFactory->Create(3)));
    EXPECT_FALSE(world.shopService->IsAdsBuy());
    EXPECT_EQ(offers.Lines.back(), "SignalShopItemsByAds(-)");
}

// The fast-buy unit is the one named by the row, not the row's own item: the row of Cat3 yields
// Cat2.
TEST_F(ShopTest, FastBuyUnitComesFromTheRow) {
    world.shopService->SetFastBuyUnit(world.shop->GetItems("Cat3"));
    EXPECT_EQ(world.shopService->GetFastBuyUnit()->Name, "Cat2");
}

}  // namespace
}  // namespace tindrel::testing
