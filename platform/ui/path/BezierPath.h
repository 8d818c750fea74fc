#pragma once

#include <span>
#include <vector>

#include "platform/ui/scene/Vector3.h"

namespace tindrel::ui {

// The units a position on a path is given in: path units (waypoint indices, a
// fraction between two waypoints lying on the curve between them), distance
// along the path, or normalized 0..1 from the first waypoint to the last (round
// to the first again on a looped path).
enum class PathUnits { PathUnits = 0, Distance = 1, Normalized = 2 };

// One waypoint: its position and the tangent that shapes the curve through it
// (the first control point after it is Position + Tangent, the last before it
// Position - Tangent).
struct PathWaypoint {
    Vector3 Position;
    Vector3 Tangent;
};

// A waypoint path of cubic Bezier segments, open or looped, with a cached table
// of distances so that a position can be given by distance along the path and a
// tween at constant speed moves at constant speed. The table takes `resolution`
// samples per segment, made once, when the path is built.
class BezierPath {
public:
    BezierPath(std::vector<PathWaypoint> waypoints, bool looped, int resolution = 20);

    // A curve through the points with tangents from their neighbours (Catmull-Rom).
    static BezierPath CatmullRom(std::span<const Vector3> points, bool looped = false, int resolution = 10);
    // Straight lines between the points.
    static BezierPath Linear(std::span<const Vector3> points, bool looped = false, int resolution = 10);

    bool Looped() const { return _looped; }
    int Resolution() const { return _resolution; }
    const std::vector<PathWaypoint>& Waypoints() const { return _waypoints; }

    // Range of path units: 0 to the last waypoint (to the first again when looped).
    float MinPos() const { return 0.0f; }
    float MaxPos() const;
    float PathLength() const { return _distances.empty() ? 0.0f : _distances.back(); }

    // A position brought into range: wrapped round a looped path, clamped on an open one.
    float StandardizeUnit(float position, PathUnits units) const;
    float ToNativePathUnits(float position, PathUnits units) const;
    float FromPathNativeUnits(float position, PathUnits units) const;

    // At a position in path units.
    Vector3 EvaluatePosition(float position) const;
    // The direction of travel there (not normalized; zero where the curve stops).
    Vector3 EvaluateTangent(float position) const;
    // The angle of travel in the plane, in degrees counter-clockwise from +x.
    float EvaluateOrientation(float position) const;

    Vector3 EvaluatePositionAtUnit(float position, PathUnits units) const;
    Vector3 EvaluateTangentAtUnit(float position, PathUnits units) const;
    float EvaluateOrientationAtUnit(float position, PathUnits units) const;

private:
    int SegmentCount() const;
    // The segment a standardized path position lies in, and the fraction within it.
    int Segment(float position, float& fraction) const;
    float DistanceToPathUnits(float distance) const;
    float PathUnitsToDistance(float position) const;

    std::vector<PathWaypoint> _waypoints;
    bool _looped;
    int _resolution;
    // Distance from the start at each sample: SegmentCount() * _resolution + 1 entries.
    std::vector<float> _distances;
};

}  // namespace tindrel::ui
