#pragma once

#include <memory>
#include <vector>

#include "foundation/interfaces/WindowState.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/windows/Window.h"

namespace tindrel {

// The window stack of one scene, which is also its navigation history: opening
// pushes, SignalWindowBack pops. Nothing else touches the stack; everyone else
// fires SignalWindowOpen or SignalWindowBack and reads WindowState and the
// window signals (close, then active, then focus).
class WindowController final : public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, WindowState, di::AllLocal<Window>>;

    WindowController(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<WindowState> windowState,
                     std::vector<std::shared_ptr<Window>> windows);

    void Initialize() override;
    void Dispose() override;

    // The stack from the bottom up.
    const std::vector<std::shared_ptr<Window>>& Stack() const { return _windowsStack; }

private:
    void OnOpen(const SignalWindowOpen& signal);
    void Open(const std::shared_ptr<Window>& window);
    void Back();
    void ActiveAndFocus(const std::shared_ptr<Window>& window, bool isPopUp);
    std::shared_ptr<Window> GetFirstWindow() const;

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<WindowState> _windowState;
    std::vector<std::shared_ptr<Window>> _windows;
    std::vector<std::shared_ptr<Window>> _windowsStack;
    static constexpr UiWindowState _activeAndFocus{true, true};
    static constexpr UiWindowState _activeNoFocus{true, false};
    static constexpr UiWindowState _notActive{false, false};
    std::shared_ptr<Window> _window;  // the current full window
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
