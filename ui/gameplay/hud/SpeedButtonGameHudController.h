/*
 * Declares a HUD button controller that is registered under two interfaces, so the same object
 * serves as a HUD element and as a receiver of content unlocks. It shares ownership of the
 * services it is given, and its text is formed by a static function that reads no controller
 * state.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/gameplay/hud/AButtonGameplayHudController.h"
#include "ui/gameplay/hud/IContentUnlockable.h"

namespace tindrel::rx {
// Forward declarations are enough here because the class holds these types only through
// shared_ptr.
class Scheduler;
}

namespace tindrel {

class ILocalizationProvider;
class ISpeedBoostController;

// The speed boost's clock under its button: minutes and seconds while a
// boost runs, the caption when none does.
class SpeedButtonGameHudController final : public AButtonGameplayHudController, public IContentUnlockable {
public:
    using Interfaces = di::Types<IGameplayHudElement, IContentUnlockable>;
    using Deps = di::Inject<GameplayHudView, IAnalyticsWrapper, di::SignalBus, ISpeedBoostController,
                            ILocalizationProvider, rx::Scheduler>;
    // The parameters stand in the same order as the types in Deps, so a change to one list belongs
    // in the other as well.
    SpeedButtonGameHudController(std::shared_ptr<GameplayHudView> view, std::shared_ptr<IAnalyticsWrapper> analytics,
                                 std::shared_ptr<di::SignalBus> signalBus,
                                 std::shared_ptr<ISpeedBoostController> speedBoost,
                                 std::shared_ptr<ILocalizationProvider> localization,
                                 std::shared_ptr<rx::Scheduler> scheduler);
    void Initialize() override;
    void Dispose() override;
    void ContentUnlock(const SignalContentUnlocked& signal) override;

    // "{0}:{1:00}" of the seconds left, or the caption for none.
    static std::string ClockText(float secondsLeft, const std::string& caption);

private:
    std::shared_ptr<ISpeedBoostController> _speedBoost;
    std::shared_ptr<ILocalizationProvider> _localization;
    std::shared_ptr<rx::Scheduler> _scheduler;
    // ClockText is static and cannot reach this member, so the caption has to be passed to it.
    std::string _caption;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
