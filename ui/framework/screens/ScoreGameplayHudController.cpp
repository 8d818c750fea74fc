/*
 * Fills the player's part of the HUD bar and keeps it current: the nickname by signal, the level
 * by watching the profile's value, and the experience by a tween started when the experience
 * effect finishes. Initialize runs the base setup, subscribes, and then writes the starting
 * nickname and fill. Dispose ends the subscriptions and the running tween. Both the starting fill
 * and the tween's target come from the levels manager and pass through ExperienceFill.
 */
#include "ui/framework/screens/ScoreGameplayHudController.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "economy/levels/ILevelsManager.h"
#include "economy/signals/SubscribeTotal.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalExperienceFxFinish.h"
#include "foundation/signals/SignalSetNickName.h"
#include "platform/rx/Scheduler.h"
#include "platform/ui/tween/Tween.h"
#include "ui/framework/stage/UiStage.h"

namespace tindrel {

ScoreGameplayHudController::ScoreGameplayHudController(std::shared_ptr<ScoreGameplayHudView> view,
                                                       std::shared_ptr<di::SignalBus> signalBus,
                                                       std::shared_ptr<IAnalyticsWrapper> analytics,
                                                       std::shared_ptr<PlayerProfile> profile,
                                                       std::shared_ptr<ILevelsManager> levelsManager,
                                                       std::shared_ptr<rx::Scheduler> scheduler,
                                                       std::shared_ptr<UiStage> stage)
    : AScoreController("ScoreGameplayHudController", std::move(view), std::move(signalBus), std::move(analytics)),
      _profile(std::move(profile)),
      _levelsManager(std::move(levelsManager)),
      _scheduler(std::move(scheduler)),
      _stage(std::move(stage)) {
    if (!_profile) core::ThrowArgumentNullException("profile");
    if (!_levelsManager) core::ThrowArgumentNullException("levelsManager");
    if (!_scheduler) core::ThrowArgumentNullException("scheduler");
    if (!_stage) core::ThrowArgumentNullException("stage");
    // Registered once here; OnExperienceFxFinish then replays this same particle system each time.
    _stage->Animations().Add(View->ParticleSystem);
}

float ScoreGameplayHudController::ExperienceFill(float progress) {
    // This test has to come before the clamp: comparisons with NaN are false, so std::clamp would
    // hand it back unchanged. For example, 1.3 gives 1, -0.2 gives 0 and NaN gives 1.
    if (std::isnan(progress)) return 1.0f;
    return std::clamp(progress, 0.0f, 1.0f);
}

void ScoreGameplayHudController::Initialize() {
    AScoreController::Initialize();
    _disposable += SubscribeTotal<SignalSetNickName>(
        *_signalBus, Tag(), [this](const SignalSetNickName& signal) { View->NickName->SetText(signal.NickName); });
    _disposable += SubscribeTotal<SignalExperienceFxFinish>(*_signalBus, Tag(), [this] { OnExperienceFxFinish(); });
    // The getter holds its own pointer to the profile, but the handler uses this, so the token
    // must end with the controller.
    _disposable += _scheduler->EveryValueChanged([profile = _profile] { return profile->Level; },
                                                 [this](const int32_t& level) {
                                                     Total([&] { View->Level->SetText(std::to_string(level)); });
                                                 });
    _clicks += SubscribeClick(View->Career, [this] { ScoreBar::OpenWindow(*_signalBus, *_analytics, "CareerWindow", "career"); });
    // The two signals report only later events, so the values that hold now are written directly.
    Total([this] {
        View->Experience.SetValue(ExperienceFill(_levelsManager->GetLevelProgress()));
        View->NickName->SetText(_profile->Nick);
    });
}

void ScoreGameplayHudController::OnExperienceFxFinish() {
    View->ParticleSystem->Simulate(0.0f, true, true);
    View->ParticleSystem->Play();
    const float fill = ExperienceFill(_levelsManager->GetLevelProgress());
    // Two running tweens would write the same slider, so the old one ends first. The new one reads
    // the slider's present value: a bar stopped at 0.4 with a target of 0.7 goes on from 0.4.
    if (_experienceTween) _experienceTween->Kill();
    // Held weakly: a tween left running when the view goes stops untouched.
    _experienceTween = _stage->Tweens().To<ScoreGameplayHudView, float>(
        View, [](ScoreGameplayHudView& view) { return view.Experience.Value(); },
        [](ScoreGameplayHudView& view, const float& value) { view.Experience.SetValue(value); }, fill,
        ExperienceTweenSeconds);
}

void ScoreGameplayHudController::Dispose() {
    AScoreController::Dispose();
    _disposable.Dispose();
    // No tween exists until the first effect has finished, hence the check. The reset afterwards
    // leaves a repeated Dispose nothing to kill.
    if (_experienceTween) _experienceTween->Kill();
    _experienceTween.reset();
}

}  // namespace tindrel
