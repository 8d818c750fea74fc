#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/di/TypeName.h"
#include "platform/ui/scene/Node.h"

namespace tindrel::ui {

// How a view finds its widgets when it is bound: by paths from the view's
// root node. A path that leads nowhere, or a node without the asked-for
// component, is a broken screen and fails at once with a KeyNotFoundException
// naming the view, the path and what was expected, so no view runs half bound.
class ViewBinder {
public:
    ViewBinder(Node& root, std::string viewName) : _root(root), _viewName(std::move(viewName)) {}

    Node& Root() const { return _root; }
    Node& NodeAt(std::string_view path) const;
    std::shared_ptr<Node> HandleAt(std::string_view path) const { return NodeAt(path).shared_from_this(); }

    template <class T>
    T& Get(std::string_view path) const {
        Node& node = NodeAt(path);
        if (T* component = node.GetComponent<T>()) return *component;
        Fail(path, "has no " + di::TypeName<T>());
    }

private:
    [[noreturn]] void Fail(std::string_view path, const std::string& problem) const;

    Node& _root;
    std::string _viewName;
};

}  // namespace tindrel::ui
