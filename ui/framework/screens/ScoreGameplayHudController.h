#pragma once

#include <memory>

#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/screens/AScoreController.h"
#include "ui/framework/screens/IHardCurrencyObserverController.h"

namespace tindrel::rx {
class Scheduler;
}
namespace tindrel::ui {
class Tween;
}

namespace tindrel {

class ILevelsManager;
class UiStage;
struct PlayerProfile;

// The gameplay HUD's bar: the hard currency and the status as every score
// bar has them, and the player's nickname, level and experience bar; its
// level button opens the career window.
class ScoreGameplayHudController final : public AScoreController<ScoreGameplayHudView>,
                                         public IHardCurrencyObserverController {
public:
    using Interfaces = di::Types<IHardCurrencyObserverController>;
    using Deps = di::Inject<ScoreGameplayHudView, di::SignalBus, IAnalyticsWrapper, PlayerProfile, ILevelsManager,
                            rx::Scheduler, UiStage>;

    // Seconds the experience bar takes to reach a new progress.
    static constexpr float ExperienceTweenSeconds = 0.5f;

    ScoreGameplayHudController(std::shared_ptr<ScoreGameplayHudView> view, std::shared_ptr<di::SignalBus> signalBus,
                               std::shared_ptr<IAnalyticsWrapper> analytics, std::shared_ptr<PlayerProfile> profile,
                               std::shared_ptr<ILevelsManager> levelsManager, std::shared_ptr<rx::Scheduler> scheduler,
                               std::shared_ptr<UiStage> stage);

    void Initialize() override;
    void Dispose() override;

    CurrencyObserverView& GetHardObserverView() override { return *View->HardCurrency; }

private:
    // The share of the experience bar for a level progress: clamped into 0..1,
    // and full for a progress that is not a number (no experience to reach).
    static float ExperienceFill(float progress);
    void OnExperienceFxFinish();

    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<ILevelsManager> _levelsManager;
    std::shared_ptr<rx::Scheduler> _scheduler;
    std::shared_ptr<UiStage> _stage;
    std::shared_ptr<ui::Tween> _experienceTween;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
