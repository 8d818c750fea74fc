#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/windows/ElementData.h"

namespace tindrel {

// A window's elements by name.
class WindowData {
public:
    // Names are unique within a window: of two elements with one name the
    // first is kept and the other is logged.
    WindowData(std::string name, const std::vector<std::shared_ptr<IUiElement>>& elements);

    const std::string& Name() const { return _name; }
    // A name the window lacks fails with a KeyNotFoundException.
    std::shared_ptr<IUiElement> GetElement(const std::string& name) const;
    // None when the window lacks the name.
    std::shared_ptr<IUiElement> TryGetElement(const std::string& name) const;

private:
    std::string _name;
    std::map<std::string, ElementData, std::less<>> _elements;
};

}  // namespace tindrel
