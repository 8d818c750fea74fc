#pragma once

#include <memory>

#include "foundation/content/settings/ILeaderboardSettingDatabase.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/profile/PlayerProfile.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Scheduler.h"

namespace tindrel {

// The earnings leaderboard: asks for the board and reports the player's total
// earnings at start and then at the intervals of the leaderboard settings. A
// player who has earned nothing yet reports nothing.
class LeaderboardManager final : public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<IValtorApiManager, PlayerProfile, ILeaderboardSettingDatabase, rx::Scheduler>;

    LeaderboardManager(std::shared_ptr<IValtorApiManager> valtorApiManager, std::shared_ptr<PlayerProfile> profile,
                       std::shared_ptr<ILeaderboardSettingDatabase> settings, std::shared_ptr<rx::Scheduler> scheduler);

    void Initialize() override;
    void Dispose() override;

private:
    void ShareScore();

    std::shared_ptr<IValtorApiManager> _valtorApiManager;
    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<ILeaderboardSettingDatabase> _settings;
    std::shared_ptr<rx::Scheduler> _scheduler;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
