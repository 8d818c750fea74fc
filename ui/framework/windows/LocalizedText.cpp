/*
 * Wraps a text widget without keeping it alive and tells subscribers when the text is set through
 * it.
 */
#include "ui/framework/windows/LocalizedText.h"

#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Text.h"

namespace tindrel {

LocalizedText::LocalizedText(ui::Text& text) : _text(std::static_pointer_cast<ui::Text>(text.shared_from_this())) {}

// Null once the widget is freed or its node destroyed; callers must check.
ui::Text* LocalizedText::Widget() const {
    auto text = _text.lock();
    if (!text || text->GetNode().IsDestroyed()) return nullptr;
    return text.get();
}

std::string LocalizedText::Text() const {
    const ui::Text* text = Widget();
    return text ? text->Value : std::string();
}

// Notifies even when the value is unchanged, but not when the widget is gone.
void LocalizedText::SetText(const std::string& value) {
    ui::Text* text = Widget();
    if (!text) return;
    text->Value = value;
    _changed.OnNext();
}

rx::Disposable LocalizedText::OnTextChanged(std::function<void()> changed) {
    return _changed.Subscribe([changed = std::move(changed)](const rx::Unit&) { changed(); });
}

}  // namespace tindrel
