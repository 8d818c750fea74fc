/*
 * Checks GameEventCounters, which lets listeners subscribe to single counters of a
 * GameEventManager, chosen by life type and key. Tests change counts through the manager and read
 * what two listeners wrote into one shared list, so both the content and the order of the
 * notifications are compared. The last test puts AchievementManager on top and follows an
 * achievement from its counters to its claim.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/achievements/AchievementManager.h"
#include "backend/achievements/GameEventCounters.h"
#include "economy/counters/GameEventManager.h"
#include "foundation/signals/SignalAchievementsListReply.h"
#include "foundation/signals/SignalCompletedAchievementsListReply.h"
#include "foundation/storage/DataService.h"
#include "platform/prefs/MemoryPlayerPrefs.h"
#include "tests/support/backend/BackendFakes.h"
#include "tests/support/backend/BackendRig.h"

namespace tindrel::testing {
namespace {

using Lines = std::vector<std::string>;
constexpr EventLifeType Life = EventLifeType::PlayerLife;
constexpr EventLifeType Session = EventLifeType::Session;

// Writes "name key=count" for every change it hears.
class RecordingListener final : public IGameEventListener {
public:
    RecordingListener(std::string name, Lines& lines) : _name(std::move(name)), _lines(lines) {}
    void OnGameEvent(const std::string& eventKey, int32_t count) override {
        _lines.push_back(_name + " " + eventKey + "=" + std::to_string(count));
    }

private:
    std::string _name;
    // A reference, so several listeners can write into one list and their relative order is kept.
    // The list must outlive them.
    Lines& _lines;
};

// The adapter over the game's counters in an in-memory store.
struct CountersRig {
    // Members are built from top to bottom: Counters needs Manager, and both listeners bind to
    // Heard, so neither may move above what it uses.
    std::shared_ptr<GameEventManager> Manager = std::make_shared<GameEventManager>(
        std::make_shared<DataService>(std::make_shared<prefs::MemoryPlayerPrefs>()));
    GameEventCounters Counters{Manager};
    Lines Heard;
    RecordingListener A{"A", Heard};
    RecordingListener B{"B", Heard};
};

TEST(GameEventCounters, AListenerHearsItsOwnCounterOnlyAndReadsItsCount) {
    CountersRig rig;
    rig.Counters.Subscribe(Session, "merge", rig.A);

    // The session counter goes to 2, then to 5 with the 3 given to all collectors, then to 0 when
    // the session is cleared, and A hears those three values. The lifetime counter takes 7 and 3
    // to reach 10, and the daily one has just the 3; A is subscribed to neither.
    rig.Manager->AddValueCollector(Session, "merge", 2);
    rig.Manager->AddValueCollector(Life, "merge", 7);
    rig.Manager->AddValueCollector(Session, "spin", 1);
    rig.Manager->AddValueAllCollectors("merge", 3);
    rig.Manager->ClearCollerctor(Session);

    EXPECT_EQ(rig.Heard, (Lines{"A merge=2", "A merge=5", "A merge=0"}));
    EXPECT_EQ(rig.Counters.GetKeyValue(Life, "merge"), 10);
    EXPECT_EQ(rig.Counters.GetKeyValue(EventLifeType::Day, "merge"), 3);
    // Reading a key that was never counted gives zero instead of failing.
    EXPECT_EQ(rig.Counters.GetKeyValue(Session, "never"), 0);
}

TEST(GameEventCounters, UnsubscribingOneListenerLeavesTheOthers) {
    CountersRig rig;
    rig.Counters.Subscribe(Life, "merge", rig.A);
    rig.Counters.Subscribe(Life, "merge", rig.B);
    rig.Counters.Subscribe(Session, "merge", rig.A);

    // This removal must match on life type, key and listener together: B stays on the lifetime
    // counter and A stays on the session one. The two calls after it name pairs that were never
    // subscribed and must change nothing.
    rig.Counters.Unsubscribe(Life, "merge", rig.A);
    rig.Counters.Unsubscribe(Life, "spin", rig.B);
    rig.Counters.Unsubscribe(EventLifeType::Day, "merge", rig.B);
    rig.Manager->AddValueCollector(Life, "merge", 1);
    rig.Manager->AddValueCollector(Session, "merge", 4);

    EXPECT_EQ(rig.Heard, (Lines{"B merge=1", "A merge=4"}));
}

TEST(GameEventCounters, EachSubscriptionIsHeardAndTakenOffOnItsOwn) {
    CountersRig rig;
    rig.Counters.Subscribe(Life, "merge", rig.A);
    // Subscribing the same listener again is not merged with the first time, so one change is
    // reported twice until one of the two is taken off.
    rig.Counters.Subscribe(Life, "merge", rig.A);
    rig.Manager->AddValueCollector(Life, "merge", 1);
    EXPECT_EQ(rig.Heard, (Lines{"A merge=1", "A merge=1"}));

    rig.Heard.clear();
    rig.Counters.Unsubscribe(Life, "merge", rig.A);
    rig.Manager->AddValueCollector(Life, "merge", 1);
    EXPECT_EQ(rig.Heard, Lines{"A merge=2"});

    rig.Heard.clear();
    rig.Counters.Unsubscribe(Life, "merge", rig.A);
    // By now nothing is left to remove, and this extra call has to pass quietly.
    rig.Counters.Unsubscribe(Life, "merge", rig.A);
    rig.Manager->AddValueCollector(Life, "merge", 1);
    EXPECT_TRUE(rig.Heard.empty());
}

TEST(GameEventCounters, AnUnknownLifeTypeIsRefusedAndLeavesNothingToTakeOff) {
    CountersRig rig;
    const auto unknown = static_cast<EventLifeType>(7);
    // The refusal must come before anything is stored; the Unsubscribe that follows then finds
    // nothing under this life type and returns without throwing.
    EXPECT_THROW(rig.Counters.Subscribe(unknown, "merge", rig.A), std::exception);
    EXPECT_NO_THROW(rig.Counters.Unsubscribe(unknown, "merge", rig.A));
}

// The achievement manager on the real counters: one counter already at its
// target when watching starts, the other reaching it later, offer the claim.
TEST(GameEventCounters, CarryAnAchievementFromItsCountersToItsClaim) {
    CountersRig rig;
    BackendSignals signals;
    auto quests = std::make_shared<RecordingQuestsController>();
    // This is a second adapter over the same GameEventManager, so counts added through the rig are
    // the ones the achievement manager sees.
    auto manager = std::make_shared<AchievementManager>(signals.Bus, std::make_shared<GameEventCounters>(rig.Manager),
                                                        quests);
    manager->Initialize();

    Achievement achievement("1", 10);
    achievement.GameEvents = {{"merge", Life, 2}, {"spin", Session, 1}};
    AchievementsReply list;
    list.Achievements = {achievement};
    signals.Bus->Fire(SignalAchievementsListReply(list));
    // Merge reaches its target of 2 before watching starts. That alone offers no claim, since spin
    // is still at 0 of 1.
    rig.Manager->AddValueCollector(Life, "merge", 2);
    signals.Bus->Fire(SignalCompletedAchievementsListReply(CompletedAchievementsReply{}));
    EXPECT_EQ(quests->Calls, (Lines{"Create 1", "Subscribe 1"}));

    // Spin reaching 1 completes the pair, so the merge count met before the subscription must have
    // been taken into account.
    rig.Manager->AddValueCollector(Session, "spin", 1);
    EXPECT_EQ(quests->Calls, (Lines{"Create 1", "Subscribe 1", "Claim 1"}));
    manager->Dispose();
}

}  // namespace
}  // namespace tindrel::testing
