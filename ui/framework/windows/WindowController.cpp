/*
 * Keeps a scene's stack of open windows and moves activity and focus between them. Open and back
 * signals arrive through the subscriptions made in Initialize; OnOpen finds the window and Open
 * pushes it, while Back pops one, and both finish in ActiveAndFocus. The stack's top has the
 * focus, and _window remembers the full window that stays visible beneath pop-ups. WindowState
 * carries the focused name and the change flag to the rest of the scene.
 */
#include "ui/framework/windows/WindowController.h"

#include <algorithm>
#include <utility>

#include "foundation/signals/SignalWindowActive.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowClose.h"
#include "foundation/signals/SignalWindowFocus.h"
#include "platform/core/Throw.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {

// A window change ends however it ends: when a window's show throws, the
// scene must not go on believing a change is under way, or whoever waits for
// the change to end (the pop-up queue, the tutorial) waits for ever.
class WindowChange {
public:
    explicit WindowChange(WindowState& state) : _state(state) { _state.IsOpeningWindow = true; }
    ~WindowChange() { _state.IsOpeningWindow = false; }
    // A copy would clear the flag when it died, while the original's change was still under way.
    WindowChange(const WindowChange&) = delete;
    WindowChange& operator=(const WindowChange&) = delete;

private:
    WindowState& _state;
};

}  // namespace

WindowController::WindowController(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<WindowState> windowState,
                                   std::vector<std::shared_ptr<Window>> windows)
    : _signalBus(std::move(signalBus)), _windowState(std::move(windowState)), _windows(std::move(windows)) {
    // Opening takes the first match, so a second window of a type or a name
    // could never open: a composition that binds one is wrong.
    for (size_t i = 0; i < _windows.size(); ++i) {
        // Comparing with earlier windows only covers each pair once.
        for (size_t j = 0; j < i; ++j) {
            if (_windows[j]->WindowType() == _windows[i]->WindowType() || _windows[j]->Name() == _windows[i]->Name()) {
                core::ThrowInvalidOperationException("[WindowController] The window " + _windows[i]->WindowType() +
                                                     " (\"" + _windows[i]->Name() + "\") is bound twice");
            }
        }
    }
}

void WindowController::Initialize() {
    _disposable.Add(_signalBus->Subscribe<SignalWindowOpen>([this](const SignalWindowOpen& signal) { OnOpen(signal); }));
    // The handlers capture this, so the subscriptions are kept in _disposable for Dispose to drop
    // before the controller goes away.
    _disposable.Add(_signalBus->Subscribe<SignalWindowBack>([this] { Back(); }));
}

void WindowController::Dispose() { _disposable.Dispose(); }

void WindowController::OnOpen(const SignalWindowOpen& signal) {
    // A type, when given, decides alone; the signal's Name is then ignored.
    const bool byType = !signal.WindowType.empty();
    const auto found = std::find_if(_windows.begin(), _windows.end(), [&](const std::shared_ptr<Window>& window) {
        return byType ? window->WindowType() == signal.WindowType : window->Name() == signal.Name;
    });
    if (found == _windows.end()) {
        core::ThrowInvalidOperationException(byType ? "[WindowController] There is no window of type " + signal.WindowType
                                                    : "[WindowController] There is no window named " + signal.Name);
    }
    Open(*found);
}

void WindowController::Open(const std::shared_ptr<Window>& window) {
    // Opening the window that already has the focus does nothing: no second stack entry and no
    // signals.
    if (window->Name() == _windowState->Name) return;
    const WindowChange change(*_windowState);
    const bool isPopUp = window->IsPopUp();
    if (!_windowsStack.empty()) {
        const std::shared_ptr<Window> top = _windowsStack.back();
        if (top->IsPopUp()) top->Back();
        if (isPopUp) {
            // Under a pop-up the full window stays active and loses only its focus.
            if (_window) _window->SetState(_activeNoFocus);
        } else {
            if (_window) _window->SetState(_notActive);
            top->Back();
        }
        _signalBus->Fire(SignalWindowClose(top));
    }
    _windowsStack.push_back(window);
    ActiveAndFocus(window, isPopUp);
}

void WindowController::Back() {
    // The bottom window is never popped, so going back cannot leave the scene without a window.
    if (_windowsStack.size() <= 1) return;
    const WindowChange change(*_windowState);
    const std::shared_ptr<Window> popped = _windowsStack.back();
    _windowsStack.pop_back();
    popped->Back();
    _signalBus->Fire(SignalWindowClose(popped));

    const std::shared_ptr<Window> top = _windowsStack.back();
    const bool topIsPopUp = top->IsPopUp();
    // A full window that was opened over a pop-up replaced _window, so the one beneath must be
    // found again. With the stack Hud, PopUp, Shop, going back pops Shop, shows Hud without focus
    // and then gives PopUp the focus.
    if (topIsPopUp && !popped->IsPopUp()) {
        _window = GetFirstWindow();
        if (_window) _window->SetState(_activeNoFocus);
    }
    ActiveAndFocus(top, topIsPopUp);
}

void WindowController::ActiveAndFocus(const std::shared_ptr<Window>& window, bool isPopUp) {
    if (!isPopUp) _window = window;
    window->SetState(_activeAndFocus);
    _signalBus->Fire(SignalWindowActive(window));
    // The flag is cleared and Name set before the focus signal, so its handlers see a finished
    // change; handlers of the active signal still see the flag set.
    _windowState->IsOpeningWindow = false;
    _windowState->Name = window->Name();
    _signalBus->Fire(SignalWindowFocus(window->Name()));
}

std::shared_ptr<Window> WindowController::GetFirstWindow() const {
    // Searching from the top finds the nearest full window; a stack of pop-ups alone gives null,
    // which Back checks for.
    for (auto it = _windowsStack.rbegin(); it != _windowsStack.rend(); ++it) {
        if (!(*it)->IsPopUp()) return *it;
    }
    return nullptr;
}

}  // namespace tindrel
