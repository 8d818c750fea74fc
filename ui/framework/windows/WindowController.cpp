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

WindowController::WindowController(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<WindowState> windowState,
                                   std::vector<std::shared_ptr<Window>> windows)
    : _signalBus(std::move(signalBus)), _windowState(std::move(windowState)), _windows(std::move(windows)) {}

void WindowController::Initialize() {
    _disposable.Add(_signalBus->Subscribe<SignalWindowOpen>([this](const SignalWindowOpen& signal) { OnOpen(signal); }));
    _disposable.Add(_signalBus->Subscribe<SignalWindowBack>([this] { Back(); }));
}

void WindowController::Dispose() { _disposable.Dispose(); }

void WindowController::OnOpen(const SignalWindowOpen& signal) {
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
    if (window->Name() == _windowState->Name) return;
    _windowState->IsOpeningWindow = true;
    const bool isPopUp = window->IsPopUp();
    if (!_windowsStack.empty()) {
        const std::shared_ptr<Window> top = _windowsStack.back();
        if (top->IsPopUp()) top->Back();
        if (isPopUp) {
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
    if (_windowsStack.size() <= 1) return;
    _windowState->IsOpeningWindow = true;
    const std::shared_ptr<Window> popped = _windowsStack.back();
    _windowsStack.pop_back();
    popped->Back();
    _signalBus->Fire(SignalWindowClose(popped));

    const std::shared_ptr<Window> top = _windowsStack.back();
    const bool topIsPopUp = top->IsPopUp();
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
    _windowState->IsOpeningWindow = false;
    _windowState->Name = window->Name();
    _signalBus->Fire(SignalWindowFocus(window->Name()));
}

std::shared_ptr<Window> WindowController::GetFirstWindow() const {
    for (auto it = _windowsStack.rbegin(); it != _windowsStack.rend(); ++it) {
        if (!(*it)->IsPopUp()) return *it;
    }
    return nullptr;
}

}  // namespace tindrel
