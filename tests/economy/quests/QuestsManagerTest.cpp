/*
 * Drives QuestsManager with real event counters and a fake backend. Signals fired on the bus raise
 * the counts in GameEventsCollector and GameEventManager, the manager marks quest events from
 * those counts, and a quest with its events done is offered through SignalQuestClaim. A later
 * SignalQuestReward completes it, and when no quest is left open the manager fires
 * SignalAllQuestsDone and counts down to the next list. A task list must be followed by the
 * completed keys, which is why the rig sends the two replies together. Time comes from a manual
 * clock, so Tick moves the countdown only as far as a test allows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/foundation/EchoLocalization.h"
#include "economy/counters/GameEventManager.h"
#include "economy/counters/GameEventsCollector.h"
#include "economy/quests/QuestsManager.h"
#include "foundation/signals/SignalAllQuestsDone.h"
#include "foundation/signals/SignalCompletedQuests.h"
#include "foundation/signals/SignalMergeUnit.h"
#include "foundation/signals/SignalQuestClaim.h"
#include "foundation/signals/SignalQuestComplete.h"
#include "foundation/signals/SignalQuestReward.h"
#include "foundation/signals/SignalQuestsReply.h"
#include "foundation/signals/SignalSpinRewardWin.h"
#include "foundation/storage/DataService.h"
#include "platform/core/Log.h"
#include "platform/prefs/MemoryPlayerPrefs.h"
#include "tests/support/core/ManualClock.h"
#include "tests/support/di/RecordingSignalLog.h"
#include "tests/support/economy/GameSignals.h"
#include "tests/support/foundation/RecordingValtorApiManager.h"

namespace tindrel::testing {
namespace {

// The events are set after construction because the constructor used here takes only the key and
// the reward.
Task MakeTask(std::string key, std::vector<GameEvent> events, int32_t reward = 10) {
    Task task(std::move(key), reward);
    task.GameEvents = std::move(events);
    return task;
}

// The quests on real counters; the backend records requests and the test plays
// its replies. The quest window's claim button is played by firing
// SignalQuestComplete, which the facade turns into a TaskComplete request.
struct QuestsRig {
    GameSignals Signals;
    std::shared_ptr<di::SignalBus> Bus = Signals.Bus;
    std::shared_ptr<DataService> Store =
        std::make_shared<DataService>(std::make_shared<prefs::MemoryPlayerPrefs>());
    // Noon on 1 May. With the list ending at midnight, a countdown begins at exactly 12 hours.
    std::shared_ptr<ManualClock> Clock = std::make_shared<ManualClock>(core::DateTime(2024, 5, 1, 12));
    std::shared_ptr<RecordingValtorApiManager> Api = std::make_shared<RecordingValtorApiManager>();
    // Events and the Collector work on the same Store, and the quests read the same Events object
    // that the Collector feeds.
    std::shared_ptr<GameEventManager> Events = std::make_shared<GameEventManager>(Store);
    std::shared_ptr<GameEventsCollector> Collector;
    std::shared_ptr<QuestsManager> Quests;
    RecordingSignalLog Log{*Bus};
    rx::CompositeDisposable Facade;

    QuestsRig() {
        Collector = std::make_shared<GameEventsCollector>(Bus, Events, Store, Clock);
        Collector->Initialize();
        Quests = std::make_shared<QuestsManager>(Bus, Api, Events, std::make_shared<EchoLocalization>("text of "), Clock);
        Quests->Initialize();
        // The lambda keeps a pointer to this rig; the subscription lives in Facade, a member, so
        // it ends together with the rig.
        Facade.Add(Bus->Subscribe<SignalQuestComplete>([this](const SignalQuestComplete& s) { Api->TaskComplete(s); }));
        Log.Record<SignalQuestClaim>("Claim", [](const SignalQuestClaim& s) { return s.Key; })
            .Record<SignalAllQuestsDone>("AllDone");
    }

    // The list for the day ending at midnight, then the completed keys, as the facade sends them.
    void Day(std::vector<Task> tasks, std::vector<std::string> completed = {}) const {
        TasksReply list;
        list.Tasks = std::move(tasks);
        list.TasksUpdateAt = core::DateTime(2024, 5, 2);
        Bus->Fire(SignalQuestsReply(list));
        CompletedTasksReply done;
        done.Tasks = std::move(completed);
        Bus->Fire(SignalCompletedQuests(done));
    }

    void Merges(int count) const {
        // Each signal adds one to the merge count in the day, session and player-life sets alike,
        // which is why one call can serve events of different life types.
        for (int i = 0; i < count; ++i) Bus->Fire(SignalMergeUnit{});
    }

    // The reference points at the manager's own model, so marks made later show through it. It
    // must not be kept across a new task list, which replaces the models.
    const QuestModel& Quest(const std::string& key) const {
        for (const QuestModel& model : Quests->GetQuests()) {
            if (model.Key == key) return model;
        }
        throw std::runtime_error("no quest " + key);
    }
};

TEST(QuestsManager, AQuestCompletesFromTheCountersIsClaimedAndTheNextDayIsAskedFor) {
    QuestsRig rig;
    rig.Day({MakeTask("merge3", {GameEvent("game.mergeunit", EventLifeType::Day, 3)}),
             MakeTask("spin1", {GameEvent("game.spin", EventLifeType::Session, 1)})});
    EXPECT_FALSE(rig.Quests->AllQuestDone());

    // Two of three merges are not enough, so nothing is offered; the third one brings the claim.
    rig.Merges(2);
    EXPECT_TRUE(rig.Log.Lines.empty());
    rig.Merges(1);
    EXPECT_EQ(rig.Log.Lines, (std::vector<std::string>{"Claim(merge3)"}));
    rig.Merges(1);
    EXPECT_EQ(rig.Log.Lines.size(), 1u) << "the claim is offered once";

    rig.Bus->Fire(SignalQuestComplete("merge3"));
    EXPECT_EQ(rig.Api->Count("TaskComplete"), 1u);
    // The request alone does not complete the quest. It is completed only by this signal, the
    // backend's acceptance.
    rig.Bus->Fire(SignalQuestReward("merge3"));
    EXPECT_TRUE(rig.Quest("merge3").IsCompleted);
    EXPECT_FALSE(rig.Quests->AllQuestDone());

    rig.Bus->Fire(SignalSpinRewardWin{});
    rig.Bus->Fire(SignalQuestReward("spin1"));
    EXPECT_TRUE(rig.Quests->AllQuestDone());
    EXPECT_EQ(rig.Log.Lines, (std::vector<std::string>{"Claim(merge3)", "Claim(spin1)", "AllDone"}));

    rig.Quests->Tick();
    EXPECT_EQ(rig.Quests->TimeLeft(), "12:00:00");
    // 43,199 of the 43,200 seconds pass, which leaves one on the display and must not yet ask for
    // a new list.
    rig.Clock->AdvanceSeconds(12 * 3600 - 1);
    rig.Quests->Tick();
    EXPECT_EQ(rig.Quests->TimeLeft(), "00:00:01");
    EXPECT_EQ(rig.Api->Count("TaskList"), 0u);
    rig.Clock->AdvanceSeconds(1);
    rig.Quests->Tick();
    // The second Tick at zero proves that the request is not sent again on each frame.
    rig.Quests->Tick();
    EXPECT_EQ(rig.Api->Count("TaskList"), 1u) << "asked once, then the countdown stops";
    EXPECT_EQ(rig.Quests->TimeLeft(), "text of Ui.GameplayHud.ButtonQuests");
}

// A countdown over a day long counts the whole days into its hours.
TEST(QuestsManager, TheNextQuestsCountdownRunsHoursPastADay) {
    QuestsRig rig;
    TasksReply list;
    list.Tasks = {MakeTask("merge3", {GameEvent("game.mergeunit", EventLifeType::Day, 3)})};
    // From noon on 1 May to 13:01:01 on 2 May is 25 hours, 1 minute and 1 second. The replies are
    // fired by hand because Day fixes the end at midnight.
    list.TasksUpdateAt = core::DateTime(2024, 5, 2, 13, 1, 1);
    rig.Bus->Fire(SignalQuestsReply(list));
    CompletedTasksReply done;
    done.Tasks = {"merge3"};
    rig.Bus->Fire(SignalCompletedQuests(done));
    ASSERT_TRUE(rig.Quests->AllQuestDone());
    rig.Quests->Tick();
    EXPECT_EQ(rig.Quests->TimeLeft(), "25:01:01");
}

TEST(QuestsManager, CountsReachedEarlierInTheDayMakeAQuestClaimableAtOnce) {
    QuestsRig rig;
    rig.Day({});  // the day began
    rig.Merges(5);
    // The empty list has already logged AllDone; it is cleared so that only the claim from the
    // second list remains.
    rig.Log.Clear();
    rig.Day({MakeTask("merge3", {GameEvent("game.mergeunit", EventLifeType::Day, 3)})});
    // Five merges were counted while no quest was listening, and 5 is at least 3, so the claim
    // comes with the list itself and without another merge.
    EXPECT_EQ(rig.Log.Lines, (std::vector<std::string>{"Claim(merge3)"}));
}

TEST(QuestsManager, AQuestCompletedOnTheBackendIsNeverFollowedNorOffered) {
    QuestsRig rig;
    rig.Day({MakeTask("merge1", {GameEvent("game.mergeunit", EventLifeType::Day, 1)}),
             MakeTask("merge2", {GameEvent("game.mergeunit", EventLifeType::Day, 2)})},
            {"merge1"});
    rig.Merges(2);
    EXPECT_EQ(rig.Log.Lines, (std::vector<std::string>{"Claim(merge2)"}));
    // The day count reached 2, enough for merge1's threshold of 1, yet the quest keeps its
    // untouched state because its key was in the completed reply.
    EXPECT_FALSE(rig.Quest("merge1").IsWaitComplete);
}

TEST(QuestsManager, EachCountMarksTheFirstEventNotYetDoneOfItsSetAndKey) {
    QuestsRig rig;
    rig.Day({MakeTask("twice", {GameEvent("game.mergeunit", EventLifeType::Day, 1),
                                GameEvent("game.mergeunit", EventLifeType::Day, 2),
                                GameEvent("game.mergeunit", EventLifeType::Session, 5)})});
    // The day and session counts both become 1. The day count meets the first threshold, and the
    // session count is still short of 5.
    rig.Merges(1);
    const auto& events = rig.Quest("twice").Events;
    EXPECT_TRUE(events[0].IsDone);
    EXPECT_FALSE(events[1].IsDone);
    rig.Merges(1);
    EXPECT_TRUE(events[1].IsDone) << "the done event does not hide the next one";
    EXPECT_FALSE(events[2].IsDone) << "a day count does not mark a session event";
    // One, one and three merges make five, which meets the session event. Only now are the three
    // events done, so the claim appears once.
    rig.Merges(3);
    EXPECT_TRUE(events[2].IsDone);
    EXPECT_EQ(rig.Log.Lines, (std::vector<std::string>{"Claim(twice)"}));
}

TEST(QuestsManager, TwoQuestsOnOneKeyAreEachMarkedOncePerCount) {
    QuestsRig rig;
    rig.Day({MakeTask("a", {GameEvent("game.mergeunit", EventLifeType::Day, 1),
                            GameEvent("game.mergeunit", EventLifeType::Day, 1)}),
             MakeTask("b", {GameEvent("game.mergeunit", EventLifeType::Day, 1)})});
    // Quest a has two events with the same key and threshold. A count of 1 satisfies both, but
    // only the first is marked.
    rig.Merges(1);
    EXPECT_TRUE(rig.Quest("a").Events[0].IsDone);
    EXPECT_FALSE(rig.Quest("a").Events[1].IsDone) << "one count, one event per quest";
    EXPECT_TRUE(rig.Quest("b").Events[0].IsDone);
    EXPECT_EQ(rig.Log.Lines, (std::vector<std::string>{"Claim(b)"}));

    // Claiming b keeps a following the shared key.
    rig.Bus->Fire(SignalQuestReward("b"));
    // The count is now 2, which also meets the threshold of 1 of a's second event, so a becomes
    // claimable.
    rig.Merges(1);
    EXPECT_EQ(rig.Log.Lines, (std::vector<std::string>{"Claim(b)", "Claim(a)"}));
}

TEST(QuestsManager, ANewListReplacesTheOldOneAndItsSubscriptions) {
    QuestsRig rig;
    rig.Day({MakeTask("old", {GameEvent("game.mergeunit", EventLifeType::PlayerLife, 2)})});
    rig.Day({MakeTask("new", {GameEvent("game.spin", EventLifeType::PlayerLife, 1)})});
    ASSERT_EQ(rig.Quests->GetQuests().size(), 1u);
    EXPECT_EQ(rig.Quests->GetQuests()[0].Key, "new");

    // Three merges would pass the old quest's threshold of 2, so an empty log shows that its
    // subscription has gone.
    rig.Merges(3);
    EXPECT_TRUE(rig.Log.Lines.empty()) << "the old list's quest is no longer followed";
    rig.Bus->Fire(SignalSpinRewardWin{});
    EXPECT_EQ(rig.Log.Lines, (std::vector<std::string>{"Claim(new)"}));
}

TEST(QuestsManager, AnEmptyListIsAllDoneAtOnceAndStartsTheCountdown) {
    QuestsRig rig;
    // Must exist before the list is sent, since the message is logged while the replies are
    // handled.
    core::LogCapture logs;
    rig.Day({});
    EXPECT_TRUE(rig.Quests->AllQuestDone());
    EXPECT_EQ(rig.Log.Lines, (std::vector<std::string>{"AllDone"}));
    EXPECT_TRUE(logs.Contains("[QuestManager] CheckAllQuestsDone"));
    rig.Quests->Tick();
    EXPECT_EQ(rig.Quests->TimeLeft(), "12:00:00");
}

TEST(QuestsManager, AClaimForAnUnknownKeyOrAFailedClaimChangesNothing) {
    QuestsRig rig;
    rig.Day({MakeTask("merge1", {GameEvent("game.mergeunit", EventLifeType::Day, 1)})});
    rig.Merges(1);
    // No quest has this key, so merge1 stays offered and uncompleted.
    rig.Bus->Fire(SignalQuestReward("other"));
    EXPECT_TRUE(rig.Quest("merge1").IsWaitComplete);
    EXPECT_FALSE(rig.Quest("merge1").IsCompleted);
    EXPECT_FALSE(rig.Quests->AllQuestDone());
    // The button text stays because the countdown starts only when the quests are all done.
    EXPECT_EQ(rig.Quests->TimeLeft(), "text of Ui.GameplayHud.ButtonQuests");
}

}  // namespace
}  // namespace tindrel::testing
