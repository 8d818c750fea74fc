/*
 * Finds the nearest collider by testing the active ones one by one, with nothing kept between
 * casts, so the cost grows with the scene. Both casts refuse unusable input, walk the tree through
 * ForEachCollider, filter by layer and build a Box from the collider's current corners. A
 * candidate replaces the best hit unless it is farther, which is how the walk order settles ties.
 */
#include "platform/ui/physics/Physics2D.h"

#include <cmath>
#include <utility>

#include "platform/core/Throw.h"
#include "platform/ui/physics/Collider2D.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/scene/UiScene.h"

namespace tindrel::ui::physics {

namespace {

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// The box as a convex polygon with its edges' outward normals; none for a box
// without area (it has no inside to hit).
struct Box {
    std::array<Vector2, 4> Corners;
    std::array<Vector2, 4> Normals;
    bool HasArea = false;

    explicit Box(const Collider2D& collider) : Corners(collider.WorldCorners()) {
        float area = 0.0f;
        // Sums to twice the signed area, positive for counter-clockwise corners. A mirrored node
        // turns the sign, and `side` then keeps the normals pointing outwards.
        for (size_t i = 0; i < 4; ++i) area += Cross(Corners[i], Corners[(i + 1) % 4]);
        HasArea = std::isfinite(area) && area != 0.0f;
        // Counter-clockwise corners have their outside on each edge's right.
        const float side = area > 0.0f ? 1.0f : -1.0f;
        for (size_t i = 0; i < 4; ++i) {
            const Vector2 edge = Corners[(i + 1) % 4] - Corners[i];
            const float length = std::sqrt(Dot(edge, edge));
            Normals[i] = length > 0.0f ? Vector2{edge.y * side / length, -edge.x * side / length} : Vector2{};
        }
    }

    // Inside means not beyond any edge, so a point exactly on the border counts as inside.
    bool Contains(Vector2 point) const {
        for (size_t i = 0; i < 4; ++i) {
            if (Dot(Normals[i], point - Corners[i]) > 0.0f) return false;
        }
        return true;
    }
};

void Walk(const Node& node, const auto& visit) {
    // An inactive or destroyed node hides its whole subtree, whereas a disabled collider below
    // drops only itself.
    if (!node.ActiveSelf() || node.IsDestroyed()) return;
    for (const auto& component : node.Components()) {
        auto* collider = dynamic_cast<Collider2D*>(component.get());
        if (collider != nullptr && collider->Enabled()) visit(*collider);
    }
    for (const auto& child : node.Children()) Walk(*child, visit);
}

RaycastHit2D HitOf(Collider2D& collider, Vector2 point, Vector2 normal, float distance) {
    return {collider.GetNode().shared_from_this(), &collider, point, normal, distance};
}

}  // namespace

Physics2D::Physics2D(std::shared_ptr<const UiScene> scene) : _scene(std::move(scene)) {
    if (!_scene) core::ThrowArgumentNullException("scene");
}

template <class Visit>
void Physics2D::ForEachCollider(Visit visit) const {
    for (const auto& root : _scene->Roots()) {
        if (root) Walk(*root, visit);
    }
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int32_t layerMask) const {
    const float length = std::sqrt(Dot(direction, direction));
    // The negated comparisons also turn away NaN, for which every ordered comparison is false.
    if (!(length > 0.0f) || !std::isfinite(length) || !(distance >= 0.0f)) return {};
    const Vector2 unit{direction.x / length, direction.y / length};
    RaycastHit2D best;
    ForEachCollider([&](Collider2D& collider) {
        if (!collider.IsOnLayers(layerMask)) return;
        const Box box(collider);
        if (!box.HasArea) return;
        // Clips the ray to the inside of every edge in turn.
        float enter = 0.0f;
        float exit = distance;
        // Stays as it is if no edge is crossed on the way in, that is, when the ray starts inside.
        Vector2 normal{-unit.x, -unit.y};
        for (size_t i = 0; i < 4; ++i) {
            const float towards = Dot(box.Normals[i], unit);
            // How far the origin lies inside this edge, negative when outside. For a box from x 2
            // to 4 and a ray from 0 along +x, the left edge gives -2 / -1, entering at 2, and the
            // right edge 4 / 1, leaving at 4.
            const float inside = Dot(box.Normals[i], box.Corners[i] - origin);
            if (towards == 0.0f) {
                // A ray parallel to an edge never crosses it, so starting outside means a miss.
                if (inside < 0.0f) return;
                continue;
            }
            const float t = inside / towards;
            if (towards < 0.0f) {
                if (t > enter) {
                    enter = t;
                    normal = box.Normals[i];
                }
            } else if (t < exit) {
                exit = t;
            }
            if (enter > exit) return;
        }
        // Only a strictly farther hit loses; an equal one replaces the earlier.
        if (best && enter > best.Distance) return;
        best = HitOf(collider, origin + unit * enter, normal, enter);
    });
    return best;
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance, int32_t layerMask) const {
    const Vector3& d = ray.Direction;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (!(length > 0.0f) || !std::isfinite(length) || !(distance >= 0.0f) || d.z == 0.0f) return {};
    RaycastHit2D best;
    ForEachCollider([&](Collider2D& collider) {
        if (!collider.IsOnLayers(layerMask)) return;
        // Counts in multiples of the direction, which need not be a unit vector: with direction z
        // 2 and a plane 10 away, t is 5 and `along` is 10.
        const float t = (collider.WorldZ() - ray.Origin.z) / d.z;
        const float along = t * length;
        if (!(t >= 0.0f) || along > distance) return;
        const Box box(collider);
        const Vector2 point{ray.Origin.x + d.x * t, ray.Origin.y + d.y * t};
        if (!box.HasArea || !box.Contains(point)) return;
        if (best && along > best.Distance) return;
        best = HitOf(collider, point, {0.0f, 0.0f}, along);
    });
    return best;
}

}  // namespace tindrel::ui::physics
