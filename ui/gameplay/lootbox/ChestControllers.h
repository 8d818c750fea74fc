#pragma once

#include <cstdint>
#include <memory>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/lootbox/ChestViews.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {
class IChestsService;
class ITrivialRewardService;
struct SignalChestOpened;
struct SignalChestPreviewRequest;
namespace rx {
class Scheduler;
}

// The chest of a reached location. It takes a tap once its entry has played;
// the tap credits the reward once, plays the exit and hands over to the new
// location's multiplier. Hidden early, it credits nothing and opens nothing.
class ChestOpenController final : public UiController<ChestOpenView>, public di::IInitializable, public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<ChestOpenView, di::SignalBus, ITrivialRewardService, rx::Scheduler>;

    ChestOpenController(std::shared_ptr<ChestOpenView> view, std::shared_ptr<di::SignalBus> signalBus,
                        std::shared_ptr<ITrivialRewardService> rewardService, std::shared_ptr<rx::Scheduler> scheduler);

    int Order() const override { return 1; }
    void Initialize() override;
    void Dispose() override;

protected:
    void Show() override;
    void Hide() override;

private:
    void OnChestOpened(const SignalChestOpened& signal);
    void OnForeground();

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<ITrivialRewardService> _rewardService;
    std::shared_ptr<rx::Scheduler> _scheduler;
    int32_t _reward = 0;
    rx::Disposable _animation;
    rx::CompositeDisposable _disposable;
};

// The reward range of a chest the player has not reached yet.
class ChestPreviewController final : public UiController<ChestPreviewView>,
                                     public di::IInitializable,
                                     public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<ChestPreviewView, di::SignalBus, IChestsService>;

    ChestPreviewController(std::shared_ptr<ChestPreviewView> view, std::shared_ptr<di::SignalBus> signalBus,
                           std::shared_ptr<IChestsService> chestsService);

    int Order() const override { return 1; }
    void Initialize() override;
    void Dispose() override;

private:
    void OnPreviewRequest(const SignalChestPreviewRequest& signal);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IChestsService> _chestsService;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
