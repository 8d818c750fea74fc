/*
 * Feeds AchievementManager the signals that carry backend replies and checks what it then does to
 * a recording quests controller and to fake game counters. Tests that need counters fire the
 * achievements list first and the completed list second, because counters are subscribed and
 * claims offered from the second one on. The recorded calls are compared in order, so the sequence
 * of creating, deleting, claiming and subscribing is itself under test. The last test leaves the
 * fixture and runs the same round through the facade and an HTTP peer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/achievements/AchievementManager.h"
#include "foundation/signals/SignalAchievementComplete.h"
#include "foundation/signals/SignalAchievementReward.h"
#include "foundation/signals/SignalAchievementsListReply.h"
#include "foundation/signals/SignalCompletedAchievementsListReply.h"
#include "tests/support/backend/BackendFakes.h"
#include "tests/support/backend/BackendRig.h"

namespace tindrel::testing {
namespace {

using Lines = std::vector<std::string>;
constexpr EventLifeType Life = EventLifeType::PlayerLife;

// The second constructor argument is the same for all achievements made here, because the tests
// using this helper check keys, counters and completion and do not read it back.
Achievement Make(std::string key, std::vector<GameEvent> events) {
    Achievement achievement(std::move(key), 10);
    achievement.GameEvents = std::move(events);
    return achievement;
}

class AchievementManagerTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the manager already exists and is listening
    // when a test fires its first list. The destructor disposes it again even after a test has
    // done so, which means Dispose must bear a second call.
    AchievementManagerTest() { manager->Initialize(); }
    ~AchievementManagerTest() override { manager->Dispose(); }

    void List(std::vector<Achievement> achievements) {
        AchievementsReply reply;
        reply.Achievements = std::move(achievements);
        signals.Bus->Fire(SignalAchievementsListReply(reply));
    }
    void Completed(std::vector<std::string> keys) {
        CompletedAchievementsReply reply;
        reply.Achievements = std::move(keys);
        signals.Bus->Fire(SignalCompletedAchievementsListReply(reply));
    }
    // Keeps the order in which the manager holds its models. Tests that index GetAchievements() by
    // position rely on that same order.
    Lines Keys() const {
        Lines keys;
        for (const auto& model : manager->GetAchievements()) keys.push_back(model.Key);
        return keys;
    }

    // Declaration order matters: the bus, counters and controller must exist before the manager,
    // whose initializer takes all three.
    BackendSignals signals;
    std::shared_ptr<FakeGameEventManager> events = std::make_shared<FakeGameEventManager>();
    std::shared_ptr<RecordingQuestsController> quests = std::make_shared<RecordingQuestsController>();
    std::shared_ptr<AchievementManager> manager = std::make_shared<AchievementManager>(signals.Bus, events, quests);
};

TEST_F(AchievementManagerTest, KeysAreOrderedAsNumbersAndOtherKeysFollowInTheirOwnOrder) {
    // As text "10" would come before "2"; as numbers they give 1, 2, 10. The other keys keep the
    // order of arrival, so "x" stays ahead of "b".
    List({Make("10", {}), Make("x", {}), Make("2", {}), Make("b", {}), Make("1", {})});
    EXPECT_EQ(Keys(), (Lines{"1", "2", "10", "x", "b"}));
    EXPECT_EQ(quests->Calls, (Lines{"Create 1", "Create 2", "Create 10", "Create x", "Create b"}));
}

TEST_F(AchievementManagerTest, CountersAreWatchedOnlyOnceTheCompletedListArrives) {
    List({Make("1", {{"merge", Life, 2}}), Make("2", {{"merge", Life, 5}})});
    // A count of 9 is past both targets, 2 and 5, so a manager already watching would have offered
    // two claims here.
    events->Set(Life, "merge", 9);
    EXPECT_EQ(quests->Calls, (Lines{"Create 1", "Create 2"})) << "nothing is watched before the completed list";

    quests->Calls.clear();
    // Achievement 2 loses its row first. Achievement 1 then finds 9 against its target of 2, so
    // its claim is recorded ahead of its own subscription.
    Completed({"2"});
    // A counter already at its target counts at once.
    EXPECT_EQ(quests->Calls, (Lines{"Delete 2", "Claim 1", "Subscribe 1"}));
    EXPECT_EQ(events->ListenerCount(Life, "merge"), 1u) << "the completed achievement is never subscribed";
    EXPECT_TRUE(manager->GetAchievements()[1].IsCompleted);
}

TEST_F(AchievementManagerTest, AllTheCountersMustBeReachedAndEveryEventOfThatKeyIsMarked) {
    // Two events share the key "merge" with targets 1 and 3. A single change to 3 has to satisfy
    // both, which leaves the daily "spin" as the last condition.
    List({Make("1", {{"merge", Life, 1}, {"merge", Life, 3}, {"spin", EventLifeType::Day, 1}})});
    Completed({});
    quests->Calls.clear();

    events->Set(Life, "merge", 3);
    EXPECT_TRUE(quests->Calls.empty()) << "the spin counter is still short";
    events->Set(EventLifeType::Day, "spin", 1);
    EXPECT_EQ(quests->Calls, Lines{"Claim 1"});

    // Another change after the claim still reaches the manager, which must remember that it has
    // already offered this one.
    events->Set(Life, "merge", 4);
    EXPECT_EQ(quests->Calls, Lines{"Claim 1"}) << "the claim is offered once";
}

TEST_F(AchievementManagerTest, TheBackendsConfirmationClosesTheAchievementAndAnUnknownOneIsIgnored) {
    List({Make("1", {{"merge", Life, 1}})});
    Completed({});
    quests->Calls.clear();

    // No achievement with key "7" was listed, so the reward has nothing to close.
    signals.Bus->Fire(SignalAchievementReward("7"));
    EXPECT_TRUE(quests->Calls.empty());

    signals.Bus->Fire(SignalAchievementReward("1"));
    EXPECT_EQ(quests->Calls, (Lines{"Delete 1", "Complete"}));
    EXPECT_TRUE(manager->GetAchievements()[0].IsCompleted);
    EXPECT_EQ(events->ListenerCount(Life, "merge"), 0u);
}

TEST_F(AchievementManagerTest, ASecondListReplacesTheFirstWithItsRowsAndCounters) {
    List({Make("1", {{"merge", Life, 5}}), Make("2", {{"merge", Life, 9}})});
    Completed({"2"});
    // Clearing here also drops the "Delete 2" recorded for the completed row, so the next check
    // sees just what the second list causes.
    quests->Calls.clear();

    List({Make("3", {{"spin", Life, 1}})});
    EXPECT_EQ(Keys(), Lines{"3"});
    EXPECT_EQ(quests->Calls, (Lines{"Delete 1", "Create 3"})) << "the completed row was already gone";
    EXPECT_EQ(events->ListenerCount(Life, "merge"), 0u);

    events->Set(Life, "merge", 9);
    // Firing the completed list twice for the same achievements must leave one listener on "spin",
    // otherwise later changes would be handled twice.
    Completed({});
    Completed({});
    EXPECT_EQ(events->ListenerCount(Life, "spin"), 1u) << "a repeated completed list subscribes once";
}

TEST_F(AchievementManagerTest, AnEmptyListChangesNothing) {
    List({Make("1", {})});
    // An empty list is not read as "no achievements left": the rows already held stay.
    List({});
    EXPECT_EQ(Keys(), Lines{"1"});
}

TEST_F(AchievementManagerTest, DisposedItLeavesNoCounterCallingBack) {
    List({Make("1", {{"merge", Life, 5}})});
    Completed({});
    manager->Dispose();
    EXPECT_EQ(events->ListenerCount(Life, "merge"), 0u);
}

// The whole round over loopback HTTP: the list, its completed part, a counter
// reaching its target, the claim and the backend's confirmation.
TEST(AchievementsOverThePeer, ListCompletedClaimAndConfirmation) {
    FacadeRig rig(GameFixturesDir());
    auto events = std::make_shared<FakeGameEventManager>();
    auto quests = std::make_shared<RecordingQuestsController>();
    auto manager = std::make_shared<AchievementManager>(rig.Bus, events, quests);
    manager->Initialize();
    rig.SignIn();
    // This is set before the list is asked for. One merge is short of what the listed achievements
    // need, so the expected calls below hold no claim.
    events->Set(Life, "merge", 1);

    rig.Facade->Achievements();
    // Six calls make up the full opening: three rows created, one completed row deleted and two
    // subscribed. The replies arrive over several turns of the rig, hence the wait.
    ASSERT_TRUE(rig.Until([&] { return quests->Calls.size() >= 6; }));
    EXPECT_EQ(quests->Calls, (Lines{"Create 1", "Create 2", "Create 10", "Delete 1", "Subscribe 2", "Subscribe 10"}));
    EXPECT_EQ(manager->GetAchievements()[1].RewardType, RewardType::Soft);
    EXPECT_EQ(manager->GetAchievements()[2].Reward, 50);

    quests->Calls.clear();
    events->Set(Life, "merge", 2);
    events->Set(EventLifeType::Day, "spin", 1);
    ASSERT_EQ(quests->Calls, Lines{"Claim 2"});

    // The test stands in for the player taking the claim; the facade turns this signal into a
    // request.
    rig.Bus->Fire(SignalAchievementComplete("2"));
    // "Claim 2" is still in the list, so the confirmation brings the total to three.
    ASSERT_TRUE(rig.Until([&] { return quests->Calls.size() >= 3; }));
    EXPECT_EQ(quests->Calls, (Lines{"Claim 2", "Delete 2", "Complete"}));
    EXPECT_TRUE(manager->GetAchievements()[1].IsCompleted);

    const auto requests = rig.Peer->Requests();
    // The list, its completed part and the completion make three requests, which puts the
    // completion at index 2.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[2].Path, "/api/achievementcomplete");
    EXPECT_NE(requests[2].QueryValue("json").find("\"Key\":\"2\""), std::string::npos);
    manager->Dispose();
}

}  // namespace
}  // namespace tindrel::testing
