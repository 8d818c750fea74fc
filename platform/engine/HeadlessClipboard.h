#pragma once

#include <string>
#include <vector>

#include "platform/engine/IClipboard.h"

namespace tindrel::engine {

// A clipboard of its own, in memory; keeps every text put on it, in order.
class HeadlessClipboard final : public IClipboard {
public:
    void SetText(std::string_view text) override {
        _text = std::string(text);
        _copies.push_back(_text);
    }
    std::string GetText() const override { return _text; }

    const std::vector<std::string>& Copies() const { return _copies; }

private:
    std::string _text;
    std::vector<std::string> _copies;
};

}  // namespace tindrel::engine
