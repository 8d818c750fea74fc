#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/gameplay/hud/AButtonGameplayHudController.h"
#include "ui/gameplay/hud/IContentUnlockable.h"

namespace tindrel::rx {
class Scheduler;
}

namespace tindrel {

class IValtorApiManager;
class ILocalizationProvider;
class ValtorLeaderboardManager;
struct LeaderboardPlace;

// The rank text of a leaderboard reply: "-" without a place or for a
// negative one, else the place with its digits grouped by a space.
std::string RankText(const std::optional<LeaderboardPlace>& myPlace);

// The leaderboard button: its intro content shows it, its full content
// unlocks it, after which it shows the player's place and opens the
// leaderboard; before, a click tells the unit level that unlocks it.
class LeaderboardButtonGameHudController final : public AButtonGameplayHudController, public IContentUnlockable {
public:
    using Interfaces = di::Types<IGameplayHudElement, IContentUnlockable>;
    using Deps = di::Inject<GameplayHudView, IAnalyticsWrapper, di::SignalBus, IGameContentDatabase, IValtorApiManager,
                            ILocalizationProvider>;
    LeaderboardButtonGameHudController(std::shared_ptr<GameplayHudView> view,
                                       std::shared_ptr<IAnalyticsWrapper> analytics,
                                       std::shared_ptr<di::SignalBus> signalBus,
                                       std::shared_ptr<IGameContentDatabase> contents,
                                       std::shared_ptr<IValtorApiManager> api,
                                       std::shared_ptr<ILocalizationProvider> localization);
    void Initialize() override;
    void Dispose() override;
    void ContentUnlock(const SignalContentUnlocked& signal) override;

private:
    void OnClick();

    std::shared_ptr<IGameContentDatabase> _contents;
    std::shared_ptr<IValtorApiManager> _api;
    std::shared_ptr<ILocalizationProvider> _localization;
    bool _isUnlocked = false;
    rx::CompositeDisposable _disposable;
};

// The tournament button: the same gating with the tournament's contents,
// and the tournament's time left under it once unlocked.
class ValtorLeaderboardButtonGameHudController final : public AButtonGameplayHudController, public IContentUnlockable {
public:
    using Interfaces = di::Types<IGameplayHudElement, IContentUnlockable>;
    using Deps = di::Inject<GameplayHudView, IAnalyticsWrapper, di::SignalBus, IGameContentDatabase, IValtorApiManager,
                            ILocalizationProvider, ValtorLeaderboardManager, rx::Scheduler>;
    ValtorLeaderboardButtonGameHudController(std::shared_ptr<GameplayHudView> view,
                                             std::shared_ptr<IAnalyticsWrapper> analytics,
                                             std::shared_ptr<di::SignalBus> signalBus,
                                             std::shared_ptr<IGameContentDatabase> contents,
                                             std::shared_ptr<IValtorApiManager> api,
                                             std::shared_ptr<ILocalizationProvider> localization,
                                             std::shared_ptr<ValtorLeaderboardManager> leaderboardManager,
                                             std::shared_ptr<rx::Scheduler> scheduler);
    void Initialize() override;
    void Dispose() override;
    void ContentUnlock(const SignalContentUnlocked& signal) override;

private:
    void OnClick();

    std::shared_ptr<IGameContentDatabase> _contents;
    std::shared_ptr<IValtorApiManager> _api;
    std::shared_ptr<ILocalizationProvider> _localization;
    std::shared_ptr<ValtorLeaderboardManager> _leaderboardManager;
    std::shared_ptr<rx::Scheduler> _scheduler;
    bool _isUnlocked = false;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
