#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/rx/Subject.h"
#include "platform/ui/events/PointerHandlers.h"
#include "platform/ui/scene/Component.h"

namespace tindrel::ui {

class Node;

enum class InputContentType { Standard = 0, Password = 1 };

// An editable line of text. What is drawn goes through its text component
// (a Text on another node), which only ever receives DisplayText: in password
// mode one "*" per character, so the typed text never reaches the screen, a
// screenshot or a log. The placeholder node is active while the text is empty
// and no composition is open.
// A click focuses it; keyboard input arrives through InsertText and DeleteBackward.
//
// Keyboard focus: one field at a time in the whole process, as on a desktop
// (one keyboard, one caret). The focused field is held weakly in a single
// slot read through Focused(); focusing a field ends the editing of the last
// one, a press anywhere else ends it through the event system, and a field
// that is destroyed or deactivated while focused lets go without announcing.
class InputField final : public Component, public IPointerClickHandler {
public:
    bool Interactable = true;
    InputContentType ContentType = InputContentType::Standard;
    std::weak_ptr<Node> TextComponent;
    std::weak_ptr<Node> Placeholder;

    const std::string& GetText() const { return _text; }
    // Announced when it changes; invalid UTF-8 is kept byte for byte.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    bool IsPassword() const { return ContentType == InputContentType::Password; }
    std::string DisplayText() const;
    // Re-applies DisplayText and the placeholder (after the content type or the nodes change).
    void Refresh() const;

    // The most bytes a field holds; typing past it is dropped.
    static constexpr std::size_t MaxBytes = 1024;

    // The field being edited, if any (a deactivated or destroyed one lets go here).
    static std::shared_ptr<InputField> Focused();
    // A press on `pressed` (none: on nothing): ends the focused field's editing
    // unless the press is on that field's node or inside it.
    static void PressedOn(const Node* pressed);

    bool IsFocused() const { return _focused && IsActiveAndEnabled(); }
    // Ends the editing of any other focused field first.
    void Focus();
    // Ends editing; announces the text through OnEndEdit.
    void Blur();
    // Whole UTF-8 sequences only; what would pass MaxBytes is dropped.
    void InsertText(std::string_view utf8);
    // Removes the last character (a whole UTF-8 sequence).
    void DeleteBackward();

    // The input method's text not yet committed, drawn after the text while
    // the field is focused; never part of GetText, never announced. Inserting
    // text (the commit) and ending the edit clear it; bounded like the text.
    void SetComposition(std::string_view utf8);
    const std::string& Composition() const { return _composition; }
    // As DisplayText: masked in password mode.
    std::string CompositionDisplayText() const;
    // The same, appended to `out` (allocates only when `out` must grow).
    void AppendCompositionDisplayText(std::string& out) const;

    const rx::IObservable<std::string>& OnValueChanged() const { return _onValueChanged; }
    const rx::IObservable<std::string>& OnEndEdit() const { return _onEndEdit; }
    bool IsInteractable() const;

    void OnPointerClick(PointerEventData& eventData) override;

private:
    // Drops focus, unannounced, once the field no longer takes part.
    bool HoldsFocus();
    void ClearComposition();

    std::string _text;
    std::string _composition;
    bool _focused = false;
    rx::Subject<std::string> _onValueChanged;
    rx::Subject<std::string> _onEndEdit;
};

}  // namespace tindrel::ui
