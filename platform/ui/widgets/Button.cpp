/*
 * Passes left-button pointer clicks and direct calls through the same check, so a click is
 * announced only while the button is interactable at that moment.
 */
#include "platform/ui/widgets/Button.h"

#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/CanvasGroup.h"

namespace tindrel::ui {

bool Button::IsInteractable() const {
    return Interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetNode());
}

void Button::Click() {
    if (IsInteractable()) _onClick.OnNext();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.Button != PointerButton::Left) return;
    Click();
}

}  // namespace tindrel::ui
