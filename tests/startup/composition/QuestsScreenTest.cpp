/*
 * Runs the quests window inside the whole game scene: replies are fired on the bus, a frame is run
 * where the view needs one, and the tests read the texts the rows then hold. A row's progress
 * comes from the event counters and not from the reply, so a test moves a quest by adding to a
 * counter with the same event key and life type. Clicks go through the rig, so a window on top can
 * swallow them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "economy/counters/GameEventManager.h"
#include "foundation/content/settings/IServerSettingDatabase.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/settings/GameContentVo.h"
#include "foundation/signals/SignalAchievementComplete.h"
#include "foundation/signals/SignalCompletedQuests.h"
#include "foundation/signals/SignalContentUnlocked.h"
#include "foundation/signals/SignalQuestComplete.h"
#include "foundation/signals/SignalQuestReward.h"
#include "foundation/signals/SignalQuestsReply.h"
#include "foundation/signals/SignalTokenValidationSuccess.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Image.h"
#include "tests/startup/StartupRig.h"
#include "ui/framework/hud/GameplayHudView.h"
#include "ui/framework/windows/WindowController.h"
#include "ui/gameplay/quests/QuestViews.h"
#include "ui/gameplay/quests/QuestsController.h"

namespace tindrel::testing {
namespace {

// With the defaults a task asks for 20 merges a day, so adding to the daily merge counter moves
// every task built without an event key of its own.
Task MakeTask(const std::string& key, int32_t reward, RewardType type, std::vector<Translation> description,
              const std::string& eventKey = "merge", int32_t count = 20) {
    Task task(key, reward);
    task.RewardType = type;
    task.Description = std::move(description);
    task.GameEvents = {GameEvent(eventKey, EventLifeType::Day, count)};
    return task;
}

TasksReply Reply(std::vector<Task> tasks) {
    TasksReply reply;
    reply.Tasks = std::move(tasks);
    return reply;
}

// The game scene with the quests button unlocked; the backend's quest replies
// are fired on the bus as the facade fires them.
class QuestsScreen : public ::testing::Test {
protected:
    void SetUp() override {
        game = rig.EnterGame();
        ASSERT_TRUE(game);
        view = game->Resolve<QuestsView>();
        events = game->Resolve<GameEventManager>();
        GameContentVo quests;
        quests.Key = GameContentType::Quests;
        game->Bus().Fire(SignalContentUnlocked(quests));
        // Claims are kept as the keys they carry, in the order they arrive, so a test can tell
        // both which quest was claimed and how often.
        claims = game->Bus().Subscribe<SignalQuestComplete>(
            [this](const SignalQuestComplete& s) { claimed.push_back(s.Key); });
        rig.Frame();
    }

    // The last entry of the stack is the window on top. There must be one, so call this only once
    // the scene has been entered.
    std::string TopWindow() { return game->Resolve<WindowController>()->Stack().back()->Name(); }

    // Finds a row by its key, so the tests do not depend on the order of the list. Null means that
    // no such row is shown, which is how the tests check that a quest has left.
    std::shared_ptr<QuestAchievementView> Row(const std::string& key) {
        for (const auto& row : view->Quests.GetItems()) {
            if (row->Key() == key) return row;
        }
        return nullptr;
    }

    // Gives -1 when no hard currency is listed, which keeps a missing currency apart from a
    // balance of 0.
    mpz_class Hard() {
        for (const Currency& c : game->Resolve<ICurrenciesService>()->GetCurrencies()) {
            if (c.Type == ECurrencyType::Hard) return c.Value;
        }
        return -1;
    }

    // Declared first and so destroyed last: the subscription, the counters and the view below are
    // released before the rig that built their scene.
    StartupRig rig;
    // Not owned here; it stays null until SetUp has entered the game.
    di::Container* game = nullptr;
    std::shared_ptr<QuestsView> view;
    std::shared_ptr<GameEventManager> events;
    std::vector<std::string> claimed;
    rx::Disposable claims;
};

TEST_F(QuestsScreen, EachQuestShowsItsTextRewardAndProgressAndABadRowNeverDropsTheRowsAfterIt) {
    core::LogCapture log;
    // Counted before the reply arrives, so the merge row has to start from the 7 already there and
    // not from 0.
    events->AddValueCollector(EventLifeType::Day, "merge", 7);
    // Two bad rows stand before a good one: a reward type cast from 7, and a quest with only a
    // German text. The soft quest comes last, so it shows only if neither of them stops the fill.
    game->Bus().Fire(SignalQuestsReply(Reply({
        MakeTask("hard", 5, RewardType::Hard, {{"Russian", "Объединить"}, {"English", "Merge 20 units"}}),
        MakeTask("odd", 3, static_cast<RewardType>(7), {{"English", "Odd reward"}}, "buy_unit", 10),
        MakeTask("untranslated", 2, RewardType::Hard, {{"German", "Kaufen"}}, "buy_unit", 10),
        MakeTask("soft", 2, RewardType::Soft, {{"English", "Buy units"}}, "buy_unit", 10),
    })));
    rig.Frame();

    ASSERT_EQ(view->Quests.Count(), 4) << "every row of the reply shows";
    EXPECT_FALSE(view->QuestsTimerContainer.ActiveSelf());
    struct Case {
        std::string Key, Description, Reward, Progress;
    };
    // A quest without an English text shows its key instead, and an unknown reward type still
    // shows its count, x3. Nothing was added to buy_unit, so those rows read 0/10.
    const Case cases[] = {
        {"hard", "Merge 20 units", "x5", "7/20"},
        {"odd", "Odd reward", "x3", "0/10"},
        {"untranslated", "untranslated", "x2", "0/10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Key);
        auto row = Row(c.Key);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->Description->Text(), c.Description);
        EXPECT_EQ(row->RewardCountText->Text(), c.Reward);
        EXPECT_EQ(row->ProgressText->Text(), c.Progress);
        EXPECT_FALSE(row->IsClaimActive());
    }
    EXPECT_NE(Row("hard")->RewardImage.Sprite, Row("soft")->RewardImage.Sprite) << "hard and soft icons differ";
    // For the soft reward only the leading x is checked; the amount behind it is left open.
    EXPECT_EQ(Row("soft")->RewardCountText->Text().substr(0, 1), "x");
    // Matches a part of a line. The lines are fetched again on each call, so a check sees what has
    // been logged up to then.
    const auto logged = [&](const std::string& part) {
        const auto lines = log.Lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(logged("Unknown reward type 7"));
    EXPECT_TRUE(logged("description for untranslated"));

    // The counter moves the bar while the quest is open.
    events->AddValueCollector(EventLifeType::Day, "merge", 6);
    // 7 and 6 make 13. No frame is run in between, so the text has to follow the counter at once.
    EXPECT_EQ(Row("hard")->ProgressText->Text(), "13/20");
}

TEST_F(QuestsScreen, HardRewardsShowTheStatusMultiplierAlsoOnQuestsThatArriveAfterTheChange) {
    game->Bus().Fire(SignalQuestsReply(Reply({MakeTask("hard", 5, RewardType::Hard, {{"English", "Merge"}}),
                                               MakeTask("soft", 2, RewardType::Soft, {{"English", "Buy"}})})));
    rig.Frame();
    // The text from before the change is kept for comparison, so the test need not know how a soft
    // amount is written.
    const std::string soft = Row("soft")->RewardCountText->Text();
    auto server = game->Resolve<IServerSettingDatabase>();
    // The whole setting is read, one flag is changed and the whole is stored again, so the other
    // values stay as they were.
    ServerSettingVo setting = server->Setting();
    setting.IsMembershipInfluenceDailyTaskReward = true;
    server->SetSetting(setting);
    TokenValidationReply status;
    // The flag is already stored when this status is fired. With the multiplier 3 the hard reward
    // of 5 becomes x15.
    status.Membership = 3;
    status.Multiplier = 3;
    game->Bus().Fire(SignalTokenValidationSuccess(status, ValtorApiErrorCode::Success));
    rig.Frame();
    EXPECT_EQ(Row("hard")->RewardCountText->Text(), "x15");
    EXPECT_EQ(Row("soft")->RewardCountText->Text(), soft) << "soft rewards are not multiplied";

    game->Bus().Fire(SignalQuestsReply(Reply({MakeTask("later", 4, RewardType::Hard, {{"English", "Later"}})})));
    // 4 times 3 is 12. The quest arrived after the status, so the multiplier has to be kept for
    // new rows and not only applied to those present when it changed.
    EXPECT_EQ(Row("later")->RewardCountText->Text(), "x12");
}

TEST_F(QuestsScreen, AClaimWaitsOnTheWaitingWindowAndItsRewardArrivesOnce) {
    auto hud = game->Resolve<GameplayHudView>();
    // The second quest counts another event, x, up to 9, so the merges below leave it open and it
    // must still be there after the first one is claimed.
    game->Bus().Fire(SignalQuestsReply(Reply({MakeTask("merge_20", 5, RewardType::Hard, {{"English", "Merge"}}),
                                               MakeTask("other", 1, RewardType::Hard, {{"English", "Other"}}, "x", 9)})));
    // The facade asks for the day's completed quests after the list; none yet.
    game->Bus().Fire(SignalCompletedQuests());
    rig.Frame();
    EXPECT_FALSE(hud->NewQuest.ActiveSelf());
    // Exactly the target of 20, so the row must turn claimable on reaching it and not only on
    // passing it.
    events->AddValueCollector(EventLifeType::Day, "merge", 20);
    rig.Frame();
    ASSERT_TRUE(Row("merge_20")->IsClaimActive()) << "the counters reached the target";
    EXPECT_FALSE(Row("other")->IsClaimActive());
    EXPECT_TRUE(hud->NewQuest.ActiveSelf()) << "something can be claimed";
    // The counter now stands at 25, while the row has to stay at its target.
    events->AddValueCollector(EventLifeType::Day, "merge", 5);
    EXPECT_EQ(Row("merge_20")->ProgressText->Text(), "20/20") << "a claimable row no longer follows its counter";

    // The scene may have validated the token before this point, so the calls are counted first and
    // only the one added by the click is checked.
    const size_t validations = std::count(rig.Api->Calls.begin(), rig.Api->Calls.end(), "TokenValidation");
    ASSERT_TRUE(rig.Click("GameplayHudQuests"));
    EXPECT_EQ(TopWindow(), "QuestsWindow");
    EXPECT_EQ(std::count(rig.Api->Calls.begin(), rig.Api->Calls.end(), "TokenValidation"), validations + 1)
        << "the token is validated when the quests open";

    // Read before the claim, so the check after the reply does not depend on the balance the rig
    // starts with.
    const mpz_class before = Hard();
    ASSERT_TRUE(rig.Click("QuestClaim.merge_20"));
    EXPECT_EQ(claimed, std::vector<std::string>{"merge_20"});
    EXPECT_EQ(TopWindow(), "Waiting");
    // The result of this click is left unchecked on purpose: what matters is that no second key is
    // recorded.
    rig.Click("QuestClaim.merge_20");
    EXPECT_EQ(claimed.size(), 1u) << "the waiting window takes the taps until the reply";

    game->Bus().Fire(SignalQuestReward("merge_20"));
    rig.Frame();
    // 5 is the reward of the claimed task itself; no multiplier was set in this test.
    EXPECT_EQ(Hard(), before + 5) << "the reward arrives once";
    EXPECT_FALSE(Row("merge_20")) << "the rewarded quest leaves the list";
    EXPECT_TRUE(Row("other"));
    EXPECT_FALSE(hud->NewQuest.ActiveSelf()) << "nothing is left to claim";

    // The row is gone by now, so the repeated reply names a key that the list no longer holds.
    game->Bus().Fire(SignalQuestReward("merge_20"));
    rig.Frame();
    EXPECT_FALSE(hud->NewQuest.ActiveSelf()) << "a repeated reply neither counts a claim again";

    // The congratulation of the reward and the waiting window close back to the quests.
    for (int i = 0; i < 3 && TopWindow() != "QuestsWindow"; ++i) {
        game->Bus().Fire(SignalWindowBack());
        rig.Frame();
    }
    // The loop gives up after three passes, so a window that will not close is reported here and
    // does not hang the test.
    ASSERT_EQ(TopWindow(), "QuestsWindow");
    ASSERT_TRUE(rig.Click("QuestsClose"));
    EXPECT_EQ(TopWindow(), "GameplayHud");
}

TEST_F(QuestsScreen, CompletedQuestsLeaveTheListAndAllDoneShowsTheTimer) {
    game->Bus().Fire(SignalQuestsReply(Reply({MakeTask("a", 1, RewardType::Hard, {{"English", "A"}}),
                                               MakeTask("b", 1, RewardType::Hard, {{"English", "B"}}, "buy_unit", 3)})));
    CompletedTasksReply completed;
    // The second key belongs to no row and has to be passed over without touching the quest that
    // remains.
    completed.Tasks = {"a", "missing"};
    game->Bus().Fire(SignalCompletedQuests(completed));
    rig.Frame();
    EXPECT_FALSE(Row("a"));
    ASSERT_TRUE(Row("b"));
    EXPECT_EQ(view->Quests.Count(), 1);
    // Far beyond the 20 merges the removed quest asked for, so a row still listening to its
    // counter would have reason to react.
    events->AddValueCollector(EventLifeType::Day, "merge", 50);
    EXPECT_EQ(view->Quests.Count(), 1) << "a removed row follows no counter";
}

TEST_F(QuestsScreen, ClaimableAchievementsComeFirstWhenTheWindowShowsAndTheirClaimWaits) {
    auto controller = game->Resolve<QuestsController>();
    // The goal is 100 merges counted over PlayerLife, which is why the counter below is raised
    // with that type and not with Day. The key doubles as the text.
    auto achievement = [](const std::string& key) {
        Achievement a(key, 10);
        a.RewardType = RewardType::Soft;
        a.Description = {{"English", key}};
        a.GameEvents = {GameEvent("merge", EventLifeType::PlayerLife, 100)};
        return a;
    };
    for (const char* key : {"first", "second", "third"}) controller->CreateAchievements(achievement(key));
    // Only the second one is subscribed, so the 40 merges must show on it alone: 40/100 there,
    // still 0/100 on the first.
    controller->SubscribeAchievement("second");
    events->AddValueCollector(EventLifeType::PlayerLife, "merge", 40);
    // Taken by value before the window opens, so the indexes go on meaning the order of creation:
    // rows[2] is the third achievement wherever its node is moved.
    const auto rows = view->Achievements.GetItems();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->ProgressText->Text(), "0/100") << "not followed before it is subscribed";
    EXPECT_EQ(rows[1]->ProgressText->Text(), "40/100");
    EXPECT_EQ(rows[2]->RewardCountText->Text(), "x10");

    // Made claimable directly, without counting to 100, and before the window opens, because the
    // rows are put in order when it shows.
    controller->OnAchievementClaim("third");
    ASSERT_TRUE(rig.Click("GameplayHudQuests"));
    const auto& siblings = rows[2]->Root().Parent()->Children();
    ASSERT_GE(siblings.size(), 2u);
    // Compares addresses, so it has to be the very same node. The third achievement was created
    // last and stands this high only because it was moved.
    EXPECT_EQ(siblings[1].get(), &rows[2]->Root()) << "claimable rows are moved to the top";

    std::vector<std::string> completes;
    // The handler writes to the list by reference; the list is declared first and so outlives this
    // handle.
    auto listen = game->Bus().Subscribe<SignalAchievementComplete>(
        [&](const SignalAchievementComplete& s) { completes.push_back(s.Key); });
    ASSERT_TRUE(rig.Click("AchievementClaim.third"));
    EXPECT_EQ(completes, std::vector<std::string>{"third"});
    EXPECT_EQ(TopWindow(), "Waiting");
    // Completing and removing are separate steps: this call takes no key and settles the claim
    // count, while the row leaves only through the delete by key below, two of three remaining.
    controller->OnAchievementComplete();
    EXPECT_EQ(controller->ClaimCount(), 0);
    controller->DeleteAchievement("third");
    EXPECT_EQ(view->Achievements.Count(), 2);
}

}  // namespace
}  // namespace tindrel::testing
