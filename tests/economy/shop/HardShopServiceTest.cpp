/*
 * Follows a hard-currency purchase through HardShopService, from the pop-up to the debit.
 * BuyProduct fires a confirmation signal, its callback sends the product to the backend, and a
 * reply on the bus with the same product type and text debits the balance and tells the place that
 * sold it. The tests play both the player, by calling the callback, and the backend, by firing
 * reply signals. ShopRig records the shop's signals in order, so a test can check what was fired
 * as well as the balance, the requests sent and whether a purchase is still waiting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "economy/currencies/CrossSceneManager.h"
#include "economy/currencies/CurrenciesService.h"
#include "economy/shop/HardShopService.h"
#include "foundation/signals/SignalBuyProduct.h"
#include "foundation/signals/SignalBuyProductFailed.h"
#include "foundation/signals/SignalConfirmPurchaseAlert.h"
#include "foundation/signals/SignalDebitHardPlace.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "foundation/signals/SignalHardBalance.h"
#include "foundation/signals/SignalNotEnoughHard.h"
#include "foundation/signals/SignalScienceBalance.h"
#include "tests/support/di/RecordingSignalLog.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "tests/support/economy/SmallWorld.h"
#include "tests/support/economy/EconomyFakes.h"
#include "tests/support/foundation/RecordingValtorApiManager.h"

namespace tindrel {
namespace {

// The shop with a hard balance, a recording backend and a hand-driven clock.
struct ShopRig {
    testing::SmallWorld World;
    std::shared_ptr<di::SignalBus> Bus = std::make_shared<di::SignalBus>();
    std::shared_ptr<rx::Scheduler> Clock = std::make_shared<rx::Scheduler>();
    std::shared_ptr<testing::RecordingAnalytics> Analytics = std::make_shared<testing::RecordingAnalytics>();
    std::shared_ptr<testing::RecordingValtorApiManager> Api = std::make_shared<testing::RecordingValtorApiManager>();
    // Currencies and Shop stay null until the constructor body, because the signals must be
    // declared and the balances added before they are built.
    std::shared_ptr<CurrenciesService> Currencies;
    std::shared_ptr<HardShopService> Shop;
    // Takes the bus by dereferencing it during member initialization, so Bus has to be declared
    // above it.
    testing::RecordingSignalLog Log{*Bus};

    explicit ShopRig(long hard) {
        Bus->DeclareSignal<SignalHardBalance>();
        Bus->DeclareSignal<SignalScienceBalance>();
        Bus->DeclareSignal<SignalGameplayNotification>();
        Bus->DeclareSignal<SignalConfirmPurchaseAlert>();
        Bus->DeclareSignal<SignalNotEnoughHard>();
        Bus->DeclareSignal<SignalWindowOpen>();
        Bus->DeclareSignal<SignalBuyProduct>();
        Bus->DeclareSignal<SignalBuyProductFailed>();
        Bus->DeclareSignal<SignalDebitHardPlace>();
        // Both currencies go into the world before CurrenciesService receives it, and Hard()
        // relies on the hard one being there.
        World.AddCurrency(ECurrencyType::Soft, 0);
        World.AddCurrency(ECurrencyType::Hard, hard);
        Currencies = std::make_shared<CurrenciesService>(std::make_shared<PlayerProfile>(),
                                                         std::make_shared<CrossSceneManager>(Bus), Bus, World.World);
        Shop = std::make_shared<HardShopService>(Analytics, Currencies, Api, Bus, Clock);
        // Only these five signals reach Log.Lines. Balance changes and backend replies are left
        // out, so the exact comparisons of Lines below hold only what the shop shows or announces.
        // Recording another signal here can break them.
        Log.Record<SignalConfirmPurchaseAlert>("ConfirmPurchaseAlert")
            .Record<SignalNotEnoughHard>("NotEnoughHard")
            .Record<SignalWindowOpen>("WindowOpen")
            .Record<SignalDebitHardPlace>("DebitHardPlace")
            .Record<SignalGameplayNotification>("GameplayNotification");
    }

    mpz_class Hard() { return Currencies->GetCurrency(ECurrencyType::Hard).currencyAmount()->Value; }

    // The player presses confirm on the last pop-up shown.
    void ConfirmLast() {
        // Last gives null when no such signal was recorded. The assertion then leaves only this
        // helper, and the calling test carries on after recording the failure.
        const auto* alert = Log.Last<SignalConfirmPurchaseAlert>();
        ASSERT_NE(alert, nullptr);
        alert->SuccessCallback();
    }

    // Two updates are needed: a time-out scheduled since the last frame would miss the whole step
    // if the clock jumped at once. The empty first frame takes it in, and the second one counts in
    // full.
    void Seconds(float seconds) {
        // Work scheduled in a frame counts from the next one.
        Clock->Update(0.0f, 0.0f);
        Clock->Update(seconds, seconds);
    }
};

TEST(HardShopService, EachPlaceSendsItsProductAndTextOnlyAfterConfirmation) {
    struct Case {
        HardPlace place;
        EProductType type;
        long price;
        std::string text;
    };
    // A unit from the shop is identified by its price as text, so 250 becomes "250", while a skill
    // is identified by the name of its place. The backend's reply carries the same text, which is
    // how the shop recognises it.
    const Case cases[] = {
        {HardPlace::Shop, EProductType::Cat, 250, "250"},
        {HardPlace::SpeedBoost, EProductType::Skill, 10, "speedboost"},
        {HardPlace::FreeUpgrade, EProductType::Skill, 10, "freeupgrade"},
        {HardPlace::MewBonus, EProductType::Skill, 10, "mewbonus"},
        {HardPlace::OfflineEarning, EProductType::Skill, 10, "offlineearning"},
        {HardPlace::Shop, EProductType::Lootbox, 10, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place.Place);
        ShopRig rig(1000);
        ASSERT_TRUE(rig.Shop->BuyProduct(c.place, {ECurrencyType::Hard, c.price}, c.type));
        // The click is counted when BuyProduct is called, before the player has confirmed
        // anything.
        EXPECT_EQ(rig.Analytics->Events, std::vector<std::string>{"hard.count.click placement=" + c.place.Place});
        EXPECT_EQ(rig.Log.Last<SignalConfirmPurchaseAlert>()->ValtorPrice, c.price);
        EXPECT_TRUE(rig.Api->Purchases.empty()) << "nothing is sent before the player confirms";
        EXPECT_EQ(rig.Hard(), 1000);

        rig.ConfirmLast();
        ASSERT_EQ(rig.Api->Purchases.size(), 1u);
        EXPECT_EQ(rig.Api->Purchases[0].Type, c.type);
        EXPECT_EQ(rig.Api->Purchases[0].Text, c.text);
        EXPECT_EQ(rig.Hard(), 1000) << "nothing is debited before the backend accepts";
    }
}

TEST(HardShopService, TheAcceptingReplyDebitsAndTellsThePlaceOnce) {
    ShopRig rig(300);
    ASSERT_TRUE(rig.Shop->BuyProduct(HardPlace::Shop, {ECurrencyType::Hard, 250}, EProductType::Cat));
    rig.ConfirmLast();
    // The reply must repeat the type and text that were sent, here Cat and "250". The debit then
    // leaves 300 - 250 = 50.
    rig.Bus->Fire(SignalBuyProduct({}, EProductType::Cat, "250"));
    EXPECT_EQ(rig.Hard(), 50);
    ASSERT_NE(rig.Log.Last<SignalDebitHardPlace>(), nullptr);
    EXPECT_EQ(rig.Log.Last<SignalDebitHardPlace>()->Place, HardPlace::Shop);
    EXPECT_FALSE(rig.Shop->IsWaitingPurchase());

    // A stray second reply answers nothing.
    rig.Bus->Fire(SignalBuyProduct({}, EProductType::Cat, "250"));
    EXPECT_EQ(rig.Hard(), 50);
    EXPECT_EQ(rig.Log.Lines,
              (std::vector<std::string>{"ConfirmPurchaseAlert", "DebitHardPlace"}));
}

// Paid for: the place that sold the product hears it whichever listener before it fails.
TEST(HardShopService, AListenerThatThrowsOnTheDebitKeepsThePurchaseWhole) {
    ShopRig rig(300);
    // Subscribed ahead of the seller, so the exception comes before the listener that must still
    // be told.
    auto failing = rig.Bus->Subscribe<SignalDebitHardPlace>([] { throw std::runtime_error("a failing listener"); });
    int sold = 0;
    auto seller = rig.Bus->Subscribe<SignalDebitHardPlace>([&] { ++sold; });
    ASSERT_TRUE(rig.Shop->BuyProduct(HardPlace::Shop, {ECurrencyType::Hard, 250}, EProductType::Cat));
    rig.ConfirmLast();
    // The exception must not leave Fire either: by then the balance is debited, and the purchase
    // has to finish with its record cleared.
    EXPECT_NO_THROW(rig.Bus->Fire(SignalBuyProduct({}, EProductType::Cat, "250")));
    EXPECT_EQ(rig.Hard(), 50);
    EXPECT_EQ(sold, 1);
    EXPECT_FALSE(rig.Shop->IsWaitingPurchase());
}

TEST(HardShopService, OnlyTheReplyToItsOwnProductCompletesAPurchase) {
    struct Case {
        const char* name;
        HardPlace place;
        EProductType type;
        long price;
    };
    struct Reply {
        EProductType type;
        const char* parameter;
    };
    // Replies to other purchases: a lootbox, a science pack, another unit, another place.
    const Reply others[] = {
        {EProductType::Lootbox, "7"}, {EProductType::Science, "pack1"}, {EProductType::Cat, "250"},
        {EProductType::Skill, "freeupgrade"}, {EProductType::Lootbox, ""},
    };
    const Case cases[] = {
        {"unit", HardPlace::Shop, EProductType::Cat, 100},
        {"speed boost", HardPlace::SpeedBoost, EProductType::Skill, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShopRig rig(1000);
        ASSERT_TRUE(rig.Shop->BuyProduct(c.place, {ECurrencyType::Hard, c.price}, c.type));
        rig.ConfirmLast();
        for (const Reply& other : others) {
            rig.Bus->Fire(SignalBuyProduct({}, other.type, other.parameter));
        }
        EXPECT_TRUE(rig.Shop->IsWaitingPurchase());
        EXPECT_EQ(rig.Hard(), 1000);
        EXPECT_EQ(rig.Log.Last<SignalDebitHardPlace>(), nullptr);

        // The answer is built from the recorded request, so it matches whatever text the shop
        // chose for this place.
        const auto& sent = rig.Api->Purchases.at(0);
        rig.Bus->Fire(SignalBuyProduct({}, sent.Type, sent.Text));
        EXPECT_FALSE(rig.Shop->IsWaitingPurchase());
        EXPECT_EQ(rig.Hard(), 1000 - c.price);
        ASSERT_NE(rig.Log.Last<SignalDebitHardPlace>(), nullptr);
        EXPECT_EQ(rig.Log.Last<SignalDebitHardPlace>()->Place, c.place);
    }
}

TEST(HardShopService, TooLittleBalanceOpensTheNotEnoughWindowWithTheMissingAmount) {
    ShopRig rig(40);
    // The balance is checked before any pop-up: 100 - 40 leaves 60 missing, so the call returns
    // false and no confirmation is shown.
    EXPECT_FALSE(rig.Shop->BuyProduct(HardPlace::SpeedBoost, {ECurrencyType::Hard, 100}, EProductType::Skill));
    // The missing amount is announced before the window opens, and this comparison fixes that
    // order.
    EXPECT_EQ(rig.Log.Lines, (std::vector<std::string>{"NotEnoughHard", "WindowOpen"}));
    EXPECT_EQ(rig.Log.Last<SignalNotEnoughHard>()->_value, 60);
    EXPECT_EQ(rig.Log.Last<SignalWindowOpen>()->WindowType, "NotEnoughCashWindow");
    // A call refused for lack of balance still counts as a click.
    EXPECT_EQ(rig.Analytics->Events.size(), 1u);
}

TEST(HardShopService, OnePurchaseAtATime) {
    ShopRig rig(1000);
    int firstConfirmed = 0;
    int secondConfirmed = 0;
    // An open pop-up does not reserve the shop. Only a confirmation makes a purchase pending, so
    // the second BuyProduct below also returns true.
    ASSERT_TRUE(rig.Shop->BuyProduct(HardPlace::Shop, {ECurrencyType::Hard, 100}, EProductType::Cat,
                                     [&] { ++firstConfirmed; }));
    // A second pop-up shown before the first is confirmed.
    ASSERT_TRUE(rig.Shop->BuyProduct(HardPlace::SpeedBoost, {ECurrencyType::Hard, 10}, EProductType::Skill,
                                     [&] { ++secondConfirmed; }));
    EXPECT_EQ(firstConfirmed + secondConfirmed, 0) << "nothing is confirmed by opening a pop-up";
    const auto alerts = rig.Log.All<SignalConfirmPurchaseAlert>();
    ASSERT_EQ(alerts.size(), 2u);
    // Copied out so that the second pop-up can still be confirmed after the first purchase has
    // become pending.
    auto secondConfirm = alerts[1]->SuccessCallback;
    alerts[0]->SuccessCallback();  // the player confirms the first

    EXPECT_FALSE(rig.Shop->BuyProduct(HardPlace::MewBonus, {ECurrencyType::Hard, 10}, EProductType::Skill))
        << "no pop-up while one is waiting";
    // BuyProduct's own check cannot stop this one, since its pop-up was opened while nothing was
    // pending. The confirmation has to check again, or two requests would be waiting for replies
    // at once.
    secondConfirm();
    EXPECT_EQ(rig.Api->Purchases.size(), 1u) << "the second confirmation is refused";
    EXPECT_EQ(firstConfirmed, 1);
    EXPECT_EQ(secondConfirmed, 0) << "the caller hears only of the confirmation that was sent";

    rig.Bus->Fire(SignalBuyProduct({}, EProductType::Cat, "100"));
    EXPECT_EQ(rig.Hard(), 900) << "the reply completes the first record only";
    EXPECT_EQ(rig.Log.Last<SignalDebitHardPlace>()->Place, HardPlace::Shop);
    // Three calls were made and the refused MewBonus one is among them.
    EXPECT_EQ(rig.Analytics->Events.size(), 3u) << "every call is counted";
}

TEST(HardShopService, AFailedOrUnansweredPurchaseClearsTheRecordAndTellsThePlayer) {
    // Both endings must leave the same state behind, so they share every check after the branch.
    for (const bool timesOut : {false, true}) {
        SCOPED_TRACE(timesOut ? "time-out" : "refusal");
        ShopRig rig(1000);
        ASSERT_TRUE(rig.Shop->BuyProduct(HardPlace::Shop, {ECurrencyType::Hard, 100}, EProductType::Cat));
        rig.ConfirmLast();
        if (timesOut) {
            // Stops one second short of the limit, and the two seconds after it end one second
            // past it. The margin on each side keeps the test clear of the exact boundary.
            rig.Seconds(HardShopService::ReplyTimeoutSeconds - 1.0f);
            EXPECT_TRUE(rig.Shop->IsWaitingPurchase()) << "still inside the time-out";
            rig.Seconds(2.0f);
        } else {
            // Calls the handler directly with only an error code. The next test covers the refusal
            // that arrives on the bus and names a product.
            rig.Shop->OnBuyProductFailed(ValtorApiErrorCode(3));
        }
        EXPECT_FALSE(rig.Shop->IsWaitingPurchase());
        ASSERT_NE(rig.Log.Last<SignalGameplayNotification>(), nullptr);
        EXPECT_EQ(rig.Log.Last<SignalGameplayNotification>()->Message, HardShopService::PurchaseFailedMessage);

        // A reply that comes after all pays nothing out, and the shop is open again.
        rig.Bus->Fire(SignalBuyProduct({}, EProductType::Cat, "100"));
        EXPECT_EQ(rig.Hard(), 1000);
        EXPECT_EQ(rig.Log.Last<SignalDebitHardPlace>(), nullptr);
        // Returns true only if no purchase is pending, so this also shows that the late reply did
        // not bring the old record back.
        EXPECT_TRUE(rig.Shop->BuyProduct(HardPlace::Shop, {ECurrencyType::Hard, 100}, EProductType::Cat));
    }
}

TEST(HardShopService, TheBackendsRefusalOfThePendingProductEndsThePurchase) {
    ShopRig rig(1000);
    ASSERT_TRUE(rig.Shop->BuyProduct(HardPlace::Shop, {ECurrencyType::Hard, 100}, EProductType::Cat));
    rig.ConfirmLast();

    // The first refusal has the right text with the wrong type, the second the right type with the
    // wrong text. Each differs in one field only, so both fields have to be compared.
    rig.Bus->Fire(SignalBuyProductFailed(ValtorApiErrorCode(3), EProductType::Lootbox, "100"));
    rig.Bus->Fire(SignalBuyProductFailed(ValtorApiErrorCode(3), EProductType::Cat, "99"));
    EXPECT_TRUE(rig.Shop->IsWaitingPurchase()) << "another product's refusal is not this purchase's answer";

    rig.Bus->Fire(SignalBuyProductFailed(ValtorApiErrorCode(3), EProductType::Cat, "100"));
    EXPECT_FALSE(rig.Shop->IsWaitingPurchase());
    ASSERT_NE(rig.Log.Last<SignalGameplayNotification>(), nullptr);
    EXPECT_EQ(rig.Log.Last<SignalGameplayNotification>()->Message, HardShopService::PurchaseFailedMessage);
    // Nothing has to be given back after a refusal, because the debit waits for an accepting
    // reply.
    EXPECT_EQ(rig.Hard(), 1000);
}

TEST(HardShopService, APriceInAnotherCurrencyNeverChargesValtor) {
    for (const ECurrencyType type : {ECurrencyType::Ads, ECurrencyType::Soft}) {
        ShopRig rig(1000);
        // The price is 0 so that the balance cannot be the reason for the refusal: only the
        // currency is left to explain the false. The empty log shows that neither a pop-up nor the
        // not-enough window appeared.
        EXPECT_FALSE(rig.Shop->BuyProduct(HardPlace::Shop, {type, 0}, EProductType::Cat));
        EXPECT_TRUE(rig.Log.Lines.empty());
        EXPECT_TRUE(rig.Api->Purchases.empty());
        EXPECT_EQ(rig.Hard(), 1000);
    }
}

TEST(HardShopService, SubstractionHardDebitsOnlyWhatTheBalanceCovers) {
    // The two amounts sit on either side of the limit: 51 is refused whole, with no partial debit,
    // and 50 is allowed to empty the balance. This call debits directly, without a pop-up or a
    // backend reply.
    ShopRig rig(50);
    EXPECT_FALSE(rig.Shop->SubstractionHard(51));
    EXPECT_EQ(rig.Hard(), 50);
    EXPECT_TRUE(rig.Shop->SubstractionHard(50));
    EXPECT_EQ(rig.Hard(), 0);
}

}  // namespace
}  // namespace tindrel
