/*
 * Exercises buying, opening, cooling down and restocking of lootboxes on the shared rig. A test
 * typically calls the service or fires a backend reply, runs one or more frames, and compares the
 * recorded signals, screen lines and backend calls with exact lists. Some effects come within the
 * fired signal itself and others need a frame, and the place of each check shows which is
 * expected. Time is set by hand, so the edges of cooldowns, time-outs and retries are met to the
 * second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/progression/lootboxes/LootboxRig.h"

namespace tindrel {
namespace {

using testing::LootboxRig;

// The rig after the game's loading and the scene's first frame, with every record cleared.
struct Settled : LootboxRig {
    // The first frame lights the badge and the construction links the screens; clearing afterwards
    // keeps those lines out of the exact comparisons. Analytics events, purchases and credited
    // rewards are not cleared here, so tests that compare them rely on settling having added none.
    explicit Settled(long hard = 1000) : LootboxRig(hard) {
        Service->InitializeAfterLoad();
        Frame();
        Log.Clear();
        Screens->Lines.clear();
        Api->Calls.clear();
    }
};

TEST(Lootboxes, TheSceneLinksEveryKindAndLightsTheBadgeForAReadyFreeBox) {
    LootboxRig rig;
    // Checked before any frame: these lines come from initializing the systems.
    EXPECT_EQ(rig.Screens->Lines, (std::vector<std::string>{"shop 4", "shop 2", "shop 7"}));
    rig.Frame();
    EXPECT_EQ(rig.Log.Lines, std::vector<std::string>{"LootboxAmountIncrease"});

    // Two checks in one pass light it once; with nothing to open, not at all.
    rig.Log.Clear();
    // A timer ending 100 s ahead makes the free box not ready, so the two checks below find
    // nothing to open.
    rig.Lootbox(7).AddTimer(rig.Time->NetworkTimeS().Value() + 100);
    rig.World.World->command().CreateEntity()->isCheckLootboxesAmount(true);
    rig.World.World->command().CreateEntity()->isCheckLootboxesAmount(true);
    rig.Frame();
    EXPECT_TRUE(rig.Log.Lines.empty());
    // One granted box of kind 2 gives the checks something to find while the free box still cools
    // down.
    rig.Service->AddLootbox(2, 1);
    rig.World.World->command().CreateEntity()->isCheckLootboxesAmount(true);
    rig.World.World->command().CreateEntity()->isCheckLootboxesAmount(true);
    rig.Frame();
    rig.Frame();
    // Counted since the Clear above, so the signal of the first frame is not included. The second
    // frame shows that the two commands are not taken up again.
    EXPECT_EQ(rig.Log.All<SignalLootboxAmountIncrease>().size(), 1u);
}

TEST(Lootboxes, APurchaseTheBalanceDoesNotCoverIsRefusedWithTheMissingAmount) {
    Settled rig(30);
    rig.Service->BuyLootbox(4);
    rig.Frame();
    // The price is 50 and the balance 30, so 20 is missing. The refusal happens before the backend
    // is asked, hence the empty call list below.
    EXPECT_EQ(rig.Log.Lines, (std::vector<std::string>{"NotEnoughHard(20)", "WindowOpen(NotEnoughCashWindow)"}));
    EXPECT_TRUE(rig.Api->Calls.empty());
    EXPECT_EQ(rig.Hard(), 30);
}

// The headless session of a bought box: bought, debited, opened at once, and its
// rewards handed on to the reward service.
TEST(Lootboxes, ABoughtBoxIsDebitedOpenedAtOnceAndItsRewardsHandedOn) {
    Settled rig(80);
    rig.Service->BuyLootbox(4);
    rig.Frame();
    EXPECT_EQ(rig.Api->Calls, std::vector<std::string>{"BuyProduct"});
    ASSERT_EQ(rig.Api->Purchases.size(), 1u);
    EXPECT_EQ(rig.Api->Purchases[0].Type, EProductType::Lootbox);
    EXPECT_EQ(rig.Api->Purchases[0].Text, "4");
    EXPECT_EQ(rig.Log.Lines, std::vector<std::string>{"WindowOpen(WaitingWindow)"});

    // Replies to other purchases complete nothing.
    rig.ReplyBought(EProductType::Science, "4");
    // A reply has to match in type and in parameter: the one above has the right id with the wrong
    // type, this one the right type with another id.
    rig.ReplyBought(EProductType::Lootbox, "2");
    EXPECT_EQ(rig.Purchases->PendingCount(), 1u);
    EXPECT_EQ(rig.Hard(), 80);

    rig.ReplyBought(EProductType::Lootbox, "4");
    EXPECT_EQ(rig.Purchases->PendingCount(), 0u);
    // 80 - 50 = 30. The debit is checked before the next frame, so it must happen while the reply
    // signal is being handled.
    EXPECT_EQ(rig.Hard(), 30);
    EXPECT_EQ(rig.Analytics->Events,
              (std::vector<std::string>{"lootboxes.boughtByType typeId=(int)4", "lootboxes.boughtByUser device-1=(int)4"}));
    // This single frame takes the stock from 3 to 2, raises the amount from 0 to 1 and sends the
    // open request.
    rig.Frame();
    EXPECT_EQ(rig.Lootbox(4).availableInStock()->Value, 2);
    EXPECT_EQ(rig.Lootbox(4).amount()->Value, 1);
    EXPECT_EQ(rig.Api->Count("OpenLootbox"), 1u);

    // The rewards are credited within the signal, while lowering the amount and starting the
    // animation wait for the next frame.
    rig.ReplyOpened(4, 120, 5, 777);
    ASSERT_EQ(rig.Rewards->Credited.size(), 1u);
    EXPECT_EQ(rig.Rewards->Credited[0].ScienceReward, 120);
    EXPECT_EQ(rig.Rewards->Credited[0].HardReward, 5);
    rig.Frame();
    EXPECT_EQ(rig.Lootbox(4).amount()->Value, 0);
    EXPECT_EQ(rig.Screens->Lines.back(), "animation 4 jackpot 777");
    EXPECT_EQ(rig.Analytics->Events.back(), "lootboxes.openByType typeId=(int)4");
    EXPECT_EQ(rig.Log.All<SignalWindowOpen>().back()->WindowType, "AnimationLootboxOpenWindow");
    // Leftover commands would be run again in later frames, so the whole purchase has to end with
    // none.
    EXPECT_EQ(rig.World.World->command().count(), 0);
}

TEST(Lootboxes, APurchaseWithoutAReplyEndsItsWaitAndALateReplyCompletesNothing) {
    Settled rig(80);
    rig.Service->BuyLootbox(4);
    rig.Frame();
    // The wait is still open after 64 and over after 66 in total, which places the time-out
    // between the two without fixing its exact value.
    rig.Scheduler->Update(64.0f, 64.0f);
    EXPECT_EQ(rig.Purchases->PendingCount(), 1u);
    rig.Scheduler->Update(2.0f, 2.0f);
    EXPECT_EQ(rig.Purchases->PendingCount(), 0u);
    EXPECT_EQ(rig.Log.Lines.back(), "ValtorApiError");

    // Were the purchase still kept after its time-out, this reply would take 50 from the balance.
    rig.ReplyBought(EProductType::Lootbox, "4");
    EXPECT_EQ(rig.Hard(), 80) << "no purchase waits for it any more";
}

// The facade follows each purchase failure with the error signal, which is the
// notice; the purchase's own time-out gives that notice only when nothing answered.
TEST(Lootboxes, AFailureEndsAtOnceOnlyThePurchaseItNames) {
    Settled rig(1000);
    rig.Service->BuyLootbox(4);
    rig.Service->BuyLootbox(2);
    rig.Frame();
    ASSERT_EQ(rig.Purchases->PendingCount(), 2u);
    rig.Log.Clear();

    const ValtorApiErrorCode failure = ValtorApiErrorCode::InvalidSpinType;
    // Neither failure fits a waiting purchase: the first has the wrong type, the second names kind
    // 7, which was not bought.
    rig.Bus->Fire(SignalBuyProductFailed(failure, EProductType::Science, "4"));
    rig.Bus->Fire(SignalBuyProductFailed(failure, EProductType::Lootbox, "7"));
    EXPECT_EQ(rig.Purchases->PendingCount(), 2u) << "failures of other purchases";

    rig.Bus->Fire(SignalBuyProductFailed(failure, EProductType::Lootbox, "4"));
    EXPECT_EQ(rig.Purchases->PendingCount(), 1u);
    EXPECT_TRUE(rig.Log.Lines.empty()) << "the facade's error signal is the notice";
    // The purchase of kind 4 has been dropped by its failure, so an acceptance that still arrives
    // must not debit the 1000.
    rig.ReplyBought(EProductType::Lootbox, "4");
    EXPECT_EQ(rig.Hard(), 1000) << "the failed purchase completes no more";

    // Only the purchase still waiting times out.
    rig.Scheduler->Update(66.0f, 66.0f);
    EXPECT_EQ(rig.Purchases->PendingCount(), 0u);
    // The log was cleared before the failures, so this one line belongs to kind 2; a second would
    // mean that the failed purchase had timed out as well.
    EXPECT_EQ(rig.Log.Lines, std::vector<std::string>{"ValtorApiError"});
}

TEST(Lootboxes, GrantedBoxesAddUpAndTakeTheStockNoLowerThanZero) {
    Settled rig;
    // Kind 2 has a stock of 1, so taking two would give -1 and the stock is held at 0. The further
    // grant of zero boxes leaves the amount at 2.
    rig.Service->AddLootbox(2, 2);
    rig.Service->AddLootbox(2, 0);
    rig.Frame();
    EXPECT_EQ(rig.Lootbox(2).amount()->Value, 2);
    EXPECT_EQ(rig.Lootbox(2).availableInStock()->Value, 0);
    EXPECT_EQ(rig.Screens->Lines.back(), "stock 2: 0 left, 2 owned");
}

TEST(Lootboxes, OpeningAKindWithoutBoxesIsRefused) {
    Settled rig;
    rig.Service->OpenLootbox(4);
    rig.Service->OpenLootbox(99);  // no such kind: dropped
    rig.Frame();
    // Two requests but one notice: the kind without boxes is answered, the unknown id leaves no
    // trace.
    EXPECT_EQ(rig.Log.Lines, std::vector<std::string>{"NotEnoughLootboxes"});
    EXPECT_TRUE(rig.Api->Calls.empty());
}

TEST(Lootboxes, AFreeBoxCoolsDownAndIsReadyAgainWhenItsTimerEnds) {
    Settled rig;
    // Puts one free box in hand directly, so the test can begin with opening it.
    rig.Lootbox(7).ReplaceAmount(1);
    rig.Service->OpenLootbox(7);
    rig.Frame();
    EXPECT_EQ(rig.Api->Count("OpenLootbox"), 1u);
    rig.ReplyOpened(7);
    rig.Frame();
    LootboxEntity& free = rig.Lootbox(7);
    EXPECT_EQ(free.amount()->Value, 0);
    ASSERT_TRUE(free.hasTimer());
    // The clock has not moved since the start, so this is 1,000,000 + 14,400 seconds.
    EXPECT_EQ(free.timer()->Seconds, 1'014'400);
    EXPECT_TRUE(free.isCooldown());
    // The sidebar signal is looked for one frame after the cooldown began, and likewise one frame
    // after it ended further down.
    rig.Frame();
    EXPECT_EQ(rig.Log.Lines.back(), "FreeLootboxAvailable(no)");

    rig.Service->OpenLootbox(7);
    rig.Frame();
    EXPECT_EQ(rig.Log.All<SignalNotEnoughLootboxes>().size(), 1u) << "nothing to open while cooling down";

    // The timer holds while the clock equals its end and goes once the clock is past it, so
    // 1,014,400 still counts as cooling and 1,014,401 does not.
    rig.Time->SetSeconds(1'014'400);
    rig.Frame();
    EXPECT_TRUE(free.hasTimer()) << "still cooling in its last second";
    rig.Time->SetSeconds(1'014'401);
    // Ending the timer and giving back the box are checked after two frames, which leaves room for
    // one system to react to a change made by another in the frame before.
    rig.Frame();
    rig.Frame();
    EXPECT_FALSE(free.hasTimer());
    EXPECT_EQ(free.amount()->Value, 1);
    EXPECT_EQ(free.availableInStock()->Value, 1);
    EXPECT_FALSE(free.isCooldown());
    rig.Frame();
    EXPECT_EQ(rig.Log.Lines.back(), "FreeLootboxAvailable(yes)");
}

TEST(Lootboxes, TheInfoWindowShowsTheKindAndTheNoStockNoticeIsShown) {
    Settled rig;
    rig.Service->ShowLootboxInfo(2);
    rig.Frame();
    EXPECT_EQ(rig.Screens->Lines, std::vector<std::string>{"info 2"});
    EXPECT_EQ(rig.Log.Lines, std::vector<std::string>{"WindowOpen(LootboxInfoWindow)"});
    EXPECT_EQ(rig.Analytics->Events, std::vector<std::string>{"lootboxes.infoOpen typeId=(int)2"});

    // No frame follows: the notice has to come while the signal is being handled.
    rig.Bus->Fire(SignalNoAvailableLootboxesInStock());
    EXPECT_EQ(rig.Log.Lines.back(), "Notification(Error.NoAvailableLootboxesInStock)");
}

TEST(LootboxService, TheCountdownTextRunsHoursPastADay) {
    struct Case {
        int64_t milliseconds;
        const char* text;
    };
    // The first case is 27 h, 5 min, 9 s and 900 ms, or 97,509,900 ms. Hours do not wrap at 24,
    // and a part of a second is cut off and not rounded, so 999 ms reads as zero.
    const Case cases[] = {
        {((27 * 60 + 5) * 60 + 9) * 1000 + 900, "27:05:09"}, {999, "00:00:00"}, {0, "00:00:00"}, {61'000, "00:01:01"}};
    for (const Case& c : cases) EXPECT_EQ(LootboxService::FormatTimeLeft(c.milliseconds), c.text);

    Settled rig;
    // The clock stands still between this reading and the frame, so the remaining time is exact
    // and the text can be compared to the second.
    const int64_t now = rig.Time->NetworkTimeMM().Value();
    rig.Service->SetStockRefreshTime(now + ((27 * 60 + 5) * 60 + 9) * 1000 + 900);
    rig.Frame();
    EXPECT_EQ(rig.Service->StockRefreshTimeLeft(), "27:05:09");
}

TEST(LootboxService, TheStockIsRefreshedFromTheReplyAndAPastTimeIsAskedAgainWithBackOff) {
    Settled rig;
    const int64_t start = rig.Time->NetworkTimeMM().Value();
    // Emptied by hand, so that a refill to the maximum of 3 can be told apart from a stock that
    // was left alone.
    rig.Lootbox(4).ReplaceAvailableInStock(0);
    rig.Service->SetStockRefreshTime(start + 1000);
    rig.Frame();
    EXPECT_EQ(rig.Api->Count("GetUsualLootboxUpdateAt"), 0u);

    // A reply while the countdown runs is not taken.
    rig.ReplyStockTime(start + 5000);
    rig.Frame();
    EXPECT_EQ(rig.Lootbox(4).availableInStock()->Value, 0);

    // The countdown is over at exactly the refresh time. Two frames but one request show that an
    // unanswered request is not repeated frame by frame.
    rig.Time->SetMilliseconds(start + 1000);
    rig.Frame();
    rig.Frame();
    EXPECT_EQ(rig.Service->StockRefreshTimeLeft(), "00:00:00");
    EXPECT_EQ(rig.Api->Count("GetUsualLootboxUpdateAt"), 1u);

    // No reply, or replies with times already past: asked again 30 s, then 60 s, then 120 s later.
    std::vector<int64_t> askedAt;
    // Second 0 of this loop is the moment of the first request. The gaps of 30, 60 and 120 s
    // therefore fall at 30, 30 + 60 = 90 and 90 + 120 = 210.
    for (int64_t second = 1; second <= 240; ++second) {
        rig.Time->SetMilliseconds(start + 1000 + second * 1000);
        const size_t before = rig.Api->Count("GetUsualLootboxUpdateAt");
        rig.Frame();
        if (rig.Api->Count("GetUsualLootboxUpdateAt") > before) {
            askedAt.push_back(second);
            // The second recorded request comes at second 90. Its answer refills the stock, yet
            // the next request still follows after 120 s, so a past time does not reset the
            // back-off.
            if (askedAt.size() == 2) rig.ReplyStockTime(start);  // past: counts as no answer
        }
    }
    EXPECT_EQ(askedAt, (std::vector<int64_t>{30, 90, 210}));
    EXPECT_EQ(rig.Lootbox(4).availableInStock()->Value, 3) << "a reply still refills the stock";

    // A time ahead starts the next period and ends the back-off.
    const int64_t now = rig.Time->NetworkTimeMM().Value();
    rig.ReplyStockTime(now + 3'600'000);
    // Lowered again, because the stock is already back at 3 and a new refill would not show.
    rig.Lootbox(4).ReplaceAvailableInStock(1);
    rig.Frame();
    EXPECT_EQ(rig.Lootbox(4).availableInStock()->Value, 3);
    EXPECT_EQ(rig.Lootbox(4).nextUpdateTime()->Value, now + 3'600'000);
    EXPECT_FALSE(rig.Lootbox(7).hasNextUpdateTime()) << "free kinds have no stock";
    EXPECT_EQ(rig.Service->StockRefreshTimeLeft(), "01:00:00");
}

TEST(LootboxService, ReturningToTheMenuStopsTheCountdownAndTheRequests) {
    Settled rig;
    const int64_t start = rig.Time->NetworkTimeMM().Value();
    rig.Service->SetStockRefreshTime(start + 1000);
    rig.Service->Dispose();
    EXPECT_FALSE(rig.Service->IsCountdownActive());
    // The refresh time passes at second 1, and the loop then runs well beyond the first retry gap
    // of 30 s, so both the request and its repetition would show.
    for (int second = 1; second <= 120; ++second) {
        rig.Time->SetMilliseconds(start + second * 1000);
        rig.Frame();
    }
    EXPECT_EQ(rig.Api->Count("GetUsualLootboxUpdateAt"), 0u);
    rig.ReplyOpened(4);
    EXPECT_TRUE(rig.Rewards->Credited.empty()) << "no longer listening";

    // The next load sets a refresh time and listens again.
    rig.Service->InitializeAfterLoad();
    // A refresh time equal to the present is due at once, so a single frame is enough for the
    // request.
    rig.Service->SetStockRefreshTime(rig.Time->NetworkTimeMM().Value());
    rig.Frame();
    EXPECT_EQ(rig.Api->Count("GetUsualLootboxUpdateAt"), 1u);
}

TEST(LootboxService, EachVisitTakesTheLoadingsRefreshTimeAndRefreshesTheStockOnceWhenItPasses) {
    // The plain rig is used because the loop calls InitializeAfterLoad itself, after firing a
    // reply that arrives too early.
    LootboxRig rig;  // the project has started; the first load is under way
    auto& commands = rig.World.World->command();
    // The group is held by reference and follows the world, so its count can be read before and
    // after each frame without a new lookup.
    auto& refreshes = commands.GetGroup(CommandMatcher::RefreshLootboxStock());
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        if (visit > 1) rig.Service->Dispose();  // back to the menu
        const int64_t start = rig.Time->NetworkTimeMM().Value();
        // The backend's call list runs on across visits, so the second visit has to be measured
        // against its own starting count.
        const size_t askedBefore = rig.Api->Count("GetUsualLootboxUpdateAt");
        // The stock the recovery kept from the save, then the reply to the
        // loading's request (heard on the first visit only) and the recovery's time.
        rig.Lootbox(4).ReplaceAvailableInStock(1);
        rig.ReplyStockTime(start + 1000);
        EXPECT_EQ(refreshes.count(), 0) << "no command before the game is loaded";
        rig.Service->SetStockRefreshTime(start + 1000);
        rig.Service->InitializeAfterLoad();
        rig.Frame();
        EXPECT_TRUE(rig.Service->IsCountdownActive());
        EXPECT_EQ(rig.Service->StockRefreshTimeLeft(), "00:00:01");
        EXPECT_EQ(rig.Lootbox(4).availableInStock()->Value, 1) << "the loaded stock stands";

        // The request goes out with the frame in which the time is reached. Its reply creates the
        // refresh command at once, and the stock changes when the next frame runs it.
        rig.Time->SetMilliseconds(start + 1000);
        rig.Frame();
        EXPECT_EQ(rig.Api->Count("GetUsualLootboxUpdateAt"), askedBefore + 1);
        rig.ReplyStockTime(start + 3'600'000);
        EXPECT_EQ(refreshes.count(), 1);
        rig.Frame();
        EXPECT_EQ(refreshes.count(), 0) << "taken and cleaned up";
        EXPECT_EQ(rig.Lootbox(4).availableInStock()->Value, 3);
        EXPECT_EQ(rig.Lootbox(4).nextUpdateTime()->Value, start + 3'600'000);
        // The clock stands 1000 ms past the start, so 3,600,000 - 1000 = 3,599,000 ms remain, one
        // second short of an hour.
        EXPECT_EQ(rig.Service->StockRefreshTimeLeft(), "00:59:59");
    }
}

}  // namespace
}  // namespace tindrel
