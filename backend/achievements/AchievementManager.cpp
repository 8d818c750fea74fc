/*
 * Follows achievements from the backend's list to the paid reward and keeps the quests controller
 * in step. The list reply builds the models; the completed-list reply then marks the finished ones
 * and starts counting for the rest, so counting needs both replies in that order. Counter changes
 * reach OnGameEvent, which reports a claim once a model's events are all done, and the reward
 * signal completes the model. _counting holds the keys whose event subscriptions are open.
 */
#include "backend/achievements/AchievementManager.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

#include "foundation/signals/SignalAchievementReward.h"
#include "foundation/signals/SignalAchievementsListReply.h"
#include "foundation/signals/SignalCompletedAchievementsListReply.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {

// The key as a decimal integer, or none when it is not one.
std::optional<int64_t> NumericKey(const std::string& key) {
    int64_t value = 0;
    const char* end = key.data() + key.size();
    auto result = std::from_chars(key.data(), end, value);
    // from_chars stops at the first character that does not fit, so "12a" would read as 12 without
    // the end check; a number too large for int64_t is reported through ec.
    if (key.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

// Numeric keys go by value, so "9" comes before "10", which a text comparison would reverse. Other
// keys come after them and count as equal to one another.
bool KeyBefore(const Achievement& a, const Achievement& b) {
    const auto left = NumericKey(a.Key);
    const auto right = NumericKey(b.Key);
    if (left && right) return *left < *right;
    return left.has_value() && !right.has_value();
}

}  // namespace

AchievementManager::AchievementManager(std::shared_ptr<di::SignalBus> signalBus,
                                       std::shared_ptr<IGameEventManager> gameEventManager,
                                       std::shared_ptr<IQuestsController> questsController)
    : _signalBus(std::move(signalBus)),
      _gameEventManager(std::move(gameEventManager)),
      _questsController(std::move(questsController)) {}

void AchievementManager::Initialize() {
    _disposable += _signalBus->Subscribe<SignalAchievementsListReply>(
        [this](const SignalAchievementsListReply& signal) { OnAchievementsList(signal.Reply); });
    _disposable += _signalBus->Subscribe<SignalCompletedAchievementsListReply>(
        [this](const SignalCompletedAchievementsListReply& signal) { OnCompletedAchievements(signal.Reply); });
    _disposable += _signalBus->Subscribe<SignalAchievementReward>(
        [this](const SignalAchievementReward& signal) { OnAchievementReward(signal.Key); });
}

void AchievementManager::Dispose() {
    _disposable.Dispose();
    // The game event manager holds references to this object, so open event subscriptions have to
    // be ended as well as the signal ones.
    for (const AchievementModel& model : _achievements) StopCounting(model);
}

void AchievementManager::OnAchievementsList(const AchievementsReply& reply) {
    // An empty list changes nothing: the present models and their subscriptions stay.
    if (reply.Achievements.empty()) return;

    for (const AchievementModel& old : _achievements) {
        // Must run before the models are cleared, because their event lists say what to
        // unsubscribe.
        StopCounting(old);
        // Completed achievements were already deleted from the quests controller when they were
        // marked.
        if (!old.IsCompleted) _questsController->DeleteAchievement(old.Key);
    }
    _achievements.clear();

    std::vector<Achievement> ordered = reply.Achievements;
    // A stable sort keeps keys that are not numbers in the order of the reply.
    std::stable_sort(ordered.begin(), ordered.end(), KeyBefore);
    for (const Achievement& achievement : ordered) {
        AchievementModel model;
        model.Key = achievement.Key;
        model.Reward = achievement.Reward;
        model.RewardType = achievement.RewardType;
        for (const GameEvent& event : achievement.GameEvents) {
            model.Events.push_back(AchievementEvent{event.EventKey, event.LifeType, event.Count, false});
        }
        _achievements.push_back(std::move(model));
        _questsController->CreateAchievements(achievement);
    }
}

void AchievementManager::OnCompletedAchievements(const CompletedAchievementsReply& reply) {
    // Finished achievements are marked in a first pass, so the second pass does not subscribe to
    // their events.
    for (AchievementModel& model : _achievements) {
        for (const std::string& key : reply.Achievements) {
            if (model.Key != key) continue;
            model.IsCompleted = true;
            _questsController->DeleteAchievement(key);
        }
    }
    for (const AchievementModel& model : _achievements) {
        // A repeated reply skips keys already being counted, which would otherwise be subscribed
        // twice.
        if (model.IsCompleted || _counting.count(model.Key) != 0) continue;
        _counting.insert(model.Key);
        // The events are copied: a counter already reached calls back at once,
        // which changes the model while it is read here.
        const std::vector<AchievementEvent> events = model.Events;
        const std::string key = model.Key;
        for (const AchievementEvent& event : events) {
            _gameEventManager->Subscribe(event.LifeType, event.Key, *this);
            // The current value is fed in at once, so progress made earlier counts without waiting
            // for the next change: with 10 needed and 12 reached, the event is done here.
            OnGameEvent(event.Key, _gameEventManager->GetKeyValue(event.LifeType, event.Key));
        }
        _questsController->SubscribeAchievement(key);
    }
}

void AchievementManager::OnGameEvent(const std::string& eventKey, int32_t count) {
    for (AchievementModel& model : _achievements) {
        if (model.IsCompleted) continue;
        for (AchievementEvent& event : model.Events) {
            // A required count of 5 is met by 5 or by 7. IsDone is not taken back, so a counter
            // that falls later leaves the event done.
            if (event.Key == eventKey && event.Count <= count) event.IsDone = true;
        }
        const bool allDone = std::all_of(model.Events.begin(), model.Events.end(),
                                         [](const AchievementEvent& event) { return event.IsDone; });
        // IsWaitComplete lets the claim be reported once, although events keep arriving until the
        // reward comes.
        if (!model.IsWaitComplete && allDone) {
            model.IsWaitComplete = true;
            _questsController->OnAchievementClaim(model.Key);
        }
    }
}

void AchievementManager::OnAchievementReward(const std::string& key) {
    auto it = std::find_if(_achievements.begin(), _achievements.end(),
                           [&](const AchievementModel& model) { return model.Key == key; });
    // A reward for a key not in the current list is ignored.
    if (it == _achievements.end()) return;
    it->IsCompleted = true;
    StopCounting(*it);
    _questsController->DeleteAchievement(key);
    _questsController->OnAchievementComplete();
}

// Erasing the key tells whether subscriptions were open, so a second call, or one for a model that
// never started counting, does nothing.
void AchievementManager::StopCounting(const AchievementModel& model) {
    if (_counting.erase(model.Key) == 0) return;
    for (const AchievementEvent& event : model.Events) {
        _gameEventManager->Unsubscribe(event.LifeType, event.Key, *this);
    }
}

}  // namespace tindrel
