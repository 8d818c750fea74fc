#pragma once

#include <string>
#include <string_view>

namespace tindrel::engine {

// The system clipboard, for text.
class IClipboard {
public:
    virtual ~IClipboard() = default;

    virtual void SetText(std::string_view text) = 0;
    virtual std::string GetText() const = 0;
};

}  // namespace tindrel::engine
