#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "economy/rewards/ISpinRewardService.h"
#include "ecs/generated/ContextsFwd.h"
#include "foundation/content/settings/SpinRewardsDatabase.h"
#include "foundation/content/skills/ISkillsVariablesDatabase.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Scheduler.h"

namespace tindrel {

struct SignalSpinRewardWin;

// A fortune-wheel win is granted 3 seconds later, while the wheel comes to a
// stop, as a skill use with the congratulation window. Each win has its own
// timer, so wins close together are all granted.
class SpinRewardService final : public ISpinRewardService, public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, Contexts, ISkillsVariablesDatabase, IAnalyticsWrapper, SpinRewardsDatabase,
                            rx::Scheduler>;

    static constexpr float RewardDelaySeconds = 3.0f;

    SpinRewardService(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<Contexts> contexts,
                      std::shared_ptr<ISkillsVariablesDatabase> skillsVariablesDatabase,
                      std::shared_ptr<IAnalyticsWrapper> analyticsWrapper,
                      std::shared_ptr<SpinRewardsDatabase> spinRewardsDatabase,
                      std::shared_ptr<rx::Scheduler> scheduler);

    int32_t GetRewardValue(const SpinRewardVo& reward) override;

    void Initialize() override;
    // Pending wins are dropped with the game scene.
    void Dispose() override;

private:
    void OnSpinRewardWin(const SignalSpinRewardWin& signal);
    void ToSpinReward(const SpinRewardVo& reward);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<ISkillsVariablesDatabase> _skillsVariablesDatabase;
    std::shared_ptr<IAnalyticsWrapper> _analyticsWrapper;
    std::shared_ptr<SpinRewardsDatabase> _spinRewardsDatabase;
    std::shared_ptr<rx::Scheduler> _scheduler;
    rx::CompositeDisposable _disposable;
    // The pending wins' timers, by the order they arrived in.
    std::map<uint64_t, rx::Disposable> _observableSpinRewardTimers;
    uint64_t _nextTimer = 0;
};

}  // namespace tindrel
