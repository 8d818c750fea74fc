#pragma once

#include <cstdint>
#include <memory>

#include "ecs/generated/Skill/Events/ISkillTimerTimeLeftListener.h"
#include "ecs/generated/Skill/SkillEntity.h"
#include "foundation/content/skills/BonusDurationVariables.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/ecs/EntityHandle.h"
#include "platform/rx/Disposable.h"
#include "progression/screens/ISpeedBoostController.h"
#include "ui/framework/shop/SpeedBoostView.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {

class Contexts;
class IAdVideoWrapper;
class IDataService;
class IGameplayBonuses;
class IHardShopService;
class ILocalizationProvider;
class ISkillsVariablesDatabase;
class ITimeProvider;
class ITutorialController;
class SkillEntity;
struct SignalAdVideoComplete;
struct SignalDebitHardPlace;

// Sells the timed speed boost: free for a rewarded video and then cooling
// down (the time of the last free boost is stored, so a restart keeps the
// cooldown), paid with Valtor and longer; during the tutorial the paid button
// casts the tutorial boost for nothing. Every boost is cast as a skill; while
// one runs the window and the HUD show the seconds left.
class SpeedBoostController final : public UiController<SpeedBoostView>,
                                   public ISpeedBoostController,
                                   public ISkillTimerTimeLeftListener,
                                   public di::IInitializable,
                                   public di::ITickable,
                                   public di::IDisposeHook {
public:
    using Interfaces = di::Types<ISpeedBoostController>;
    using Deps = di::Inject<SpeedBoostView, di::SignalBus, Contexts, IGameplayBonuses, ISkillsVariablesDatabase,
                            IDataService, ITimeProvider, IAdVideoWrapper, IHardShopService, ITutorialController,
                            ILocalizationProvider>;

    SpeedBoostController(std::shared_ptr<SpeedBoostView> view, std::shared_ptr<di::SignalBus> signalBus,
                         std::shared_ptr<Contexts> contexts, std::shared_ptr<IGameplayBonuses> gameplayBonuses,
                         std::shared_ptr<ISkillsVariablesDatabase> skillsVariables,
                         std::shared_ptr<IDataService> dataService, std::shared_ptr<ITimeProvider> timeProvider,
                         std::shared_ptr<IAdVideoWrapper> adVideoWrapper,
                         std::shared_ptr<IHardShopService> hardShopService,
                         std::shared_ptr<ITutorialController> tutorialController,
                         std::shared_ptr<ILocalizationProvider> localizationProvider);

    int Order() const override { return 2; }
    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    void ListenSpeedBoostSkill(SkillEntity& entity) override;
    void UnlistenSpeedBoostSkill(SkillEntity& entity) override;
    float TimeLeft() const override { return _timeLeft; }
    void OnTimerTimeLeft(SkillEntity& entity, int64_t seconds) override;

    // "{0}:{1:00}": whole minutes and the seconds past them (125 gives "2:05").
    static std::string ClockText(int64_t seconds);

private:
    void CheckAvailabilitySpeed();
    void OnFreeClick();
    void OnPaidClick();
    void OnAdVideoComplete(const SignalAdVideoComplete& signal);
    void OnDebitHardPlace(const SignalDebitHardPlace& signal);
    void CastSkill(int32_t skillId, int32_t level, int64_t duration);
    // The boost's variables at that level; none (logged) when the table lacks them.
    std::shared_ptr<BonusDurationVariables> Variables(int32_t level) const;
    int64_t CooldownMilliseconds() const;
    int64_t Now() const;
    void ShowTimeLeft(int64_t seconds);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<IGameplayBonuses> _gameplayBonuses;
    std::shared_ptr<ISkillsVariablesDatabase> _skillsVariables;
    std::shared_ptr<IDataService> _dataService;
    std::shared_ptr<ITimeProvider> _timeProvider;
    std::shared_ptr<IAdVideoWrapper> _adVideoWrapper;
    std::shared_ptr<IHardShopService> _hardShopService;
    std::shared_ptr<ITutorialController> _tutorialController;
    std::shared_ptr<ILocalizationProvider> _localizationProvider;

    bool _isCooldownActive = false;
    int64_t _lastTime = -1;
    std::shared_ptr<BonusDurationVariables> _freeVariables;
    std::shared_ptr<BonusDurationVariables> _paidVariables;
    ecs::EntityHandle<SkillEntity> _skillEntity;
    float _timeLeft = 0.0f;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
