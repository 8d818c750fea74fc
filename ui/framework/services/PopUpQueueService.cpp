/*
 * Works as a small state machine whose state is held by two handles: _waiting is active while it
 * waits for HUD focus, _delay while the pause before a pop-up runs. AddPopUp and Initialize enter
 * through CheckQueue, which starts the pause or begins to wait. Focus and tutorial signals enter
 * through CheckConditions, which can turn a wait into a pause. The timer ends in Open, which sends
 * out at most one element and returns to CheckQueue for the rest.
 */
#include "ui/framework/services/PopUpQueueService.h"

#include <utility>

#include "foundation/signals/SignalTutorialComplete.h"
#include "foundation/signals/SignalWindowFocus.h"
#include "foundation/signals/SignalWindowOpen.h"

namespace tindrel {

PopUpQueueService::PopUpQueueService(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<WindowState> windowState,
                                     std::shared_ptr<ITutorialController> tutorialController,
                                     std::shared_ptr<IGameSettingsDatabase> gameSettingsDatabase,
                                     std::shared_ptr<IHolder<IUiEventSystem>> eventSystemHolder,
                                     std::shared_ptr<rx::Scheduler> scheduler)
    : _signalBus(std::move(signalBus)),
      _windowState(std::move(windowState)),
      _tutorialController(std::move(tutorialController)),
      _gameSettingsDatabase(std::move(gameSettingsDatabase)),
      _eventSystemHolder(std::move(eventSystemHolder)),
      _scheduler(std::move(scheduler)) {}

void PopUpQueueService::Initialize() {
    CheckQueue();
    // If the tutorial completes while the HUD already has focus, no focus signal need follow, so
    // this one has to start the queue as well.
    _disposable.Add(_signalBus->Subscribe<SignalTutorialComplete>([this] { CheckConditions(); }));
}

void PopUpQueueService::Dispose() {
    _waiting.Dispose();
    _delay.Dispose();
    _disposable.Dispose();
}

void PopUpQueueService::AddPopUp(const std::string& windowType, DeferredSignal data) {
    _queue.emplace_back(windowType, std::move(data));
    CheckQueue();
}

// The empty window name tells Open to fire the data alone, without a window-open signal.
void PopUpQueueService::AddPopUp(DeferredSignal data) { AddPopUp(std::string(), std::move(data)); }

bool PopUpQueueService::IsHudInFocus() const { return _windowState->Name == WindowState::GameplayHud; }

void PopUpQueueService::CheckQueue() {
    // At most one wait or pause runs at a time: three pop-ups added during a pause just join the
    // queue, and no second timer starts.
    if (_queue.empty() || _waiting.IsActive() || _delay.IsActive()) return;
    if (IsHudInFocus() && _tutorialController->IsTutorialComplete()) {
        StartOpening();
        return;
    }
    _waiting = _signalBus->Subscribe<SignalWindowFocus>([this](const SignalWindowFocus& signal) {
        if (signal.Name == WindowState::GameplayHud) CheckConditions();
    });
}

// Deliberately blind to the queue's length: a completed tutorial on the HUD
// pauses input once even with nothing queued.
void PopUpQueueService::CheckConditions() {
    if (!_tutorialController->IsTutorialComplete() || !IsHudInFocus() || _delay.IsActive()) return;
    // The wait must end here, or CheckQueue would return early after the pause and the focus
    // handler would keep firing.
    _waiting.Dispose();
    StartOpening();
}

void PopUpQueueService::StartOpening() {
    SetInput(false);
    _delay = _scheduler->Timer(_gameSettingsDatabase->GameSetting().PopupAppearanceDelay, [this] { Open(); });
}

void PopUpQueueService::Open() {
    SetInput(true);
    _delay.Dispose();
    // If the HUD lost focus during the pause, nothing is taken from the queue; CheckQueue below
    // waits for the focus to return.
    if (IsHudInFocus()) {
        if (_queue.empty()) return;
        // Removed before any signal fires, because a handler may call AddPopUp and change the
        // queue. The data goes out ahead of the window-open signal.
        PopUpQueueElementVo element = std::move(_queue.front());
        _queue.pop_front();
        element.Data.FireOn(*_signalBus);
        if (!element.Window.empty()) _signalBus->Fire(SignalWindowOpen(element.Window));
    }
    // If the HUD still has focus, as it may after an element without a window, the next pause
    // starts at once.
    CheckQueue();
}

void PopUpQueueService::SetInput(bool enabled) {
    if (auto eventSystem = _eventSystemHolder->GetObject()) eventSystem->SetEnabled(enabled);
}

}  // namespace tindrel
