#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "economy/counters/GameEventManager.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "economy/quests/QuestModel.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "platform/core/DateTime.h"
#include "platform/core/IClock.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/di/Fwd.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

struct TasksReply;
struct CompletedTasksReply;

// Follows the day's quests on the game-event counters and offers each one for
// claiming once all its events are done; when every quest is completed it counts
// down to the next quest day and then asks the backend for the new list.
class QuestsManager final : public di::IInitializable, public di::ITickable, public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, IValtorApiManager, GameEventManager, ILocalizationProvider, core::IClock>;

    static constexpr const char* ButtonTextKey = "Ui.GameplayHud.ButtonQuests";

    QuestsManager(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<IValtorApiManager> valtorApiManager,
                  std::shared_ptr<GameEventManager> gameEventManager,
                  std::shared_ptr<ILocalizationProvider> localizationProvider, std::shared_ptr<core::IClock> clock);

    const std::vector<QuestModel>& GetQuests() const { return _quests; }
    bool AllQuestDone() const { return _allQuestDone; }
    void AllQuestDone(bool value) { _allQuestDone = value; }
    const std::string& TimeLeft() const { return _timeLeft; }
    void TimeLeft(std::string value) { _timeLeft = std::move(value); }

    // Restarts the countdown once every quest is completed.
    void ActivateTimer();

    // The counter listener: marks, in each open quest, the first event not yet
    // done of that set and key whose target the value reaches.
    void Callback(EventLifeType type, const std::string& key, int32_t value);

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

private:
    using Subscription = std::pair<EventLifeType, std::string>;

    void OnTaskList(const TasksReply& reply);
    void OnComletedTasks(const CompletedTasksReply& reply);
    void OnTaskComplete(const std::string& key);
    void CheckAllQuestsDone();
    void Subscribe(const Subscription& subscription);
    void UnsubscribeUnused();
    void UnsubscribeAll();

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
    std::shared_ptr<GameEventManager> _gameEventManager;
    std::shared_ptr<ILocalizationProvider> _localizationProvider;
    std::shared_ptr<core::IClock> _clock;
    rx::CompositeDisposable _disposable;
    std::vector<QuestModel> _quests;
    bool _timerActive = false;
    core::DateTime _nextQuestTime;
    bool _allQuestDone = false;
    std::string _timeLeft;
    // One callback per counter set, so a count in one set never marks an event of another.
    std::array<EventCallback, 3> _callbacks;
    // Each (set, key) is subscribed once, however many open events follow it.
    std::set<Subscription> _subscriptions;
};

}  // namespace tindrel
