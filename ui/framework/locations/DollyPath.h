#pragma once

#include <optional>
#include <span>
#include <vector>

#include "foundation/records/Vector2.h"
#include "platform/ui/path/BezierPath.h"

namespace tindrel::ui {
class Node;
}

namespace tindrel {

// A waypoint path laid in the local space of its node, along which the map
// draws the way to an island. Fewer than two waypoints make no path: there is
// nothing to draw along.
class DollyPath {
public:
    explicit DollyPath(ui::Node& transform) : _transform(&transform) {}

    void SetWaypoints(std::span<const tindrel::Vector2> waypoints);
    bool HasPath() const { return _path.has_value(); }
    // The path; only while HasPath.
    const ui::BezierPath& Path() const { return *_path; }
    ui::Node& Transform() const { return *_transform; }

private:
    ui::Node* _transform;
    std::optional<ui::BezierPath> _path;
};

}  // namespace tindrel
