/*
 * Declares the listener that pays coins on a new player level; its work runs from the signal
 * subscription held between Initialize and Dispose.
 */
#pragma once

#include <memory>

#include "economy/rewards/ILevelUpRewardService.h"
#include "foundation/content/economy/LevelsDatabase.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

// Each new player level pays the coins its row of the levels table names.
class LevelUpRewardService final : public ILevelUpRewardService, public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, ICurrenciesService, LevelsDatabase>;

    LevelUpRewardService(std::shared_ptr<di::SignalBus> signalBus,
                         std::shared_ptr<ICurrenciesService> currenciesService,
                         std::shared_ptr<LevelsDatabase> levelsDatabase);

    void Initialize() override;
    void Dispose() override;

private:
    // Takes the level reached, not the number of levels gained: a single signal for level 6 pays
    // the row of 6 alone, even if the player was at 4 before.
    void OnLevelUp(int32_t level);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<ICurrenciesService> _currenciesService;
    std::shared_ptr<LevelsDatabase> _levelsDatabase;
    // Holds the level-up subscription. Its callback captures this, so it has to be disposed before
    // the service goes away.
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
