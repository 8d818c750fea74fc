/*
 * Indexes a window's elements by name once, at construction, and then answers lookups from that
 * map, either throwing or returning null for an unknown name.
 */
#include "ui/framework/windows/WindowData.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Throw.h"

namespace tindrel {

WindowData::WindowData(std::string name, const std::vector<std::shared_ptr<IUiElement>>& elements)
    : _name(std::move(name)) {
    for (const auto& element : elements) {
        // Null elements are skipped, so the map holds only real ones.
        if (!element) continue;
        std::string elementName = element->Name();
        if (_elements.count(elementName) != 0) {
            core::Log::Error("WindowData", "The window \"" + _name + "\" has two elements named \"" + elementName +
                                               "\": the first one is kept");
            continue;
        }
        _elements.emplace(elementName, ElementData{elementName, element});
    }
}

std::shared_ptr<IUiElement> WindowData::GetElement(const std::string& name) const {
    // Since no null is ever stored, a null result here can only mean that the name is missing.
    auto element = TryGetElement(name);
    if (!element) {
        core::ThrowKeyNotFoundException("[WindowData] The window \"" + _name + "\" has no element \"" + name + "\"");
    }
    return element;
}

std::shared_ptr<IUiElement> WindowData::TryGetElement(const std::string& name) const {
    const auto it = _elements.find(name);
    // The lookup uses find, so asking for an unknown name adds no entry.
    return it == _elements.end() ? nullptr : it->second.Element;
}

}  // namespace tindrel
