/*
 * Edits UTF-8 text for the field that holds the process-wide focus slot. Typed and deleted text
 * goes through SetText, which stores the new string, redraws through Refresh and then announces
 * it. The editing calls first ask HoldsFocus, which also releases a field that has been
 * deactivated, so even a query such as Focused can change state.
 */
#include "platform/ui/widgets/InputField.h"

#include <utility>

#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/ui/widgets/Text.h"

namespace tindrel::ui {

namespace {

// Continuation bytes have the form 10xxxxxx, so the top two bits tell them from a byte that starts
// a character.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::weak_ptr<InputField>& FocusSlot() {
    static std::weak_ptr<InputField> slot;
    return slot;
}

// The longest head of `utf8` that fits `room` bytes without splitting a sequence.
std::string_view FittingHead(std::string_view utf8, std::size_t room) {
    if (utf8.size() <= room) return utf8;
    // utf8[end] is the first byte left out; if it continues a sequence, the cut moves back to that
    // sequence's first byte. Two 3-byte characters with room 4: end goes from 4 to 3, and one
    // character stays.
    std::size_t end = room;
    while (end > 0 && IsContinuationByte(utf8[end])) --end;
    return utf8.substr(0, end);
}

// One "*" per character.
void AppendMasked(std::string_view utf8, std::string& out) {
    for (char c : utf8) {
        if (!IsContinuationByte(c)) out += '*';
    }
}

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
    AppendMasked(_text, masked);
    return masked;
}

std::string InputField::CompositionDisplayText() const {
    std::string shown;
    AppendCompositionDisplayText(shown);
    return shown;
}

void InputField::AppendCompositionDisplayText(std::string& out) const {
    if (IsPassword()) {
        AppendMasked(_composition, out);
    } else {
        out += _composition;
    }
}

void InputField::Refresh() const {
    if (auto node = TextComponent.lock()) {
        if (auto* text = node->GetComponent<Text>()) text->Value = DisplayText();
    }
    // The hint gives way to composed text too, which is drawn where it stands.
    if (auto placeholder = Placeholder.lock()) placeholder->SetActive(_text.empty() && _composition.empty());
}

bool InputField::IsInteractable() const {
    return Interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetNode());
}

std::shared_ptr<InputField> InputField::Focused() {
    std::shared_ptr<InputField> field = FocusSlot().lock();
    if (field && !field->HoldsFocus()) field.reset();
    return field;
}

void InputField::PressedOn(const Node* pressed) {
    std::shared_ptr<InputField> field = Focused();
    if (!field) return;
    const Node& own = field->GetNode();
    // A press on a descendant, such as a text node below the field, keeps the focus.
    if (pressed != nullptr && (pressed == &own || pressed->IsChildOf(own))) return;
    field->Blur();
}

bool InputField::HoldsFocus() {
    if (!_focused) return false;
    if (IsActiveAndEnabled()) return true;
    _focused = false;
    ClearComposition();
    if (FocusSlot().lock().get() == this) FocusSlot().reset();
    return false;
}

void InputField::Focus() {
    if (HoldsFocus() || !IsInteractable()) return;
    // The last field's OnEndEdit runs before this one counts as focused.
    if (auto last = Focused()) last->Blur();
    _focused = true;
    FocusSlot() = std::static_pointer_cast<InputField>(weak_from_this().lock());
}

void InputField::Blur() {
    if (!HoldsFocus()) return;
    _focused = false;
    ClearComposition();
    // Cleared only while the slot still names this field, so another field's focus is not dropped.
    if (FocusSlot().lock().get() == this) FocusSlot().reset();
    // Announced last, with the focus already gone, so a handler that calls Blur again returns at
    // the guard.
    _onEndEdit.OnNext(_text);
}

void InputField::InsertText(std::string_view utf8) {
    if (!HoldsFocus() || utf8.empty()) return;
    // Cleared before the room is checked, so a commit into a full field still ends the
    // composition.
    ClearComposition();
    // SetText does not apply MaxBytes, so _text may already be longer; the test keeps the unsigned
    // subtraction from wrapping.
    const std::size_t room = _text.size() < MaxBytes ? MaxBytes - _text.size() : 0;
    const std::string_view head = FittingHead(utf8, room);
    if (head.empty()) return;
    SetText(_text + std::string(head));
}

void InputField::DeleteBackward() {
    if (!HoldsFocus() || _text.empty()) return;
    // Steps back to the first byte of the last character: for "a" and a 2-byte character, end goes
    // from 2 to 1 and "a" remains.
    std::size_t end = _text.size() - 1;
    while (end > 0 && IsContinuationByte(_text[end])) --end;
    SetText(_text.substr(0, end));
}

void InputField::SetComposition(std::string_view utf8) {
    if (!HoldsFocus()) return;
    // Bounded on its own, not by the room left in _text; that limit applies at the commit.
    _composition = FittingHead(utf8, MaxBytes);
    Refresh();
}

void InputField::ClearComposition() {
    if (_composition.empty()) return;
    _composition.clear();
    Refresh();
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.Button == PointerButton::Left) Focus();
}

}  // namespace tindrel::ui
