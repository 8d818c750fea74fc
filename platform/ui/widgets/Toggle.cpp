#include "platform/ui/widgets/Toggle.h"

#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/CanvasGroup.h"

namespace tindrel::ui {

void Toggle::SetIsOn(bool isOn) {
    if (_isOn == isOn) return;
    SetIsOnWithoutNotify(isOn);
    _onValueChanged.OnNext(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    _isOn = isOn;
    ShowCheckmark();
}

void Toggle::ShowCheckmark() const {
    if (auto checkmark = Checkmark.lock()) checkmark->SetActive(_isOn);
}

bool Toggle::IsInteractable() const {
    return Interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetNode());
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.Button != PointerButton::Left || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

}  // namespace tindrel::ui
