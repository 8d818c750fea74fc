/*
 * Shows a changed income multiplier beside the previous one and times the screen's taps to its
 * animations. Changes of the location holder's multiplier update the texts whether or not the
 * window is open. Show starts a timer that unlocks the foreground button, a tap locks it and plays
 * the exit, and a second timer then fires the back signal. One member holds whichever timer is
 * running.
 */
#include "ui/gameplay/popups/MultiplierUpdateController.h"

#include <utility>

#include "economy/locations/ICurrentLocationHolder.h"
#include "foundation/numbers/SIUtils.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/di/SignalBus.h"
#include "platform/rx/Scheduler.h"

namespace tindrel {

MultiplierUpdateController::MultiplierUpdateController(std::shared_ptr<MultiplierUpdateView> view,
                                                       std::shared_ptr<di::SignalBus> signalBus,
                                                       std::shared_ptr<ICurrentLocationHolder> currentLocationHolder,
                                                       std::shared_ptr<rx::Scheduler> scheduler)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _currentLocationHolder(std::move(currentLocationHolder)),
      _scheduler(std::move(scheduler)) {}

void MultiplierUpdateController::Initialize() {
    // The subscription delivers the current value at once, so both texts start from it.
    _disposable += _currentLocationHolder->Multiplier().Subscribe([this](const int64_t& value) {
        // The copy has to come before SetMultiplier overwrites the new text: when 2 becomes 3, the
        // text for 2 moves to the old side first.
        View->OldValueText->SetText(View->NewValueText->Text());
        SetMultiplier(value);
    });
    SetMultiplier(_currentLocationHolder->Multiplier().Value());
    _disposable += SubscribeClick(View->ForegroundButton, [this] { OnForeground(); });
    View->ForegroundButton.Interactable = false;
}

void MultiplierUpdateController::Dispose() {
    _animation.Dispose();
    _disposable.Dispose();
}

void MultiplierUpdateController::SetMultiplier(int64_t multiplier) {
    View->NewValueText->SetText("x" + SIUtils::GetValueWithSuffix(multiplier));
}

void MultiplierUpdateController::Show() {
    _animation = _scheduler->Timer(View->Animator.GetClipLength("MultiplierUpdateStart"),
                                   [this] { View->ForegroundButton.Interactable = true; });
    View->Show();
}

// Cancels a timer still running, so a window closed early does not fire a late back signal that
// would act on another window.
void MultiplierUpdateController::Hide() {
    View->Hide();
    _animation.Dispose();
}

void MultiplierUpdateController::OnForeground() {
    // Locks out a second tap during the exit, which would start another timer and go back twice.
    View->ForegroundButton.Interactable = false;
    View->Animator.Play("MultiplierUpdateFinish", -1, 0.0f);
    // The entry timer has already fired by now, since it is what unlocks the button, so the member
    // is free for the exit timer.
    _animation = _scheduler->Timer(View->Animator.GetClipLength("MultiplierUpdateFinish"),
                                   [this] { _signalBus->Fire(SignalWindowBack()); });
}

}  // namespace tindrel
