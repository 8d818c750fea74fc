#pragma once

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
// screenshot or a log. The placeholder node is active while the text is empty.
// A click focuses it; keyboard input arrives through InsertText and DeleteBackward.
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

    bool IsFocused() const { return _focused; }
    void Focus();
    // Ends editing; announces the text through OnEndEdit.
    void Blur();
    void InsertText(std::string_view utf8);
    // Removes the last character (a whole UTF-8 sequence).
    void DeleteBackward();

    const rx::IObservable<std::string>& OnValueChanged() const { return _onValueChanged; }
    const rx::IObservable<std::string>& OnEndEdit() const { return _onEndEdit; }
    bool IsInteractable() const;

    void OnPointerClick(PointerEventData& eventData) override;

private:
    std::string _text;
    bool _focused = false;
    rx::Subject<std::string> _onValueChanged;
    rx::Subject<std::string> _onEndEdit;
};

}  // namespace tindrel::ui
