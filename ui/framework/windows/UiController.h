#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Throw.h"
#include "ui/framework/windows/IUiController.h"
#include "ui/framework/windows/UiView.h"

namespace tindrel {

// Base of every screen controller: drives exactly one view. Concrete
// controllers give their Order and learn that they are shown, hidden or
// (un)focused through Show, Hide and OnHasFocus, which only SetState calls.
template <class TView>
class UiController : public IUiController {
    static_assert(std::is_base_of_v<UiView, TView>, "a controller drives a UiView");

public:
    explicit UiController(std::shared_ptr<TView> view) : View(std::move(view)) {
        if (!View) core::ThrowArgumentNullException("view");
    }

    bool IsActive() const final { return _isActive; }
    bool InFocus() const final { return _inFocus; }

    void SetState(const UiControllerState& state) final {
        if (_isActive != state.IsActive) {
            _isActive = state.IsActive;
            if (_isActive) {
                Show();
            } else {
                Hide();
            }
        }
        if (_inFocus != state.InFocus) {
            _inFocus = state.InFocus;
            OnHasFocus(_inFocus);
        }
        if (state.IsActive) SetOrder(state.Order);
    }

    // Inactive and unfocused; the view keeps its sibling position.
    void Back() final { SetState(UiControllerState{}); }

    std::vector<std::shared_ptr<IUiElement>> GetUiElements() const final { return View->GetUiElements(); }

protected:
    virtual void Show() { View->Show(); }
    virtual void Hide() { View->Hide(); }
    virtual void OnHasFocus(bool /*hasFocus*/) {}

    const std::shared_ptr<TView> View;

private:
    // Index 0 puts the view last among its siblings, on top of them.
    void SetOrder(int index) {
        const std::optional<int> count = View->ParentChildCount();
        if (!count) return;
        View->SetSiblingIndex(*count - 1 - index);
    }

    bool _isActive = false;
    bool _inFocus = false;
};

}  // namespace tindrel
