#pragma once

#include <memory>

namespace tindrel::ui {

class Node;

// A part of a node (a widget, a canvas, a raycaster). It belongs to one node
// for its whole life; a disabled component stays on its node but takes no
// part (draws nothing, receives no events).
class Component : public std::enable_shared_from_this<Component> {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // The node it belongs to; valid as long as that node object exists.
    Node& GetNode() const { return *_node; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    // Enabled, on a node that is active in the hierarchy and not destroyed.
    bool IsActiveAndEnabled() const;

protected:
    Component() = default;

private:
    friend class Node;
    Node* _node = nullptr;
    bool _enabled = true;
};

}  // namespace tindrel::ui
