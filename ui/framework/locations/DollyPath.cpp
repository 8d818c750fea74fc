/*
 * Turns 2D waypoints into a curve, or into no path when there are too few.
 */
#include "ui/framework/locations/DollyPath.h"

namespace tindrel {

void DollyPath::SetWaypoints(std::span<const tindrel::Vector2> waypoints) {
    if (waypoints.size() < 2) {
        // Drops an earlier curve too, so HasPath doesn't answer for old waypoints.
        _path.reset();
        return;
    }
    std::vector<ui::Vector3> points;
    points.reserve(waypoints.size());
    for (const tindrel::Vector2& point : waypoints) points.push_back({point.x, point.y, 0.0f});
    _path.emplace(ui::BezierPath::CatmullRom(points, false, 10));
}

}  // namespace tindrel
