#pragma once

#include <array>
#include <cstddef>

#include "platform/ui/scene/Component.h"
#include "platform/ui/scene/Rect.h"
#include "platform/ui/scene/Vector2.h"

namespace tindrel::ui {

// A mesh effect on its node's graphics: mirrors what they draw about the
// centre of the node's rect, horizontally, vertically or both. A flag set
// takes effect when the graphics are next built, that is the next drawn frame.
class Flippable final : public Component {
public:
    static constexpr ComponentKind KindOf = ComponentKind::Flippable;
    Flippable() : Component(KindOf) {}

    bool horizontal() const { return m_Horizontal; }
    void horizontal(bool value) { m_Horizontal = value; }
    bool vertical() const { return m_Veritical; }
    void vertical(bool value) { m_Veritical = value; }

    // Mirrors vertices given in the node's own space: x becomes 2·cx − x
    // where the horizontal flag is set, y becomes 2·cy − y where the vertical one is.
    template <std::size_t N>
    void ModifyMesh(std::array<Vector2, N>& vertices, const Rect& rect) const {
        const Vector2 centre = rect.Center();
        for (Vector2& vertex : vertices) {
            if (m_Horizontal) vertex.x = 2.0f * centre.x - vertex.x;
            if (m_Veritical) vertex.y = 2.0f * centre.y - vertex.y;
        }
    }

private:
    bool m_Horizontal = false;
    bool m_Veritical = false;
};

}  // namespace tindrel::ui
