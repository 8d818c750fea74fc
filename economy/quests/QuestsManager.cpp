/*
 * Follows a list of quests on the game counters, from the reply that brings them to the request
 * for the next list. SignalQuestsReply fills _quests, but nothing is followed until
 * SignalCompletedQuests marks the finished ones and subscribes the rest, so the replies must come
 * in that order. Counter changes then reach Callback, which marks events and fires
 * SignalQuestClaim for a quest whose events are all done. SignalQuestReward completes a quest.
 * When none is left open, Tick counts down to _nextQuestTime and calls TaskList.
 */
#include "economy/quests/QuestsManager.h"

#include <algorithm>
#include <cstddef>

#include "foundation/signals/SignalAllQuestsDone.h"
#include "foundation/signals/SignalCompletedQuests.h"
#include "foundation/signals/SignalQuestClaim.h"
#include "foundation/signals/SignalQuestReward.h"
#include "foundation/signals/SignalQuestsReply.h"
#include "foundation/utils/DateTimeHelper.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {

constexpr EventLifeType LifeTypes[] = {EventLifeType::PlayerLife, EventLifeType::Session, EventLifeType::Day};

// The enum's value is the slot in _callbacks, which has three, so a further life type needs a
// larger array and an entry in LifeTypes.
std::size_t IndexOf(EventLifeType type) { return static_cast<std::size_t>(type); }

}  // namespace

QuestsManager::QuestsManager(std::shared_ptr<di::SignalBus> signalBus,
                             std::shared_ptr<IValtorApiManager> valtorApiManager,
                             std::shared_ptr<GameEventManager> gameEventManager,
                             std::shared_ptr<ILocalizationProvider> localizationProvider,
                             std::shared_ptr<core::IClock> clock)
    : _signalBus(std::move(signalBus)),
      _valtorApiManager(std::move(valtorApiManager)),
      _gameEventManager(std::move(gameEventManager)),
      _localizationProvider(std::move(localizationProvider)),
      _clock(std::move(clock)) {
    // Built once and stored, so that Unsubscribe is given the very callback that Subscribe was
    // given. Each one remembers its own life type.
    for (EventLifeType type : LifeTypes) {
        _callbacks[IndexOf(type)] =
            MakeEventCallback([this, type](const std::string& key, int32_t value) { Callback(type, key, value); });
    }
}

void QuestsManager::Initialize() {
    _timeLeft = _localizationProvider->Find(ButtonTextKey);
    _disposable.Add(
        _signalBus->Subscribe<SignalQuestsReply>([this](const SignalQuestsReply& s) { OnTaskList(s.Reply); }));
    _disposable.Add(_signalBus->Subscribe<SignalCompletedQuests>(
        [this](const SignalCompletedQuests& s) { OnComletedTasks(s.Reply); }));
    _disposable.Add(
        _signalBus->Subscribe<SignalQuestReward>([this](const SignalQuestReward& s) { OnTaskComplete(s.Key); }));
}

void QuestsManager::ActivateTimer() {
    if (_allQuestDone) _timerActive = true;
}

// A new list replaces the old one, and the old list's counter subscriptions go with it.
void QuestsManager::OnTaskList(const TasksReply& reply) {
    // The old subscriptions are dropped here, since the new quests may follow other keys.
    UnsubscribeAll();
    _quests.clear();
    _nextQuestTime = reply.TasksUpdateAt;
    _allQuestDone = false;
    // Stops a countdown still running for the old list, which would otherwise request yet another
    // one.
    _timerActive = false;
    for (const Task& task : reply.Tasks) {
        QuestModel model;
        model.Key = task.Key;
        model.Reward = task.Reward;
        model.RewardType = task.RewardType;
        for (const GameEvent& event : task.GameEvents) {
            // Events start as not done; progress comes back from the counters when the
            // completed-tasks reply arrives.
            model.Events.push_back(QuestEvent{event.EventKey, event.LifeType, event.Count, false});
        }
        _quests.push_back(std::move(model));
    }
}

// A failed completed-tasks request arrives with no keys: every quest is then followed.
void QuestsManager::OnComletedTasks(const CompletedTasksReply& reply) {
    for (QuestModel& model : _quests) {
        if (std::find(reply.Tasks.begin(), reply.Tasks.end(), model.Key) != reply.Tasks.end()) model.IsCompleted = true;
    }
    UnsubscribeUnused();
    // Counts reached earlier in the day take effect at once, event by event.
    for (std::size_t i = 0; i < _quests.size(); ++i) {
        if (_quests[i].IsCompleted) continue;
        // A copy, because Callback can fire a claim whose listener may change _quests while this
        // loop is still going through the events.
        const std::vector<QuestEvent> events = _quests[i].Events;
        for (const QuestEvent& event : events) {
            Subscribe({event.LifeType, event.Key});
            // The stored count is fed in as if it had just changed, so a target already reached is
            // marked without waiting for the next change.
            Callback(event.LifeType, event.Key, _gameEventManager->GetKeyValue(event.LifeType, event.Key));
        }
    }
    CheckAllQuestsDone();
}

void QuestsManager::Callback(EventLifeType type, const std::string& key, int32_t value) {
    // By index: a claim listener may act on the manager while it is told.
    for (std::size_t i = 0; i < _quests.size(); ++i) {
        QuestModel& model = _quests[i];
        if (model.IsCompleted) continue;
        const auto event = std::find_if(model.Events.begin(), model.Events.end(), [&](const QuestEvent& e) {
            // A target of 5 stays open at 3 and is met at 5 or 7. Only one event per quest is
            // marked in a call: with targets 3 and 5 on one key, a value of 7 marks the first now
            // and the second at the next call.
            return !e.IsDone && e.LifeType == type && e.Key == key && e.Count <= value;
        });
        if (event != model.Events.end()) event->IsDone = true;
        const bool allDone =
            std::all_of(model.Events.begin(), model.Events.end(), [](const QuestEvent& e) { return e.IsDone; });
        if (!model.IsWaitComplete && allDone) {
            // Set before the signal, so a listener that leads back here cannot cause a second
            // offer. The model is not used after Fire, as the list may have changed by then.
            model.IsWaitComplete = true;
            _signalBus->Fire(SignalQuestClaim(model.Key));
        }
    }
}

void QuestsManager::OnTaskComplete(const std::string& key) {
    const auto model =
        std::find_if(_quests.begin(), _quests.end(), [&](const QuestModel& m) { return m.Key == key; });
    // A reward for a key outside the current list is ignored.
    if (model == _quests.end()) return;
    model->IsCompleted = true;
    UnsubscribeUnused();
    CheckAllQuestsDone();
}

void QuestsManager::CheckAllQuestsDone() {
    // An empty list passes this test as well, so it also starts the countdown.
    if (!std::all_of(_quests.begin(), _quests.end(), [](const QuestModel& m) { return m.IsCompleted; })) return;
    // Set before the signal, so listeners that ask AllQuestDone already see true.
    _allQuestDone = true;
    _signalBus->Fire<SignalAllQuestsDone>();
    _timerActive = true;
    core::Log::Info("QuestManager", "CheckAllQuestsDone");
}

void QuestsManager::Tick() {
    if (!_timerActive) return;
    const core::DateTime now = _clock->UtcNow();
    // The exact moment counts as due: one minute before it the text shows the time left, and at it
    // the new list is requested.
    if (now < _nextQuestTime) {
        _timeLeft = DateTimeHelper::FormatTimeLeft(_nextQuestTime - now);
        return;
    }
    _timeLeft = _localizationProvider->Find(ButtonTextKey);
    _valtorApiManager->TaskList();
    // One request per countdown, not one per tick. _allQuestDone stays set until a list arrives,
    // so ActivateTimer can start it again.
    _timerActive = false;
}

void QuestsManager::Subscribe(const Subscription& subscription) {
    // A pair already in the set is not subscribed again, so two quests sharing a key do not get
    // each change twice.
    if (!_subscriptions.insert(subscription).second) return;
    _gameEventManager->Subscribe(subscription.first, subscription.second, _callbacks[IndexOf(subscription.first)]);
}

// Keeps the subscriptions that an open quest still follows.
void QuestsManager::UnsubscribeUnused() {
    // Gathered from all open quests first: when one of two quests on the same key is completed,
    // the other still needs the subscription.
    std::set<Subscription> needed;
    for (const QuestModel& model : _quests) {
        if (model.IsCompleted) continue;
        for (const QuestEvent& event : model.Events) needed.insert({event.LifeType, event.Key});
    }
    for (auto it = _subscriptions.begin(); it != _subscriptions.end();) {
        if (needed.count(*it)) {
            ++it;
            continue;
        }
        // Comes before the erase, which destroys the pair being read; erase then returns the next
        // position to go on from.
        _gameEventManager->Unsubscribe(it->first, it->second, _callbacks[IndexOf(it->first)]);
        it = _subscriptions.erase(it);
    }
}

void QuestsManager::UnsubscribeAll() {
    for (const Subscription& subscription : _subscriptions) {
        _gameEventManager->Unsubscribe(subscription.first, subscription.second, _callbacks[IndexOf(subscription.first)]);
    }
    _subscriptions.clear();
}

void QuestsManager::Dispose() {
    // The stored callbacks point at this manager, so the counters must let go of them before it is
    // destroyed.
    UnsubscribeAll();
    _disposable.Dispose();
}

}  // namespace tindrel
