#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/ISceneObject.h"
#include "platform/engine/OnceEvent.h"
#include "platform/ui/scene/Component.h"
#include "platform/ui/scene/Placement.h"
#include "platform/ui/scene/RectTransform.h"

namespace tindrel::ui {

// One object of the retained UI scene graph: a name, an instance id, an
// active flag, a rect transform, its components and its ordered children
// (later children are drawn over earlier ones). A parent owns its children;
// a root is owned by whoever created it. Destroying a node destroys its
// subtree; through engine::IApplication::Destroy that happens at the end of
// the frame, and until then the node stays in the tree.
class Node final : public engine::ISceneObject, public std::enable_shared_from_this<Node> {
    struct Private {};

public:
    static std::shared_ptr<Node> Create(std::string name, bool active = true);
    Node(Private, std::string name, bool active);
    ~Node() override;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // engine::ISceneObject. IsActive and SetActive are the node's own flag.
    const std::string& Name() const override { return _name; }
    int InstanceId() const override { return _instanceId; }
    bool IsActive() const override { return _activeSelf; }
    void SetActive(bool active) override;
    bool IsDestroyed() const override { return _destroyed.HasFired(); }
    const rx::IObservable<rx::Unit>& Destroyed() const override { return _destroyed; }
    void DestroyImmediate() override;

    void SetName(std::string name) { _name = std::move(name); }
    bool ActiveSelf() const { return _activeSelf; }
    // Its own flag and every ancestor's are set.
    bool ActiveInHierarchy() const;

    // Hierarchy.
    Node* Parent() const { return _parent; }
    Node& Root();
    const std::vector<std::shared_ptr<Node>>& Children() const { return _children; }
    std::size_t ChildCount() const { return _children.size(); }
    Node& Child(std::size_t index) const { return *_children.at(index); }
    // Makes `parent` (none: no parent) the parent, as its last child (the
    // current parent: nothing changes, its sibling index included). With
    // worldPositionStays the node keeps its world position, otherwise its local
    // transform. A parent inside the node's own subtree, or a destroyed one,
    // is refused with an InvalidOperationException.
    void SetParent(Node* parent, bool worldPositionStays = true);
    // A new active child with the given name, as the last child.
    Node& AddChild(std::string name);
    int SiblingIndex() const;
    // Clamped to the sibling range; no parent: nothing happens.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Node& ancestor) const;

    // The descendant at a path of child names separated by "/" ("Panel/Close"),
    // the first child of each name, inactive ones included; empty: this node.
    // None when a step is missing.
    Node* Find(std::string_view path) const;
    // Names from the root down to this node, joined by "/".
    std::string Path() const;

    // Transform. The parent rect is the parent's own rect; a root has an empty
    // one, so its anchors meet at the origin.
    RectTransform& Transform() { return _transform; }
    const RectTransform& Transform() const { return _transform; }
    Rect ParentRect() const;
    Rect LocalRect() const;
    Vector2 Size() const;
    void SetSize(Vector2 size);
    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 position);
    Affine2 LocalMatrix() const;
    Affine2 WorldMatrix() const;
    Vector3 WorldPosition() const;
    // z goes into the local z as given: the scene graph is planar.
    void SetWorldPosition(Vector3 position);
    float WorldRotation() const;
    // The rect's corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector2, 4> WorldCorners() const;
    // The bounds of the world corners.
    Rect WorldRect() const;
    // A world point in this node's own space.
    Vector2 WorldToLocal(Vector2 world) const;
    // Placement from the root down, and the child's given its parent's.
    Placement Place() const;
    Placement PlaceUnder(const Placement& parent) const;

    // Components, in the order they were added.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T& result = *component;
        Attach(component);
        return result;
    }
    // The first enabled-or-not component of that type; none when there is none.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if constexpr (KindedComponent<std::remove_const_t<T>>) {
                if (component->Kind() == T::KindOf) return static_cast<T*>(component.get());
            } else if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }
    // This node's or the nearest ancestor's.
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* node = this; node != nullptr; node = node->_parent) {
            if (auto* found = node->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

private:
    void Attach(std::shared_ptr<Component> component);
    void DetachFromParent();
    void RefuseIfDestroyed(std::string_view action) const;

    std::string _name;
    int _instanceId;
    bool _activeSelf;
    Node* _parent = nullptr;
    std::vector<std::shared_ptr<Node>> _children;
    std::vector<std::shared_ptr<Component>> _components;
    RectTransform _transform;
    engine::OnceEvent _destroyed;
};

}  // namespace tindrel::ui
