#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/signals/IWindow.h"
#include "platform/di/Inject.h"
#include "ui/framework/windows/IUiController.h"
#include "ui/framework/windows/UiStates.h"

namespace tindrel {

// Marks a window that opens over the current full window instead of replacing it.
class IPopUp {
public:
    virtual ~IPopUp() = default;
};

// Base of every window: a named group of controllers.
class Window : public IWindow {
public:
    virtual void SetState(const UiWindowState& state) = 0;
    virtual void Back() = 0;
    virtual std::vector<std::shared_ptr<IUiElement>> GetUiElements() const = 0;

    // The window's type, its class name without namespaces ("ShopWindow"): what
    // SignalWindowOpen names when it opens a window by type. A window that
    // stands in for another class names that class.
    virtual std::string WindowType() const;
    virtual bool IsPopUp() const { return dynamic_cast<const IPopUp*>(this) != nullptr; }
};

// A window of one to seven controllers, kept sorted by their Order (stable, so
// equal orders keep their argument order). A concrete window derives from it
// with its controller classes and returns its fixed name:
//   class ShopWindow final : public WindowOf<ShopController, ScoreController> { ... };
template <class... Controllers>
class WindowOf : public Window {
    static_assert(sizeof...(Controllers) >= 1 && sizeof...(Controllers) <= 7, "a window has one to seven controllers");

public:
    using Deps = di::Inject<Controllers...>;

    explicit WindowOf(std::shared_ptr<Controllers>... controllers) {
        (_controllers.push_back(std::move(controllers)), ...);
        std::stable_sort(_controllers.begin(), _controllers.end(),
                         [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
    }

    // Controller i takes sibling order i: the lowest Order ends on top.
    void SetState(const UiWindowState& state) override {
        for (size_t i = 0; i < _controllers.size(); ++i) {
            _controllers[i]->SetState(UiControllerState{state.IsActive, state.InFocus, static_cast<int>(i)});
        }
    }

    void Back() override {
        for (const auto& controller : _controllers) controller->Back();
    }

    std::vector<std::shared_ptr<IUiElement>> GetUiElements() const override {
        std::vector<std::shared_ptr<IUiElement>> elements;
        for (const auto& controller : _controllers) {
            auto own = controller->GetUiElements();
            elements.insert(elements.end(), own.begin(), own.end());
        }
        return elements;
    }

private:
    std::vector<std::shared_ptr<IUiController>> _controllers;
};

}  // namespace tindrel
