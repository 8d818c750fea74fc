#include "platform/ui/widgets/InputField.h"

#include <utility>

#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/ui/widgets/Text.h"

namespace tindrel::ui {

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

void InputField::SetText(std::string text) {
    if (text == _text) return;
    SetTextWithoutNotify(std::move(text));
    _onValueChanged.OnNext(_text);
}

void InputField::SetTextWithoutNotify(std::string text) {
    _text = std::move(text);
    Refresh();
}

std::string InputField::DisplayText() const {
    if (!IsPassword()) return _text;
    std::string masked;
    for (char c : _text) {
        if (!IsContinuationByte(c)) masked += '*';
    }
    return masked;
}

void InputField::Refresh() const {
    if (auto node = TextComponent.lock()) {
        if (auto* text = node->GetComponent<Text>()) text->Value = DisplayText();
    }
    if (auto placeholder = Placeholder.lock()) placeholder->SetActive(_text.empty());
}

bool InputField::IsInteractable() const {
    return Interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetNode());
}

void InputField::Focus() {
    if (IsInteractable()) _focused = true;
}

void InputField::Blur() {
    if (!_focused) return;
    _focused = false;
    _onEndEdit.OnNext(_text);
}

void InputField::InsertText(std::string_view utf8) {
    if (!_focused || utf8.empty()) return;
    SetText(_text + std::string(utf8));
}

void InputField::DeleteBackward() {
    if (!_focused || _text.empty()) return;
    std::size_t end = _text.size() - 1;
    while (end > 0 && IsContinuationByte(_text[end])) --end;
    SetText(_text.substr(0, end));
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.Button == PointerButton::Left) Focus();
}

}  // namespace tindrel::ui
