/*
 * Subscribes to game signals and turns them into string-keyed counts held by GameEventManager.
 * Most signals go through Count, whose small function maps a signal to a key and an amount, or to
 * nothing when the signal should not be counted. The quests reply takes its own path to
 * OnTaskList, which compares the reply's end time with the stored one and may empty counts instead
 * of adding any. The subscriptions share one disposable, so counting runs from Initialize until
 * Dispose.
 */
#include "economy/counters/GameEventsCollector.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "economy/signals/SubscribeTotal.h"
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
#include "foundation/signals/SignalWithdrawalClick.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "GameEventsCollector";

// A counted event: its key and how much it adds.
struct Counted {
    // Levels and card ids are written into the key itself, so each one has a counter of its own.
    std::string Key;
    int32_t Value = 1;
};

// The key is taken by value and moved on, so a key built from parts is not copied again.
Counted Once(std::string key) { return {std::move(key), 1}; }

}  // namespace

GameEventsCollector::GameEventsCollector(std::shared_ptr<di::SignalBus> signalBus,
                                         std::shared_ptr<GameEventManager> gameEventManager,
                                         std::shared_ptr<IDataService> dataService,
                                         std::shared_ptr<core::IClock> clock)
    : _signalBus(std::move(signalBus)),
      _gameEventManager(std::move(gameEventManager)),
      _dataService(std::move(dataService)),
      _clock(std::move(clock)) {}

// keyOf gives the count a signal makes, or none when that signal counts nothing.
template <class TSignal, class F>
void GameEventsCollector::Count(F keyOf) {
    // keyOf is captured by copy because the parameter is gone once Count returns, while the
    // handler runs at later signals. The handler also keeps a bare this, so the subscription must
    // end before the collector does.
    _disposable.Add(SubscribeTotal<TSignal>(*_signalBus, Tag, [this, keyOf](const TSignal& signal) {
        const std::optional<Counted> counted = keyOf(signal);
        if (counted) _gameEventManager->AddValueAllCollectors(counted->Key, counted->Value);
    }));
}

// Must run once per Dispose: a second call would subscribe everything again and each signal would
// then add twice.
void GameEventsCollector::Initialize() {
    using Result = std::optional<Counted>;
    Count<SignalAdVideo>([](const SignalAdVideo& s) -> Result {
        // Only the Complete state counts, so the other states an ad passes through add nothing.
        if (s.State != EAdVideoState::Complete) return std::nullopt;
        return Once("game.watchvideo");
    });
    // Subscribed directly rather than through Count, because a task list gives no key to add to.
    _disposable.Add(
        _signalBus->Subscribe<SignalQuestsReply>([this](const SignalQuestsReply& s) { OnTaskList(s.Reply); }));
    Count<SignalBuyUnit>([](const SignalBuyUnit&) -> Result { return Once("game.buyunit"); });
    // A unit of level 5 adds 1 to "game.getunit.level5".
    Count<SignalGetUnit>(
        [](const SignalGetUnit& s) -> Result { return Once("game.getunit.level" + std::to_string(s.Level)); });
    // The count is 32-bit: a boost adds the low 32 bits of its seconds.
    Count<SignalSpeedBoost>([](const SignalSpeedBoost& s) -> Result {
        return Counted{"game.speedboost", static_cast<int32_t>(static_cast<uint32_t>(s.Seconds))};
    });
    Count<SignalSpinRewardWin>([](const SignalSpinRewardWin&) -> Result { return Once("game.spin"); });
    Count<SignalMergeUnit>([](const SignalMergeUnit&) -> Result { return Once("game.mergeunit"); });
    Count<SignalTrackIsFull>([](const SignalTrackIsFull&) -> Result { return Once("game.trackisfull"); });
    Count<SignalUpgradeUnitEvent>([](const SignalUpgradeUnitEvent&) -> Result { return Once("game.upgradeunit"); });
    Count<SignalTrackUnit>([](const SignalTrackUnit& s) -> Result {
        // An empty slot has a WorkingUnit without a Unit. GameManager fires Add for such slots too
        // while loading, so they have to end here as no count before the level is read. The tests
        // run left to right, so Unit is looked at only when WorkingUnit is set.
        if (s.Type == TrackActionType::None || !s.WorkingUnit || !s.WorkingUnit->Unit) return std::nullopt;
        const std::string level = std::to_string(s.WorkingUnit->Unit->Model->Level);
        // Whatever is neither None nor Add counts as a removal. At level 7 the keys are
        // "game.trackunit.level7" and "game.removetrackunit.level7".
        return Once((s.Type == TrackActionType::Add ? "game.trackunit.level" : "game.removetrackunit.level") + level);
    });
    Count<SignalWithdrawalClick>([](const SignalWithdrawalClick&) -> Result { return Once("game.withdrawal"); });
    Count<SignalMewBonusReward>([](const SignalMewBonusReward&) -> Result { return Once("game.mewbonus"); });
    // The number follows the word with no dot, here and in the two coach keys: level 3 gives
    // "game.location3".
    Count<SignalLocationClick>([](const SignalLocationClick& s) -> Result {
        return Once("game.location" + std::to_string(s.LocationLevel));
    });
    Count<SignalCoachSelected>(
        [](const SignalCoachSelected& s) -> Result { return Once("game.selectcoach" + std::to_string(s.CardId)); });
    Count<SignalCoachActivated>(
        [](const SignalCoachActivated& s) -> Result { return Once("game.activatecoach" + std::to_string(s.CardId)); });
    Count<SignalUnitShopOpen>([](const SignalUnitShopOpen&) -> Result { return Once("game.openshop"); });
    // A second subscription to the same signal, so one purchase adds 1 here and 1 to
    // "game.buyunit".
    Count<SignalBuyUnit>([](const SignalBuyUnit&) -> Result { return Once("game.tutorialunitbuy"); });
}

// The quest day ends when the backend says; a list for a later day starts the
// day and session counts again, once.
void GameEventsCollector::OnTaskList(const TasksReply& reply) {
    // With no stored day end, the present moment stands in for it, so a first list counts as later
    // only if its end still lies ahead.
    const int64_t stored = _dataService->GetLong(StoredKeys::DayEnd, _clock->UtcNowTicks());
    _endDate = core::DateTime(stored);
    // An equal time returns as well, so receiving the same list again leaves the counts alone.
    // With a stored end of 1000 ticks, a list at 1000 is ignored and one at 1001 goes on.
    if (reply.TasksUpdateAt <= _endDate) return;
    _endDate = reply.TasksUpdateAt;
    // The new end is stored before the counts are emptied, so a repeat of this list already
    // compares as equal.
    _dataService->SetLong(StoredKeys::DayEnd, _endDate.Ticks());
    _gameEventManager->ClearAllCollectors();
}

void GameEventsCollector::Dispose() { _disposable.Dispose(); }

}  // namespace tindrel
