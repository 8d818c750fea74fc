#pragma once

#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/ui/events/PointerHandlers.h"
#include "platform/ui/scene/Component.h"

namespace tindrel::ui {

// A tappable control: a click on it (press and release over it, no drag
// between) is announced while it is interactable, and its canvas groups allow it.
class Button final : public Component, public IPointerClickHandler {
public:
    bool Interactable = true;

    const rx::IObservable<rx::Unit>& OnClick() const { return _onClick; }
    // Whether a click now would be announced.
    bool IsInteractable() const;
    // Announces a click as the pointer would; nothing when not interactable.
    void Click();

    void OnPointerClick(PointerEventData& eventData) override;

private:
    rx::Subject<rx::Unit> _onClick;
};

}  // namespace tindrel::ui
