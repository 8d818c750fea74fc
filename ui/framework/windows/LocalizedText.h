#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "ui/framework/services/ILocalizedText.h"

namespace tindrel::ui {
class Text;
}

namespace tindrel {

// A ui::Text as localization and views write it: every write goes through
// SetText, so a dynamic text is translated whenever its view fills it. Once
// the text's node is destroyed, reads are empty and writes are dropped.
class LocalizedText final : public ILocalizedText {
public:
    explicit LocalizedText(ui::Text& text);

    std::string Text() const override;
    void SetText(const std::string& text) override;
    rx::Disposable OnTextChanged(std::function<void()> changed) override;

    // The widget itself, for its colour, size and visibility; null once gone.
    ui::Text* Widget() const;

private:
    std::weak_ptr<ui::Text> _text;
    rx::Subject<rx::Unit> _changed;
};

}  // namespace tindrel
