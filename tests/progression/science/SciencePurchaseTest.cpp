/*
 * Drives a science pack purchase from the request to the server's reply and checks the signals,
 * balances and API calls along the way. BuyScience puts the request in, a frame lets the systems
 * turn it into a confirmation pop-up or a shortage signal, the pop-up's callback sends the
 * purchase, and a reply fired on the bus completes or fails it. The tests play both the player, by
 * calling the callback, and the server, by firing the reply. The signal log keeps one line per
 * recorded signal, so comparing it whole also proves that nothing further was announced.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/signals/SignalBuyProduct.h"
#include "foundation/signals/SignalBuyProductFailed.h"
#include "foundation/signals/SignalConfirmPurchaseAlert.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "foundation/signals/SignalNotEnoughHard.h"
#include "foundation/signals/SignalsScienceBought.h"
#include "progression/science/SciencePurchaseService.h"
#include "progression/science/SciencePurchaseSystem.h"
#include "tests/support/di/RecordingSignalLog.h"
#include "tests/support/progression/CardWorld.h"

namespace tindrel::testing {
namespace {

// Two packs with different prices and rewards, so a mix-up shows in the numbers: small is 80 hard
// for 500 science, big is 200 for 1500.
constexpr const char* kPacks =
    R"({"_scienceExchangeVos":[{"Key":"small","Price":80,"ScienceReward":500,"Icon":""},)"
    R"({"Key":"big","Price":200,"ScienceReward":1500,"Icon":""}]})";
// The text the API call carries for the small pack. Replies must bring the same text back to be
// matched with the waiting purchase.
constexpr const char* kSmallParameter = R"({"type":3,"key":"small"})";

// Holds one world with its service and log. Each test calls StartWith first, because the
// currencies do not exist until then.
class SciencePurchaseTest : public ::testing::Test {
protected:
    // The order counts: the currencies are added before the service is initialized and the world
    // started, and recording begins last, so signals of the start-up stay out of the log. Science
    // starts at 10, not 0, so that a credit can be told from an overwrite.
    void StartWith(long hard) {
        world.AddCurrency(ECurrencyType::Hard, hard);
        world.AddCurrency(ECurrencyType::Science, 10);
        service->Initialize();
        world.Start();
        log.Record<SignalConfirmPurchaseAlert>(
               "confirm", [](const SignalConfirmPurchaseAlert& s) { return std::to_string(s.ValtorPrice); })
            .Record<SignalNotEnoughHard>("notEnoughHard",
                                         [](const SignalNotEnoughHard& s) { return std::to_string(s._value); })
            .Record<SignalWindowOpen>("window", [](const SignalWindowOpen& s) { return s.WindowType; })
            .Record<SignalsScienceBought>("bought",
                                          [](const SignalsScienceBought& s) {
                                              // Price first, then reward: the small pack reads
                                              // "80/500".
                                              return std::to_string(s.ValtorQuantity) + "/" +
                                                     std::to_string(s.ScienceQuantity);
                                          })
            .Record<SignalGameplayNotification>("notice",
                                                [](const SignalGameplayNotification& s) { return s.Message; });
    }

    // The player asks for the pack and, when the pop-up comes, confirms it.
    void BuyAndConfirm(const std::string& key) {
        service->BuyScience(key);
        // The request is only handled in a frame; without one there would be no pop-up to confirm.
        world.Frame();
        // A failed ASSERT leaves only this helper, and the calling test runs on, so callers check
        // the API's purchases themselves.
        ASSERT_NE(log.Last<SignalConfirmPurchaseAlert>(), nullptr);
        log.Last<SignalConfirmPurchaseAlert>()->SuccessCallback();
    }

    // Plays the server's acceptance. Type and parameter are free, so a test can also send replies
    // that belong to other purchases.
    void Reply(EProductType type, const std::string& parameter) {
        world.bus->Fire(SignalBuyProduct(BuyProductReply{}, type, parameter));
    }

    // Resolved from the world's container, so it is the system that the frames run, with its
    // waiting state, and not a second one.
    SciencePurchaseSystem& System() { return *world.container.Resolve<SciencePurchaseSystem>(); }

    // Members are built in this order and destroyed in reverse: the service takes its dependencies
    // from the world, and the log refers to the world's bus, so the world has to come first.
    CardWorld world{{}, {}, kPacks};
    std::shared_ptr<SciencePurchaseService> service =
        std::make_shared<SciencePurchaseService>(world.contexts, world.bus, world.currencies);
    RecordingSignalLog log{*world.bus};
};

TEST_F(SciencePurchaseTest, TheHardGuardTellsWhatIsMissingAndAsksNoConfirmation) {
    StartWith(50);
    service->BuyScience("small");
    world.Frame();
    // The signal carries the shortfall, not the price: 80 - 50 = 30. No "confirm" line appears, as
    // the check comes before the pop-up.
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"notEnoughHard(30)", "window(NotEnoughCashWindow)"}));
    EXPECT_TRUE(world.api->Purchases.empty());
}

TEST_F(SciencePurchaseTest, ABoughtPackDebitsItsPriceAndCreditsItsScienceOnce) {
    // With exactly 80 the purchase must pass, which pins the guard's boundary: only a balance
    // below the price is refused.
    StartWith(80);  // exactly the price
    BuyAndConfirm("small");
    ASSERT_EQ(world.api->Purchases.size(), 1u);
    EXPECT_EQ(world.api->Purchases[0].Type, EProductType::Science);
    EXPECT_EQ(world.api->Purchases[0].Text, kSmallParameter);

    // Replies to other products, or to another pack, are not this purchase's.
    Reply(EProductType::Lootbox, "4");
    // The right product type with another key. The type alone does not settle a match; the
    // parameter has to agree as well.
    Reply(EProductType::Science, R"({"type":3,"key":"big"})");
    EXPECT_TRUE(System().IsWaitingPurchase());

    Reply(EProductType::Science, kSmallParameter);
    // The same reply a second time finds no purchase waiting, so there is one "bought" line and
    // science ends at 10 + 500 = 510, not 1010.
    Reply(EProductType::Science, kSmallParameter);
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"confirm(80)", "window(WaitingWindow)", "bought(80/500)"}));
    EXPECT_EQ(world.Balance(ECurrencyType::Hard), 0);
    EXPECT_EQ(world.Balance(ECurrencyType::Science), 510);
}

// Declining is simply never calling SuccessCallback: the pop-up alone neither reaches the API nor
// starts a wait.
TEST_F(SciencePurchaseTest, DecliningChangesNothing) {
    StartWith(500);
    service->BuyScience("small");
    world.Frame();
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"confirm(80)"}));
    EXPECT_TRUE(world.api->Purchases.empty());
    EXPECT_FALSE(System().IsWaitingPurchase());
    EXPECT_EQ(world.Balance(ECurrencyType::Hard), 500);
}

TEST_F(SciencePurchaseTest, EachConfirmationBuysItsOwnPackAndOneWaitsAtATime) {
    StartWith(1000);
    service->BuyScience("small");
    service->BuyScience("big");
    // One frame handles both requests and raises one pop-up for each, in the order they were
    // asked.
    world.Frame();
    const auto alerts = log.All<SignalConfirmPurchaseAlert>();
    ASSERT_EQ(alerts.size(), 2u);
    alerts[0]->SuccessCallback();  // the first pop-up, though the second was asked later
    alerts[1]->SuccessCallback();  // refused: one purchase waits already
    ASSERT_EQ(world.api->Purchases.size(), 1u);
    Reply(EProductType::Science, kSmallParameter);
    EXPECT_EQ(log.All<SignalsScienceBought>().size(), 1u);
    // 500 is the small pack's reward. Had the callback used the latest request instead of its own
    // pack, this would be 1500.
    EXPECT_EQ(log.Last<SignalsScienceBought>()->ScienceQuantity, 500);
}

TEST_F(SciencePurchaseTest, AFailedOrUnansweredPurchaseEndsItsWait) {
    struct Case {
        const char* name;
        bool timeOut;
    };
    // Both endings run through the same checks, as each must leave the system in the same state:
    // one notice, no debit, and free for the next purchase.
    for (const Case c : {Case{"failure", false}, Case{"time-out", true}}) {
        // A new world for each case, so neither balances nor a timer of the first case can reach
        // the second.
        CardWorld fresh{{}, {}, kPacks};
        auto freshService = std::make_shared<SciencePurchaseService>(fresh.contexts, fresh.bus, fresh.currencies);
        fresh.AddCurrency(ECurrencyType::Hard, 1000);
        fresh.AddCurrency(ECurrencyType::Science, 0);
        freshService->Initialize();
        fresh.Start();
        RecordingSignalLog heard{*fresh.bus};
        // Window signals are not recorded here, so the waiting window leaves no line. "confirm"
        // has no formatter and is logged without a value.
        heard.Record<SignalConfirmPurchaseAlert>("confirm")
            .Record<SignalsScienceBought>("bought")
            .Record<SignalGameplayNotification>("notice", [](const SignalGameplayNotification& s) { return s.Message; });
        freshService->BuyScience("small");
        fresh.Frame();
        heard.Last<SignalConfirmPurchaseAlert>()->SuccessCallback();
        SciencePurchaseSystem& system = *fresh.container.Resolve<SciencePurchaseSystem>();
        if (c.timeOut) {
            // One second short of the limit the purchase must still wait; the next two seconds
            // carry it one second past.
            fresh.scheduler->Update(SciencePurchaseSystem::ReplyTimeoutSeconds - 1.0f,
                                    SciencePurchaseSystem::ReplyTimeoutSeconds - 1.0f);
            EXPECT_TRUE(system.IsWaitingPurchase()) << c.name;
            fresh.scheduler->Update(2.0f, 2.0f);
        } else {
            // Failures of other purchases leave this one waiting.
            fresh.bus->Fire(SignalBuyProductFailed(ValtorApiErrorCode(3), EProductType::Lootbox, kSmallParameter));
            fresh.bus->Fire(SignalBuyProductFailed(ValtorApiErrorCode(3), EProductType::Science,
                                                   R"({"type":3,"key":"big"})"));
            EXPECT_TRUE(system.IsWaitingPurchase()) << c.name;
            EXPECT_EQ(heard.Lines, std::vector<std::string>{"confirm"}) << c.name;
            fresh.bus->Fire(SignalBuyProductFailed(ValtorApiErrorCode(3), EProductType::Science, kSmallParameter));
        }
        EXPECT_FALSE(system.IsWaitingPurchase()) << c.name;
        // The wait has ended: no time-out comes after it, and a late acceptance completes nothing.
        fresh.scheduler->Update(SciencePurchaseSystem::ReplyTimeoutSeconds + 1.0f,
                                SciencePurchaseSystem::ReplyTimeoutSeconds + 1.0f);
        fresh.bus->Fire(SignalBuyProduct(BuyProductReply{}, EProductType::Science, kSmallParameter));
        EXPECT_EQ(heard.Lines, (std::vector<std::string>{"confirm", "notice(Ui.GameplayNotifications.PurchaseFailed)"}))
            << c.name;
        EXPECT_EQ(fresh.Balance(ECurrencyType::Hard), 1000) << c.name;

        // The next purchase goes through.
        freshService->BuyScience("small");
        fresh.Frame();
        heard.Last<SignalConfirmPurchaseAlert>()->SuccessCallback();
        // Counts the failed purchase and the new one. A wait that had not ended would have refused
        // the second, leaving 1.
        EXPECT_EQ(fresh.api->Purchases.size(), 2u) << c.name;
        freshService->Dispose();
    }
}

}  // namespace
}  // namespace tindrel::testing
