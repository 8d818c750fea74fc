#pragma once

#include <cstdint>
#include <memory>

#include "economy/levels/ILevelsManager.h"
#include "foundation/content/economy/LevelModel.h"
#include "foundation/content/economy/LevelsDatabase.h"
#include "foundation/profile/PlayerProfile.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

// Adds the experience of merges and derives the level from the total. Bound with
// initialize order -1, so the level is known before the services that read it start.
class LevelsManager final : public ILevelsManager, public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<PlayerProfile, LevelsDatabase, di::SignalBus>;
    static constexpr int ExecutionOrder = -1;

    LevelsManager(std::shared_ptr<PlayerProfile> profile, std::shared_ptr<LevelsDatabase> levelsDatabase,
                  std::shared_ptr<di::SignalBus> signalBus);

    int32_t CurrentLevel() const override;
    void UpdateLevel(PlayerProfile& profile) override;
    float GetLevelProgress() const override;

    void Initialize() override;
    void Dispose() override;

private:
    void OnAddExperience(int64_t amount);
    void LevelUp();

    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<LevelsDatabase> _levelsDatabase;
    std::shared_ptr<di::SignalBus> _signalBus;
    rx::CompositeDisposable _disposable;
    LevelModel _levelAccount;
    LevelModel _nextLevel;
};

}  // namespace tindrel
