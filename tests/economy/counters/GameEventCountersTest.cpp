/*
 * Checks counters that are kept per text key in three sets of different lifetime: player life,
 * session and day. Signals on the bus reach GameEventsCollector or WindowEventsCollector, which
 * turn them into keys and values for GameEventManager; its sets add them up and tell the listeners
 * of the key. The life and day sets can be saved through DataService, while the session set starts
 * empty after a restart. A quest reply with a later day end empties the day and session sets.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/counters/EventCollector.h"
#include "economy/counters/GameEventManager.h"
#include "economy/counters/GameEventsCollector.h"
#include "economy/counters/WindowEventsCollector.h"
#include "foundation/items/ItemVo.h"
#include "foundation/items/Unit.h"
#include "foundation/items/WorkingUnit.h"
#include "foundation/signals/SignalAdVideo.h"
#include "foundation/signals/SignalBuyUnit.h"
#include "foundation/signals/SignalCoachActivated.h"
#include "foundation/signals/SignalCoachSelected.h"
#include "foundation/signals/SignalGetUnit.h"
#include "foundation/signals/SignalLocationClick.h"
#include "foundation/signals/SignalMergeUnit.h"
#include "foundation/signals/SignalMewBonusReward.h"
#include "foundation/signals/SignalQuestsReply.h"
#include "foundation/signals/SignalSpeedBoost.h"
#include "foundation/signals/SignalSpinRewardWin.h"
#include "foundation/signals/SignalTrackIsFull.h"
#include "foundation/signals/SignalTrackUnit.h"
#include "foundation/signals/SignalUnitShopOpen.h"
#include "foundation/signals/SignalUpgradeUnitEvent.h"
#include "foundation/signals/SignalWindowActive.h"
#include "foundation/signals/SignalWindowClose.h"
#include "foundation/signals/SignalWithdrawalClick.h"
#include "foundation/storage/DataService.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/prefs/MemoryPlayerPrefs.h"
#include "tests/support/core/ManualClock.h"
#include "tests/support/economy/GameSignals.h"

namespace tindrel::testing {
namespace {

using Calls = std::vector<std::pair<std::string, int32_t>>;

// Builds a listener that appends to calls, which it holds by reference, so the vector must live as
// long as the listener can be called. Each use makes a new callback; to unsubscribe, a test keeps
// the returned one and passes it again.
EventCallback Recorder(Calls& calls) {
    return MakeEventCallback([&calls](const std::string& key, int32_t value) { calls.emplace_back(key, value); });
}

class NamedWindow final : public IWindow {
public:
    explicit NamedWindow(std::string name) : _name(std::move(name)) {}
    std::string Name() const override { return _name; }

private:
    std::string _name;
};

// The counters over an in-memory store, with the collectors listening on a bus.
// Restart builds the manager and collectors again over the same store, as a new
// game scene would.
struct CountersRig {
    // Prefs, Store and Clock are made once and outlive Restart, which is what lets stored counts
    // come back. Store is built from Prefs, so the order of these two members matters.
    std::shared_ptr<prefs::MemoryPlayerPrefs> Prefs = std::make_shared<prefs::MemoryPlayerPrefs>();
    std::shared_ptr<DataService> Store = std::make_shared<DataService>(Prefs);
    std::shared_ptr<ManualClock> Clock = std::make_shared<ManualClock>(core::DateTime(2024, 5, 1, 12));
    // Everything from here on is replaced by Restart, so signals must be fired through the current
    // Bus, and listeners added to an earlier Manager do not carry over.
    std::unique_ptr<GameSignals> Signals;
    std::shared_ptr<di::SignalBus> Bus;
    std::shared_ptr<GameEventManager> Manager;
    std::shared_ptr<GameEventsCollector> Games;
    std::shared_ptr<WindowEventsCollector> Windows;

    CountersRig() { Restart(); }

    // Disposes the old collectors before Signals is replaced, while their bus is still there; on
    // the first call, from the constructor, there are none yet. It does not call SaveCollectors,
    // so a test does that first when its counts should survive.
    void Restart() {
        if (Games) Games->Dispose();
        if (Windows) Windows->Dispose();
        Signals = std::make_unique<GameSignals>();
        Bus = Signals->Bus;
        Manager = std::make_shared<GameEventManager>(Store);
        Games = std::make_shared<GameEventsCollector>(Bus, Manager, Store, Clock);
        Windows = std::make_shared<WindowEventsCollector>(Bus, Manager);
        Games->Initialize();
        Windows->Initialize();
    }

    int32_t Count(EventLifeType type, const std::string& key) const { return Manager->GetKeyValue(type, key); }

    // Sends a quest reply in which only the end of the quest day is set, the value the day change
    // depends on.
    void TaskList(core::DateTime endOfDay) const {
        TasksReply reply;
        reply.TasksUpdateAt = endOfDay;
        Bus->Fire(SignalQuestsReply(reply));
    }
};

std::shared_ptr<WorkingUnit> WorkingUnitOfLevel(int32_t level) {
    auto model = std::make_shared<ItemVo>();
    model->Id = level;
    model->Level = level;
    return std::make_shared<WorkingUnit>(std::make_shared<Unit>(Uid(7), model, true), 0.0f);
}

TEST(EventCollector, CountsAndTellsTheKeysListeners) {
    EventCollector collector;
    Calls calls;
    const EventCallback callback = Recorder(calls);
    EXPECT_EQ(collector.Get("game.spin"), 0);

    collector.Subscribe("game.spin", callback);
    EXPECT_TRUE(calls.empty()) << "no call at subscription";
    collector.Add("game.spin", 2);
    collector.Add("game.spin", 3);
    collector.Add("game.other", 1);
    // The listener gets the running total, not the added amount: 2, then 2 + 3 = 5. The other key
    // does not reach it.
    EXPECT_EQ(calls, (Calls{{"game.spin", 2}, {"game.spin", 5}}));

    collector.Remove("game.spin");
    EXPECT_EQ(collector.Get("game.spin"), 0);
    collector.Add("game.spin", 1);
    EXPECT_EQ(calls.back(), (std::pair<std::string, int32_t>{"game.spin", 1})) << "the listener outlives Remove";

    collector.Unsubscribe("game.spin", callback);
    collector.Add("game.spin", 1);
    // The three calls carried 2, 5 and 1, so neither Remove nor the last Add called the listener.
    EXPECT_EQ(calls.size(), 3u);
}

TEST(EventCollector, ClearTellsEveryListenerZeroAlsoForKeysWithoutCount) {
    EventCollector collector;
    Calls calls;
    collector.Subscribe("counted", Recorder(calls));
    collector.Subscribe("never.counted", Recorder(calls));
    collector.Add("counted", 4);
    calls.clear();

    // The second key has a listener but never had a count, so Clear must go through the listeners
    // and not just the stored counts.
    collector.Clear();

    EXPECT_EQ(collector.Get("counted"), 0);
    EXPECT_EQ(calls, (Calls{{"counted", 0}, {"never.counted", 0}}));
}

TEST(EventCollector, OneCallbackAddedTwiceIsCalledTwiceAndRemovedOnceAtATime) {
    EventCollector collector;
    Calls calls;
    const EventCallback callback = Recorder(calls);
    collector.Subscribe("k", callback);
    collector.Subscribe("k", callback);
    collector.Add("k", 1);
    EXPECT_EQ(calls.size(), 2u);

    // Takes away one of the two entries, so the next Add makes one call: 2 + 1 = 3.
    collector.Unsubscribe("k", callback);
    collector.Add("k", 1);
    EXPECT_EQ(calls.size(), 3u);
}

TEST(GameEventManager, RestoresTheStoredSetsExactly) {
    CountersRig rig;
    // Keys and Values are parallel lists, so game.mergeunit has 5 and game.spin 2. The text is
    // written after the rig's first start and read through the Restart below. Only the day set
    // gets it, so the other two stay at 0.
    rig.Store->SetString(StoredKeys::DayEvents, R"({"Keys":["game.mergeunit","game.spin"],"Values":[5,2]})");
    rig.Restart();

    EXPECT_EQ(rig.Count(EventLifeType::Day, "game.mergeunit"), 5);
    EXPECT_EQ(rig.Count(EventLifeType::Day, "game.spin"), 2);
    EXPECT_EQ(rig.Count(EventLifeType::PlayerLife, "game.mergeunit"), 0);
    EXPECT_EQ(rig.Count(EventLifeType::Session, "game.mergeunit"), 0);
}

TEST(GameEventManager, LifeAndDaySurviveARestartAndTheSessionStartsEmpty) {
    CountersRig rig;
    rig.Bus->Fire(SignalMergeUnit{});
    rig.Bus->Fire(SignalMergeUnit{});
    // Puts the two merges in the store for the restarted manager. One more merge then makes 2 + 1
    // = 3 for life and day, but 1 for the session, which is not restored.
    rig.Manager->SaveCollectors();

    rig.Restart();
    rig.Bus->Fire(SignalMergeUnit{});

    EXPECT_EQ(rig.Count(EventLifeType::PlayerLife, "game.mergeunit"), 3);
    EXPECT_EQ(rig.Count(EventLifeType::Day, "game.mergeunit"), 3);
    EXPECT_EQ(rig.Count(EventLifeType::Session, "game.mergeunit"), 1);
}

TEST(GameEventManager, AddsToTheThreeSetsInLifeSessionDayOrder) {
    CountersRig rig;
    std::vector<EventLifeType> heard;
    // The subscriptions run in another order than the expected one, so the order heard comes from
    // the manager. The lambda captures type by value because it changes with each turn of the
    // loop.
    for (EventLifeType type : {EventLifeType::Day, EventLifeType::Session, EventLifeType::PlayerLife}) {
        rig.Manager->Subscribe(type, "k", MakeEventCallback([&heard, type](const std::string&, int32_t) {
                                   heard.push_back(type);
                               }));
    }
    rig.Manager->AddValueAllCollectors("k", 1);
    EXPECT_EQ(heard, (std::vector<EventLifeType>{EventLifeType::PlayerLife, EventLifeType::Session,
                                                 EventLifeType::Day}));
}

TEST(GameEventManager, AnUnknownLifeTypeIsRefusedByName) {
    CountersRig rig;
    try {
        // 7 matches none of the three sets, and the error text has to carry that number.
        rig.Manager->GetEventCollector(static_cast<EventLifeType>(7));
        FAIL() << "no error";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "[GameEventManager] EventLifeType 7 not found");
    }
}

TEST(GameEventsCollector, EachSignalCountsItsKeyInEverySet) {
    struct Case {
        const char* name;
        // Takes the bus as an argument because the table is built before the rig of its case
        // exists.
        std::function<void(di::SignalBus&)> fire;
        Calls counts;  // key and expected count in each of the three sets
    };
    // A count of 0 states that the signal must leave that key alone, as with a video that was only
    // closed. Level, location and coach numbers become part of the key. (1LL << 32) + 5 does not
    // fit in 32 bits, and keeping the low 32 leaves 5; the 1LL matters because shifting a 32-bit
    // int by 32 is undefined.
    const Case cases[] = {
        {"video completed", [](di::SignalBus& b) { b.Fire(SignalAdVideo(AdPlace("p"), EAdVideoState::Complete)); },
         {{"game.watchvideo", 1}}},
        {"video in another state", [](di::SignalBus& b) { b.Fire(SignalAdVideo(AdPlace("p"), EAdVideoState::Close)); },
         {{"game.watchvideo", 0}}},
        {"a bought unit counts twice", [](di::SignalBus& b) { b.Fire(SignalBuyUnit{}); },
         {{"game.buyunit", 1}, {"game.tutorialunitbuy", 1}}},
        {"unit by level", [](di::SignalBus& b) { b.Fire(SignalGetUnit(4)); }, {{"game.getunit.level4", 1}}},
        {"speed boost adds its seconds", [](di::SignalBus& b) { b.Fire(SignalSpeedBoost(3600)); },
         {{"game.speedboost", 3600}}},
        {"speed boost keeps the low 32 bits", [](di::SignalBus& b) { b.Fire(SignalSpeedBoost((1LL << 32) + 5)); },
         {{"game.speedboost", 5}}},
        {"spin", [](di::SignalBus& b) { b.Fire(SignalSpinRewardWin{}); }, {{"game.spin", 1}}},
        {"merge", [](di::SignalBus& b) { b.Fire(SignalMergeUnit{}); }, {{"game.mergeunit", 1}}},
        {"track full", [](di::SignalBus& b) { b.Fire(SignalTrackIsFull{}); }, {{"game.trackisfull", 1}}},
        {"upgrade", [](di::SignalBus& b) { b.Fire(SignalUpgradeUnitEvent{}); }, {{"game.upgradeunit", 1}}},
        {"unit onto the track",
         [](di::SignalBus& b) { b.Fire(SignalTrackUnit(WorkingUnitOfLevel(3), TrackActionType::Add)); },
         {{"game.trackunit.level3", 1}, {"game.removetrackunit.level3", 0}}},
        {"unit off the track",
         [](di::SignalBus& b) { b.Fire(SignalTrackUnit(WorkingUnitOfLevel(3), TrackActionType::Remove)); },
         {{"game.removetrackunit.level3", 1}, {"game.trackunit.level3", 0}}},
        {"track action none",
         [](di::SignalBus& b) { b.Fire(SignalTrackUnit(WorkingUnitOfLevel(3), TrackActionType::None)); },
         {{"game.removetrackunit.level3", 0}, {"game.trackunit.level3", 0}}},
        {"withdrawal", [](di::SignalBus& b) { b.Fire(SignalWithdrawalClick{}); }, {{"game.withdrawal", 1}}},
        {"flying bonus", [](di::SignalBus& b) { b.Fire(SignalMewBonusReward("k", ECurrencyType::Hard)); },
         {{"game.mewbonus", 1}}},
        {"location", [](di::SignalBus& b) { b.Fire(SignalLocationClick(2)); }, {{"game.location2", 1}}},
        {"coach selected", [](di::SignalBus& b) { b.Fire(SignalCoachSelected(11)); }, {{"game.selectcoach11", 1}}},
        {"coach activated", [](di::SignalBus& b) { b.Fire(SignalCoachActivated(12)); },
         {{"game.activatecoach12", 1}}},
        {"shop opened", [](di::SignalBus& b) { b.Fire(SignalUnitShopOpen{}); }, {{"game.openshop", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig per case starts with an empty store, so the expected counts are absolute and
        // do not depend on the order of the cases.
        CountersRig rig;
        c.fire(*rig.Bus);
        for (const auto& [key, count] : c.counts) {
            for (EventLifeType type : {EventLifeType::PlayerLife, EventLifeType::Session, EventLifeType::Day}) {
                EXPECT_EQ(rig.Count(type, key), count) << key << " in set " << static_cast<int>(type);
            }
        }
    }
}

TEST(GameEventsCollector, WindowsAreCountedInTheSessionOnly) {
    CountersRig rig;
    auto window = std::make_shared<NamedWindow>("ShopWindow");
    rig.Bus->Fire(SignalWindowActive(window));
    rig.Bus->Fire(SignalWindowActive(window));
    // Opening and closing have separate keys, so two opens and one close need not match up.
    rig.Bus->Fire(SignalWindowClose(window));

    EXPECT_EQ(rig.Count(EventLifeType::Session, "Window.ShopWindow.Open"), 2);
    EXPECT_EQ(rig.Count(EventLifeType::Session, "Window.ShopWindow.Close"), 1);
    EXPECT_EQ(rig.Count(EventLifeType::Day, "Window.ShopWindow.Open"), 0);
    EXPECT_EQ(rig.Count(EventLifeType::PlayerLife, "Window.ShopWindow.Open"), 0);
}

TEST(GameEventsCollector, ALaterQuestDayEmptiesTheDayAndSessionOnceAndStoresIt) {
    CountersRig rig;
    rig.Bus->Fire(SignalMergeUnit{});
    Calls dayCalls;
    // Subscribed after the merge, so the list holds only the call made by the clearing.
    rig.Manager->Subscribe(EventLifeType::Day, "game.mergeunit", Recorder(dayCalls));
    const core::DateTime tomorrow(2024, 5, 2);

    // No day end is stored yet, so this one is compared with the clock, which reads noon of the
    // day before. It is later, so day and session fall to 0, while life keeps its 1.
    rig.TaskList(tomorrow);

    EXPECT_EQ(rig.Count(EventLifeType::Day, "game.mergeunit"), 0);
    EXPECT_EQ(rig.Count(EventLifeType::Session, "game.mergeunit"), 0);
    EXPECT_EQ(rig.Count(EventLifeType::PlayerLife, "game.mergeunit"), 1);
    EXPECT_EQ(dayCalls, (Calls{{"game.mergeunit", 0}}));
    // The new end and the emptied day set are in the store without a call to SaveCollectors, so a
    // restart right after would not bring the old day count back.
    EXPECT_EQ(rig.Store->GetLong(StoredKeys::DayEnd), tomorrow.Ticks());
    EXPECT_EQ(rig.Store->GetString(StoredKeys::DayEvents), R"({"Keys":[],"Values":[]})");

    // The same day again, after a restart too, clears nothing.
    rig.Bus->Fire(SignalMergeUnit{});
    rig.TaskList(tomorrow);
    EXPECT_EQ(rig.Count(EventLifeType::Day, "game.mergeunit"), 1);
    // Saves the day count of 1 for the restart. The stored day end equals the one sent again,
    // which keeps that count from being cleared.
    rig.Manager->SaveCollectors();
    rig.Restart();
    rig.TaskList(tomorrow);
    EXPECT_EQ(rig.Count(EventLifeType::Day, "game.mergeunit"), 1);

    // The day after rolls over again.
    rig.TaskList(core::DateTime(2024, 5, 3));
    // This end is later than the stored one, so the day empties again, while life holds both
    // merges: 1 + 1 = 2.
    EXPECT_EQ(rig.Count(EventLifeType::Day, "game.mergeunit"), 0);
    EXPECT_EQ(rig.Count(EventLifeType::PlayerLife, "game.mergeunit"), 2);
}

TEST(GameEventsCollector, WithoutAStoredEndOnlyADayEndingAfterNowRollsOver) {
    CountersRig rig;  // the device clock reads 2024-05-01 12:00
    rig.Bus->Fire(SignalMergeUnit{});

    // 11:00 is before the clock's 12:00, so the reply clears nothing and no end is stored. The
    // next reply is therefore measured against the clock too.
    rig.TaskList(core::DateTime(2024, 5, 1, 11));
    EXPECT_EQ(rig.Count(EventLifeType::Day, "game.mergeunit"), 1) << "a day that already ended";
    EXPECT_FALSE(rig.Store->Has(StoredKeys::DayEnd));

    rig.TaskList(core::DateTime(2024, 5, 2));
    EXPECT_EQ(rig.Count(EventLifeType::Day, "game.mergeunit"), 0);
}

}  // namespace
}  // namespace tindrel::testing
