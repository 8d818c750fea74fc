#pragma once

#include <string>
#include <utility>

#include "ui/framework/windows/UiElementView.h"

namespace tindrel {

// The base of the tutorial's element views: a named element whose kind gives
// what highlighting and resetting look like. On a bare ElementView they are
// errors of the program.
class ElementView : public UiElementView {
public:
    explicit ElementView(std::string name) : _name(std::move(name)) {}

    std::string Name() const override { return _name; }
    void Highlight() override;
    void Highlight(const std::string& start, const std::string& end) override;
    void Reset() override;

protected:
    std::string _name;
};

}  // namespace tindrel
