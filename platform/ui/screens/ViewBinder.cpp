/*
 * Resolves paths from the view's root; a null result from Find becomes an exception that also
 * gives the root's own path, so callers of NodeAt need no null check.
 */
#include "platform/ui/screens/ViewBinder.h"

#include "platform/core/Throw.h"

namespace tindrel::ui {

Node& ViewBinder::NodeAt(std::string_view path) const {
    Node* node = _root.Find(path);
    if (node == nullptr) Fail(path, "is missing");
    return *node;
}

void ViewBinder::Fail(std::string_view path, const std::string& problem) const {
    core::ThrowKeyNotFoundException("[" + _viewName + "] The node \"" + std::string(path) + "\" under \"" + _root.Path() +
                                    "\" " + problem);
}

}  // namespace tindrel::ui
