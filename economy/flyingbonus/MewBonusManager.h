#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "economy/flyingbonus/IMewBonusButtonController.h"
#include "foundation/content/skills/IGameplayBonuses.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "foundation/interfaces/ITutorialController.h"
#include "platform/core/IRandom.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Scheduler.h"

namespace tindrel {

struct SignalContentUnlocked;

// Once unlocked, the flying bonus crosses the screen at a fixed interval and
// stays for a while; a tap draws one bonus by weight and opens its window. The
// countdowns pause while that window is open and are not saved.
class MewBonusManager final : public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<ITutorialController, IGameplayBonuses, di::SignalBus, IMewBonusButtonController,
                            IAnalyticsWrapper, rx::Scheduler, core::IRandom>;

    MewBonusManager(std::shared_ptr<ITutorialController> tutorialController,
                    std::shared_ptr<IGameplayBonuses> gameplayBonuses, std::shared_ptr<di::SignalBus> signalBus,
                    std::shared_ptr<IMewBonusButtonController> mewBonusController,
                    std::shared_ptr<IAnalyticsWrapper> analyticsWrapper, std::shared_ptr<rx::Scheduler> scheduler,
                    std::shared_ptr<core::IRandom> random);

    void Initialize() override;
    void Dispose() override;

    // The bonus window closed: the countdown runs again.
    void Close();

    // The key of one bonus drawn by weight; empty when no bonus has a weight.
    std::string GenerateBonus();

    bool IsMewUfoEnabled() const { return _isMewUfoEnabled; }

private:
    void ContentUnlocked(const SignalContentUnlocked& signal);
    void ShowMewBonus();
    void SetMewUfoActive(bool active);
    void OnMewBonusTick();

    std::shared_ptr<ITutorialController> _tutorialController;
    std::shared_ptr<IGameplayBonuses> _gameplayBonuses;
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IMewBonusButtonController> _mewBonusController;
    std::shared_ptr<IAnalyticsWrapper> _analyticsWrapper;
    std::shared_ptr<rx::Scheduler> _scheduler;
    std::shared_ptr<core::IRandom> _random;
    rx::CompositeDisposable _disposable;
    int32_t _intervalAppearance = 0;
    int32_t _waitingTimeMew = 0;
    bool _isMewWindowsActive = false;
    bool _isMewUfoEnabled = false;
};

}  // namespace tindrel
