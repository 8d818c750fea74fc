/*
 * Answers the questions ray casts ask of a collider, reading corners and depth from its node at
 * each call.
 */
#include "platform/ui/physics/Collider2D.h"

#include "platform/ui/scene/Node.h"

namespace tindrel::ui::physics {

bool Collider2D::IsOnLayers(int32_t layerMask) const {
    // Shifting by a negative count or by 32 and more is undefined, so such layers leave first.
    if (Layer < 0 || Layer > 31) return false;
    return (static_cast<uint32_t>(layerMask) >> Layer & 1u) != 0;
}

std::array<Vector2, 4> Collider2D::WorldCorners() const { return GetNode().WorldCorners(); }

float Collider2D::WorldZ() const { return GetNode().WorldPosition().z; }

}  // namespace tindrel::ui::physics
