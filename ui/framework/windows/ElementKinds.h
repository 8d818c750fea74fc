#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tindrel::ui {
class Node;
}

namespace tindrel {

class UiElementView;

// The element behaviours a screen file can name on an element mark
// ({"type": "element", "name": ..., "kind": ...}): each kind adds its
// UiElementView component to the marked node when the screen's view is bound.
// The empty kind is a plain named element.
class ElementKinds {
public:
    using Factory = std::function<UiElementView&(ui::Node& node, const std::string& name)>;

    // A kind registered twice keeps the later factory.
    static void Register(std::string kind, Factory factory);
    // Adds the kind's element to the node; an unknown kind fails with a
    // KeyNotFoundException naming the screen, the node and the kind.
    static UiElementView& Attach(ui::Node& node, const std::string& name, std::string_view kind, std::string_view screen);
};

}  // namespace tindrel
