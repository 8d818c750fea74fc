#pragma once

#include <array>
#include <cstdint>

#include "platform/ui/scene/Component.h"
#include "platform/ui/scene/Vector2.h"

namespace tindrel::ui::physics {

// A box that 2D ray casts hit: the rect of its node, moved, turned and scaled
// with it, on the plane of the node's world z. Only an enabled collider on a
// node active in the hierarchy is hit.
class Collider2D final : public Component {
public:
    // 0 to 31; a ray cast's layer mask takes the collider when bit Layer is set.
    // Any other value is on no layer and is never hit.
    int Layer = 0;

    bool IsOnLayers(int32_t layerMask) const;
    std::array<Vector2, 4> WorldCorners() const;
    float WorldZ() const;
};

}  // namespace tindrel::ui::physics
