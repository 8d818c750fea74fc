#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "backend/achievements/IGameEventManager.h"
#include "backend/achievements/IQuestsController.h"
#include "economy/rewards/IAchievementManager.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "webapi/records/AchievementsReply.h"
#include "webapi/records/CompletedAchievementsReply.h"

namespace tindrel {

// The game scene's copy of the backend's achievements. Once the completed list
// has arrived it watches the counters of every open achievement, offers the
// claim when all of them have reached their targets, and closes an achievement
// when the backend confirms its claim.
//
// A new list replaces the old one (its rows and counter subscriptions go with
// it). Keys are ordered as decimal integers; keys that are not come after them,
// in the order the backend sent them.
class AchievementManager final : public IAchievementManager,
                                 public IGameEventListener,
                                 public di::IInitializable,
                                 public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, IGameEventManager, IQuestsController>;

    AchievementManager(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<IGameEventManager> gameEventManager,
                       std::shared_ptr<IQuestsController> questsController);

    const std::vector<AchievementModel>& GetAchievements() const override { return _achievements; }

    void Initialize() override;
    // Also ends the counter subscriptions: the counters must not call back into
    // a manager that is gone, whichever of the two the scene disposes first.
    void Dispose() override;

    void OnGameEvent(const std::string& eventKey, int32_t count) override;

private:
    void OnAchievementsList(const AchievementsReply& reply);
    void OnCompletedAchievements(const CompletedAchievementsReply& reply);
    void OnAchievementReward(const std::string& key);
    void StopCounting(const AchievementModel& model);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IGameEventManager> _gameEventManager;
    std::shared_ptr<IQuestsController> _questsController;
    std::vector<AchievementModel> _achievements;
    // Keys of the achievements whose counters are subscribed.
    std::set<std::string> _counting;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
