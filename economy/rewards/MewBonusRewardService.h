#pragma once

#include <memory>

#include "economy/rewards/IMewBonusRewardService.h"
#include "ecs/generated/ContextsFwd.h"
#include "foundation/content/skills/IGameplayBonuses.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

struct SignalMewBonusReward;

// The flying bonus taken is used as its skill: at the paid level when bought
// with platform currency, at the free level otherwise.
class MewBonusRewardService final : public IMewBonusRewardService, public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, Contexts, IGameplayBonuses>;

    MewBonusRewardService(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<Contexts> contexts,
                          std::shared_ptr<IGameplayBonuses> gameplayBonuses);

    void Initialize() override;
    void Dispose() override;

private:
    void OnMewBonusReward(const SignalMewBonusReward& signal);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<IGameplayBonuses> _gameplayBonuses;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
