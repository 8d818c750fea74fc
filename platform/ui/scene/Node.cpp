/*
 * Keeps the UI tree linked in both directions and derives every position from it on demand. A
 * parent's child list owns the children while each child points back with a raw pointer, so code
 * that changes one side changes the other too. No world transform is stored: Place recurses to the
 * root and composes placements on the way back down, and the world queries and setters build on
 * that. Destruction detaches a node first and then takes down its children and components;
 * reparenting and adding refuse a destroyed node.
 */
#include "platform/ui/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Throw.h"

namespace tindrel::ui {

namespace {

constexpr std::string_view Tag = "Node";

}  // namespace

bool Component::IsActiveAndEnabled() const {
    // The node pointer is null until Attach sets it, so a component asked from its own constructor
    // answers false.
    return _enabled && _node != nullptr && !_node->IsDestroyed() && _node->ActiveInHierarchy();
}

std::shared_ptr<Node> Node::Create(std::string name, bool active) {
    // make_shared needs a public constructor. Nodes must be held by a shared_ptr because
    // DestroyImmediate and SetParent call shared_from_this.
    return std::make_shared<Node>(Private{}, std::move(name), active);
}

Node::Node(Private, std::string name, bool active)
    : _name(std::move(name)), _instanceId(engine::NewInstanceId()), _activeSelf(active), _destroyed("Node") {}

Node::~Node() {
    // Children point back at this node; a parent dying without being destroyed
    // (its last owner let go) still leaves no child with a dangling parent.
    for (auto& child : _children) child->_parent = nullptr;
}

void Node::SetActive(bool active) {
    if (IsDestroyed()) return;
    _activeSelf = active;
}

bool Node::ActiveInHierarchy() const {
    for (const Node* node = this; node != nullptr; node = node->_parent) {
        if (!node->_activeSelf) return false;
    }
    return true;
}

void Node::DestroyImmediate() {
    if (IsDestroyed()) return;
    // Kept alive until the end of this call, even if its parent held the last reference.
    auto self = shared_from_this();
    _activeSelf = false;
    DetachFromParent();
    // The children are moved to a local list and lose their parent before they are destroyed, so
    // their own DetachFromParent returns at once and does not erase from the list being walked.
    auto children = std::move(_children);
    _children.clear();
    for (auto& child : children) {
        child->_parent = nullptr;
        child->DestroyImmediate();
    }
    _components.clear();
    // IsDestroyed reads this event, so the node counts as live until here. The children found in
    // the list above have already fired theirs.
    _destroyed.Fire();
}

Node& Node::Root() {
    Node* node = this;
    while (node->_parent != nullptr) node = node->_parent;
    return *node;
}

void Node::RefuseIfDestroyed(std::string_view action) const {
    if (IsDestroyed()) {
        core::ThrowInvalidOperationException("[" + std::string(Tag) + "] Cannot " + std::string(action) +
                                             " the destroyed node '" + _name + "'");
    }
}

void Node::DetachFromParent() {
    if (_parent == nullptr) return;
    auto& siblings = _parent->_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& child) { return child.get() == this; });
    _parent = nullptr;
    // Erasing may drop the last owner: this node lives on through the caller's reference.
    if (it != siblings.end()) siblings.erase(it);
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
    RefuseIfDestroyed("reparent");
    if (parent == _parent) return;
    if (parent != nullptr) {
        parent->RefuseIfDestroyed("add a child to");
        // A cycle would have no root, and the walks that follow _parent until it is null would
        // never end.
        if (parent == this || parent->IsChildOf(*this)) {
            core::ThrowInvalidOperationException("[" + std::string(Tag) + "] Cannot make '" + parent->_name +
                                                 "' the parent of its own ancestor '" + _name + "'");
        }
    }
    // Read before detaching, because the result depends on the old ancestors.
    const Vector3 world = WorldPosition();
    // Holds the node between the two lists: the old parent may have been its only owner.
    auto self = shared_from_this();
    DetachFromParent();
    if (parent != nullptr) {
        parent->_children.push_back(self);
        _parent = parent;
    }
    // Only the position is restored. World rotation, scale and a stretched size follow the new
    // parent.
    if (worldPositionStays) SetWorldPosition(world);
}

Node& Node::AddChild(std::string name) {
    RefuseIfDestroyed("add a child to");
    auto child = Create(std::move(name));
    // Linked directly, not through SetParent, whose default would shift the child to keep its
    // world position. The child starts with the default transform.
    child->_parent = this;
    _children.push_back(child);
    return *child;
}

int Node::SiblingIndex() const {
    if (_parent == nullptr) return 0;
    const auto& siblings = _parent->_children;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (_parent == nullptr) return;
    auto& siblings = _parent->_children;
    const int last = static_cast<int>(siblings.size()) - 1;
    // The list holds at least this node, so last is never negative and the clamp bounds are in
    // order.
    const int target = std::clamp(index, 0, last);
    const int current = SiblingIndex();
    if (target == current) return;
    auto first = siblings.begin();
    if (target > current) {
        // Rotating shifts the nodes in between by one and keeps their order: in A B C D, moving B
        // from 1 to 3 gives A C D B.
        std::rotate(first + current, first + current + 1, first + target + 1);
    } else {
        // The other direction: moving D from 3 to 1 in A B C D gives A D B C.
        std::rotate(first + target, first + current, first + current + 1);
    }
}

void Node::SetAsLastSibling() {
    if (_parent != nullptr) SetSiblingIndex(static_cast<int>(_parent->_children.size()) - 1);
}

void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

// The walk starts at the parent, so a node is not its own child; SetParent tests that case
// separately.
bool Node::IsChildOf(const Node& ancestor) const {
    for (const Node* node = _parent; node != nullptr; node = node->_parent) {
        if (node == &ancestor) return true;
    }
    return false;
}

Node* Node::Find(std::string_view path) const {
    const Node* node = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        const bool more = slash != std::string_view::npos;
        path = more ? path.substr(slash + 1) : std::string_view();
        // Refuses empty steps, as in "/Panel" or "Panel//Close", and a trailing slash, which would
        // otherwise find the same node as "Panel".
        if (step.empty() || (more && path.empty())) return nullptr;
        const Node* next = nullptr;
        for (const auto& child : node->_children) {
            // The first match is final: if the first "Panel" has no "Close", a later sibling named
            // "Panel" is not tried.
            if (child->_name == step) {
                next = child.get();
                break;
            }
        }
        if (next == nullptr) return nullptr;
        node = next;
    }
    return const_cast<Node*>(node);
}

std::string Node::Path() const {
    std::string path = _name;
    for (const Node* node = _parent; node != nullptr; node = node->_parent) path = node->_name + "/" + path;
    return path;
}

Rect Node::ParentRect() const { return _parent != nullptr ? _parent->LocalRect() : Rect{}; }

// ParentRect and LocalRect call each other up to the root, since a stretched rect depends on its
// parent's size. The cost grows with depth; walks over many nodes use PlaceUnder instead.
Rect Node::LocalRect() const { return _transform.LocalRect(ParentRect()); }

Vector2 Node::Size() const { return _transform.Size(ParentRect()); }

void Node::SetSize(Vector2 size) { _transform.SetSize(size, ParentRect()); }

Vector3 Node::LocalPosition() const {
    const Vector2 position = _transform.LocalPosition(ParentRect());
    return {position.x, position.y, _transform.PositionZ};
}

void Node::SetLocalPosition(Vector3 position) {
    _transform.SetLocalPosition(position.XY(), ParentRect());
    _transform.PositionZ = position.z;
}

Affine2 Node::LocalMatrix() const { return _transform.LocalMatrix(ParentRect()); }

Placement Node::PlaceUnder(const Placement& parent) const {
    // The parent's matrix stands on the left, so a point goes through the node's own map first and
    // then the parent's.
    return {parent.World * _transform.LocalMatrix(parent.LocalRect), _transform.LocalRect(parent.LocalRect)};
}

Placement Node::Place() const {
    if (_parent == nullptr) return PlaceUnder(Placement{Affine2::Identity(), Rect{}});
    return PlaceUnder(_parent->Place());
}

Affine2 Node::WorldMatrix() const { return Place().World; }

Vector3 Node::WorldPosition() const {
    const Affine2 world = WorldMatrix();
    float z = _transform.PositionZ;
    for (const Node* node = _parent; node != nullptr; node = node->_parent) z += node->_transform.PositionZ;
    // The pivot is the origin of a node's own space, so the matrix translation is the pivot's
    // world position. Depth is summed along the ancestors, untouched by scale.
    return {world.tx, world.ty, z};
}

void Node::SetWorldPosition(Vector3 position) {
    const Affine2 parentWorld = _parent != nullptr ? _parent->WorldMatrix() : Affine2::Identity();
    float parentZ = 0.0f;
    for (const Node* node = _parent; node != nullptr; node = node->_parent) parentZ += node->_transform.PositionZ;
    _transform.SetLocalPosition(parentWorld.Inverse().Apply(position.XY()), ParentRect());
    // The ancestors' depth is taken off so that WorldPosition adds it back: 10 under ancestors
    // summing to 4 stores 6.
    _transform.PositionZ = position.z - parentZ;
}

float Node::WorldRotation() const { return WorldMatrix().RotationDegrees(); }

std::array<Vector2, 4> Node::WorldCorners() const {
    const Placement placement = Place();
    const Rect& r = placement.LocalRect;
    return {placement.World.Apply(r.Min()), placement.World.Apply({r.x, r.y + r.height}),
            placement.World.Apply(r.Max()), placement.World.Apply({r.x + r.width, r.y})};
}

Rect Node::WorldRect() const {
    const auto corners = WorldCorners();
    Vector2 low = corners[0];
    Vector2 high = corners[0];
    // Rotation or a negative scale can make any of the corners the lowest or highest, so all are
    // compared.
    for (const Vector2& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Vector2 Node::WorldToLocal(Vector2 world) const { return WorldMatrix().Inverse().Apply(world); }

void Node::Attach(std::shared_ptr<Component> component) {
    RefuseIfDestroyed("add a component to");
    component->_node = this;
    _components.push_back(std::move(component));
}

}  // namespace tindrel::ui
