#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

namespace tindrel::ui {

class Node;

// The component types that the draw list, the layout pass and the scene's
// lookups tell apart on every frame, read without a runtime type check; every
// other type is Other. LayoutGroup is shared by every kind of layout group.
enum class ComponentKind : std::uint8_t {
    Other,
    Image,
    Text,
    CanvasGroup,
    Mask,
    ScrollRect,
    Outline,
    Flippable,
    LayoutGroup,
    LayoutElement,
    Particles
};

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

    ComponentKind Kind() const { return _kind; }

protected:
    Component() = default;
    explicit Component(ComponentKind kind) : _kind(kind) {}

private:
    friend class Node;
    Node* _node = nullptr;
    bool _enabled = true;
    ComponentKind _kind = ComponentKind::Other;
};

// Whether T is a component type that carries its own kind: a final class
// naming it as `KindOf`, so the kind alone decides whether a component is one.
template <class T>
concept KindedComponent = std::is_final_v<T> && requires {
    { T::KindOf } -> std::convertible_to<ComponentKind>;
};

// The component as T when it is one (null otherwise), read from its kind.
template <KindedComponent T>
T* ComponentAs(Component* component) {
    return component != nullptr && component->Kind() == T::KindOf ? static_cast<T*>(component) : nullptr;
}
template <KindedComponent T>
const T* ComponentAs(const Component* component) {
    return component != nullptr && component->Kind() == T::KindOf ? static_cast<const T*>(component) : nullptr;
}

}  // namespace tindrel::ui
