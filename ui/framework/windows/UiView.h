#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ui/framework/windows/IUiElement.h"

namespace tindrel {

class IUiView {
public:
    virtual ~IUiView() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// Base of every screen view: a passive piece of the UI canvas. The window
// framework needs only its visibility, its place among its parent's children
// and the elements below it.
class UiView : public IUiView {
public:
    // The number of children of the view's parent; none when it has no parent.
    virtual std::optional<int> ParentChildCount() const = 0;
    // Later siblings are drawn over earlier ones.
    virtual void SetSiblingIndex(int index) = 0;
    // Every element on the view and below it, hidden ones included, in hierarchy order.
    virtual std::vector<std::shared_ptr<IUiElement>> GetUiElements() const = 0;
};

}  // namespace tindrel
