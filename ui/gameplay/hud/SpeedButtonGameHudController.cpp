/*
 * Shows the speed boost's remaining time on its button and opens the boost window on a click. The
 * scheduler watches TimeLeft, and each change passes through ClockText, which gives a clock while
 * time remains and the caption otherwise.
 */
#include "ui/gameplay/hud/SpeedButtonGameHudController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/signals/SignalContentUnlocked.h"
#include "platform/core/Format.h"
#include "platform/core/Throw.h"
#include "platform/rx/Scheduler.h"
#include "progression/screens/ISpeedBoostController.h"
#include "ui/framework/hud/GameplayHudView.h"

namespace tindrel {

SpeedButtonGameHudController::SpeedButtonGameHudController(std::shared_ptr<GameplayHudView> view,
                                                           std::shared_ptr<IAnalyticsWrapper> analytics,
                                                           std::shared_ptr<di::SignalBus> signalBus,
                                                           std::shared_ptr<ISpeedBoostController> speedBoost,
                                                           std::shared_ptr<ILocalizationProvider> localization,
                                                           std::shared_ptr<rx::Scheduler> scheduler)
    : AButtonGameplayHudController(std::move(view), std::move(analytics), std::move(signalBus)),
      _speedBoost(std::move(speedBoost)),
      _localization(std::move(localization)),
      _scheduler(std::move(scheduler)) {
    if (!_speedBoost) core::ThrowArgumentNullException("speedBoost");
    if (!_localization) core::ThrowArgumentNullException("localization");
    if (!_scheduler) core::ThrowArgumentNullException("scheduler");
}

// Cuts fractions off: 125.7 gives 125 / 60 = 2 minutes and 5 seconds, so "2:05", and 0.4 gives
// "0:00". Minutes do not roll over into hours, so 3900 gives "65:00". Zero and negative values
// return the caption, as does a value that is not a number.
std::string SpeedButtonGameHudController::ClockText(float secondsLeft, const std::string& caption) {
    // A clock that is not a number shows the caption rather than garbage.
    if (!(secondsLeft > 0.0f)) return caption;
    const auto whole = static_cast<int64_t>(secondsLeft);
    const int64_t seconds = std::max<int64_t>(0, static_cast<int64_t>(std::floor(std::fmod(secondsLeft, 60.0f))));
    return core::Format("{0}:{1:00}", {whole / 60, seconds});
}

void SpeedButtonGameHudController::Initialize() {
    // Looked up before the watch below starts, because its callback reads _caption.
    _caption = _localization->Find("Ui.GameplayHud.ButtonSpeed");
    _disposable += ListenClick(View->Speed, "SpeedButtonGameHudController",
                               [this] { OpenWindow("SpeedBoostWindow", "speedboost"); });
    // Compares the raw seconds, not the text, so a step from 125.7 to 125.6 sets "2:05" again.
    _disposable += _scheduler->EveryValueChanged(
        [speedBoost = _speedBoost.get()] { return speedBoost->TimeLeft(); },
        [this](const float& secondsLeft) { View->SpeedBostSignature->SetText(ClockText(secondsLeft, _caption)); });
}

// Ends both the click listener and the time watch, whose callbacks capture this.
void SpeedButtonGameHudController::Dispose() { _disposable.Dispose(); }

void SpeedButtonGameHudController::ContentUnlock(const SignalContentUnlocked& signal) {
    ShowOn(GameContentType::SpeedBoost, signal, View->Speed);
}

}  // namespace tindrel
