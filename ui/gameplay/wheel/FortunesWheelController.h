/*
 * Declares the controller between the wheel view and the services that supply rewards, ads,
 * currencies and time. Reward, win and ad results come in as signals, one private handler for each
 * signal type, while the paid and the ad spin are separate entry points. Both wheels share one set
 * of state: a current spin type, two lists of reward keys, the spin cost, and the free-spin count
 * with its timer. Code outside can read part of that state through the const accessors but cannot
 * change it there.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/windows/UiController.h"
#include "ui/gameplay/wheel/FortunesWheelViews.h"
#include "webapi/records/WebApiEnums.h"

namespace tindrel::core {
// A declaration is enough here, since the header uses these types only as template arguments,
// shared_ptr targets or references. The source that calls their members must include the full
// headers.
class IClock;
}
namespace tindrel::rx {
class Scheduler;
}

namespace tindrel {

class IAdWrapper;
class IAnalyticsWrapper;
class ICurrenciesService;
class IIconsDatabase;
class ILocalizationProvider;
class ISpinRewardService;
class IValtorApiManager;
class SpinRewardsDatabase;
struct SignalAdVideoComplete;
struct SignalGetSpinRewards;
struct SignalSpinRewardWin;
struct SignalSpinRewardsGame;
struct SpinRewardVo;

// The fortune wheel: a paid spin on the simple or the gold wheel, a free spin
// for a rewarded video on the simple one, and the countdown to the next free
// spins. The backend draws the result; the ring only turns to it. The hard
// balance is the server's: a spin asks for it again once the result is in.
class FortunesWheelController final : public UiController<FortunesWheelView>,
                                      public di::IInitializable,
                                      public di::ITickable,
                                      public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<FortunesWheelView, SpinRewardsDatabase, ISpinRewardService, IAdWrapper, IIconsDatabase,
                            di::SignalBus, IValtorApiManager, ICurrenciesService, ILocalizationProvider,
                            IAnalyticsWrapper, rx::Scheduler, core::IClock>;

    static constexpr float SelectSeconds = 3.0f;

    // Takes one shared_ptr for each type in Deps, in the same order, starting with the view and
    // ending with the clock. A dependency that is added, dropped or moved has to change in both
    // lists.
    FortunesWheelController(std::shared_ptr<FortunesWheelView> view,
                            std::shared_ptr<SpinRewardsDatabase> spinRewardsDatabase,
                            std::shared_ptr<ISpinRewardService> spinRewardService, std::shared_ptr<IAdWrapper> adWrapper,
                            std::shared_ptr<IIconsDatabase> iconsDatabase, std::shared_ptr<di::SignalBus> signalBus,
                            std::shared_ptr<IValtorApiManager> valtorApiManager,
                            std::shared_ptr<ICurrenciesService> currenciesService,
                            std::shared_ptr<ILocalizationProvider> localizationProvider,
                            std::shared_ptr<IAnalyticsWrapper> analyticsWrapper,
                            std::shared_ptr<rx::Scheduler> scheduler, std::shared_ptr<core::IClock> clock);

    int Order() const override { return 3; }
    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    // These four accessors return by value, so a caller holds a snapshot that does not follow
    // later changes.
    ESpinType CurrentSpinType() const { return _currentSpinType; }
    int32_t SpinFreeCount() const { return _spinFreeCount; }
    core::DateTime NextSpinTime() const { return _nextSpinTime; }
    bool TimerActive() const { return _timerActive; }

protected:
    // Protected here, so it cannot be called from outside through this type.
    void Show() override;

private:
    void OnSpinRewardsGame(const SignalSpinRewardsGame& signal);
    void OnGetSpinRewards(const SignalGetSpinRewards& signal);
    void OnSpinRewardWin(const SignalSpinRewardWin& signal);
    void OnAdVideoComplete(const SignalAdVideoComplete& signal);
    void SpinRewardsInitialize(ESpinType type);
    void SetSpinCost(ESpinType type);
    std::string GetRewardText(const SpinRewardVo& reward);
    void ActivateFreeSpinButton(int64_t ticks);
    void SwitchSpin();
    void SpinByHard();
    void SpinByAds();
    void RingRotation();
    void RingSelect(int index);
    void ResetRings();
    ui::Animator& Ring();
    // Returns a reference, not a copy, so the list handed back must outlive the call; a vector
    // built locally inside it would dangle.
    const std::vector<std::string>& CurrentKeys() const;
    void RefreshBalance();

    // Held apart from _disposable, so the select timer can be replaced or ended without touching
    // the other subscriptions.
    rx::Disposable _observableSelectTimer;
    std::vector<std::string> _hardRewards;
    std::vector<std::string> _goldRewards;
    int32_t _spinCost = 0;
    // Zero until first assigned, so SpinFreeCount() reports no free spins before then.
    int32_t _spinFreeCount = 0;
    // A raw 64-bit integer, while _nextSpinTime is a DateTime; mind the difference when the two
    // meet in one calculation.
    int64_t _lastSpinDate = 0;
    int32_t _spinFreeMaxCount = 0;
    core::DateTime _nextSpinTime;
    bool _timerActive = false;
    // Starts on Hard, so CurrentSpinType() gives Hard until something assigns another type.
    ESpinType _currentSpinType = ESpinType::Hard;

    std::shared_ptr<SpinRewardsDatabase> _spinRewardsDatabase;
    std::shared_ptr<ISpinRewardService> _spinRewardService;
    std::shared_ptr<IAdWrapper> _adWrapper;
    std::shared_ptr<IIconsDatabase> _iconsDatabase;
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
    std::shared_ptr<ICurrenciesService> _currenciesService;
    std::shared_ptr<ILocalizationProvider> _localizationProvider;
    std::shared_ptr<IAnalyticsWrapper> _analyticsWrapper;
    std::shared_ptr<rx::Scheduler> _scheduler;
    std::shared_ptr<core::IClock> _clock;
    // Declared last and so destroyed first, while the service pointers above are still held.
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
