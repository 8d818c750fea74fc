#pragma once

#include <functional>
#include <string>

#include "platform/rx/Disposable.h"

namespace tindrel {

// A UI text field as localization sees it: its content, and a report each time
// the content is written.
class ILocalizedText {
public:
    virtual ~ILocalizedText() = default;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
    // Calls `changed` after every write of the content until the handle ends or
    // the text is gone.
    virtual rx::Disposable OnTextChanged(std::function<void()> changed) = 0;
};

}  // namespace tindrel
