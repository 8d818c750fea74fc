/*
 * Evaluates a chain of cubic Bezier segments and converts positions between path units, distance
 * and normalized. The constructor samples the curve into a table of running distances, which
 * PathUnitsToDistance and DistanceToPathUnits then read in opposite directions. Evaluation at
 * another unit first converts to path units, then StandardizeUnit brings the position into range,
 * Segment splits it into a segment and a fraction, and the polynomial does the rest. No method
 * changes the waypoints or the table once built, so the two stay in step.
 */
#include "platform/ui/path/BezierPath.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace tindrel::ui {
namespace {

constexpr int MaximumResolution = 1000;

Vector3 Scale(Vector3 v, float k) { return {v.x * k, v.y * k, v.z * k}; }
float Length(Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

Vector3 Bezier(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float u = 1.0f - t;
    return Scale(p0, u * u * u) + Scale(p1, 3.0f * u * u * t) + Scale(p2, 3.0f * u * t * t) + Scale(p3, t * t * t);
}

Vector3 BezierTangent(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float u = 1.0f - t;
    return Scale(p1 - p0, 3.0f * u * u) + Scale(p2 - p1, 6.0f * u * t) + Scale(p3 - p2, 3.0f * t * t);
}

float Wrap(float value, float range) {
    if (range <= 0.0f) return 0.0f;
    const float wrapped = std::fmod(value, range);
    return wrapped < 0.0f ? wrapped + range : wrapped;
}

}  // namespace

// The resolution is at least 1, so later divisions by it are never by zero. The body may already
// call EvaluatePosition, which needs the waypoints and the loop flag but not the table.
BezierPath::BezierPath(std::vector<PathWaypoint> waypoints, bool looped, int resolution)
    : _waypoints(std::move(waypoints)), _looped(looped), _resolution(std::clamp(resolution, 1, MaximumResolution)) {
    const int segments = SegmentCount();
    _distances.reserve(static_cast<size_t>(segments * _resolution + 1));
    // With fewer than two waypoints this zero stays the only entry, so the length is 0 and both
    // distance conversions return 0.
    _distances.push_back(0.0f);
    Vector3 previous = EvaluatePosition(0.0f);
    for (int i = 1; i <= segments * _resolution; ++i) {
        // The sample number over the resolution is a position in path units: at resolution 10,
        // sample 25 lies at 2.5, halfway through the third segment.
        const Vector3 point = EvaluatePosition(static_cast<float>(i) / static_cast<float>(_resolution));
        // Adds up straight chords, so a curve measures slightly short; a higher resolution brings
        // it closer.
        _distances.push_back(_distances.back() + Length(point - previous));
        previous = point;
    }
}

BezierPath BezierPath::CatmullRom(std::span<const Vector3> points, bool looped, int resolution) {
    const auto n = static_cast<int>(points.size());
    std::vector<PathWaypoint> waypoints;
    for (int i = 0; i < n; ++i) {
        // Ends of an open path lean on themselves in place of a missing neighbour.
        const Vector3 before = points[static_cast<size_t>(looped ? (i + n - 1) % n : std::max(i - 1, 0))];
        const Vector3 after = points[static_cast<size_t>(looped ? (i + 1) % n : std::min(i + 1, n - 1))];
        // Half the step between the neighbours is the Catmull-Rom slope, and a Bezier control
        // point lies a third of the slope away, hence one sixth. For points at x 0, 3 and 6 the
        // middle tangent is 1.
        waypoints.push_back({points[static_cast<size_t>(i)], Scale(after - before, 1.0f / 6.0f)});
    }
    return BezierPath(std::move(waypoints), looped, resolution);
}

BezierPath BezierPath::Linear(std::span<const Vector3> points, bool looped, int resolution) {
    std::vector<PathWaypoint> waypoints;
    // Zero tangents make each segment straight but not even in speed: a fraction of 0.25 lies at
    // about 0.16 of the chord. Positions given by distance even this out.
    for (const auto& point : points) waypoints.push_back({point, {}});
    return BezierPath(std::move(waypoints), looped, resolution);
}

// A looped path has one more segment, from the last waypoint back to the first: four waypoints
// make 3 segments open and 4 looped.
int BezierPath::SegmentCount() const {
    const auto n = static_cast<int>(_waypoints.size());
    if (n < 2) return 0;
    return _looped ? n : n - 1;
}

float BezierPath::MaxPos() const { return static_cast<float>(SegmentCount()); }

float BezierPath::StandardizeUnit(float position, PathUnits units) const {
    // NaN and both infinities go to the start, so infinity does not mean the end of the path.
    if (!std::isfinite(position)) return 0.0f;
    const float range = units == PathUnits::Distance ? PathLength()
                        : units == PathUnits::Normalized ? 1.0f
                                                         : MaxPos();
    // The exact end is kept rather than wrapped, so that it still converts to the full length. On
    // a loop of range 4, 4 stays 4, while 4.5 becomes 0.5 and 8 becomes 0.
    if (_looped && position != range) return Wrap(position, range);
    return std::clamp(position, 0.0f, range);
}

int BezierPath::Segment(float position, float& fraction) const {
    const int segments = SegmentCount();
    if (segments == 0) {
        fraction = 0.0f;
        return 0;
    }
    const float clamped = std::clamp(position, 0.0f, static_cast<float>(segments));
    // The end of the path belongs to the last segment with fraction 1, not to a segment past it:
    // with 3 segments, position 3 gives segment 2.
    const int segment = std::min(static_cast<int>(clamped), segments - 1);
    fraction = clamped - static_cast<float>(segment);
    return segment;
}

Vector3 BezierPath::EvaluatePosition(float position) const {
    if (_waypoints.empty()) return {};
    if (_waypoints.size() == 1) return _waypoints.front().Position;
    float t = 0.0f;
    const int segment = Segment(StandardizeUnit(position, PathUnits::PathUnits), t);
    const auto& a = _waypoints[static_cast<size_t>(segment)];
    // The modulo matters only for the closing segment of a loop, whose end is waypoint 0.
    const auto& b = _waypoints[static_cast<size_t>(segment + 1) % _waypoints.size()];
    return Bezier(a.Position, a.Position + a.Tangent, b.Position - b.Tangent, b.Position, t);
}

Vector3 BezierPath::EvaluateTangent(float position) const {
    if (_waypoints.size() < 2) return {};
    float t = 0.0f;
    const int segment = Segment(StandardizeUnit(position, PathUnits::PathUnits), t);
    const auto& a = _waypoints[static_cast<size_t>(segment)];
    const auto& b = _waypoints[static_cast<size_t>(segment + 1) % _waypoints.size()];
    const Vector3 p0 = a.Position, p1 = a.Position + a.Tangent, p2 = b.Position - b.Tangent, p3 = b.Position;
    Vector3 tangent = BezierTangent(p0, p1, p2, p3, t);
    // Where the control points sit on the ends (straight lines), the curve stops
    // there for an instant: the chord still says where it goes.
    if (Length(tangent) < 1e-6f) tangent = p3 - p0;
    return tangent;
}

float BezierPath::EvaluateOrientation(float position) const {
    const Vector3 tangent = EvaluateTangent(position);
    // A tangent purely along z has no angle in the plane and reads as 0; otherwise the result runs
    // from -180 to 180.
    if (tangent.x == 0.0f && tangent.y == 0.0f) return 0.0f;
    return std::atan2(tangent.y, tangent.x) * 180.0f / std::numbers::pi_v<float>;
}

float BezierPath::PathUnitsToDistance(float position) const {
    if (_distances.size() < 2) return 0.0f;
    const float samples = std::clamp(position, 0.0f, MaxPos()) * static_cast<float>(_resolution);
    // Stops one short of the last entry so that index + 1 exists even at the end, where the
    // fraction becomes 1. At resolution 10, position 1.25 is sample 12.5: halfway between entries
    // 12 and 13.
    const auto index = std::min(static_cast<size_t>(samples), _distances.size() - 2);
    const float fraction = samples - static_cast<float>(index);
    return _distances[index] + (_distances[index + 1] - _distances[index]) * fraction;
}

float BezierPath::DistanceToPathUnits(float distance) const {
    if (_distances.size() < 2 || PathLength() <= 0.0f) return 0.0f;
    const float clamped = std::clamp(distance, 0.0f, PathLength());
    // Finds the first entry beyond the distance; the one before it starts the span to interpolate
    // in. With entries 0, 2, 6 and resolution 1, distance 3 falls a quarter into the second span
    // and gives 1.25. At the full length there is no such entry, and the clamp below picks the
    // last span.
    const auto upper = std::upper_bound(_distances.begin(), _distances.end(), clamped);
    const auto index = static_cast<size_t>(std::clamp<std::ptrdiff_t>(upper - _distances.begin() - 1, 0,
                                                                     static_cast<std::ptrdiff_t>(_distances.size()) - 2));
    const float span = _distances[index + 1] - _distances[index];
    // Samples at the same distance, as between coinciding waypoints, leave a span of zero that
    // must not be divided by.
    const float fraction = span > 0.0f ? (clamped - _distances[index]) / span : 0.0f;
    return (static_cast<float>(index) + fraction) / static_cast<float>(_resolution);
}

float BezierPath::ToNativePathUnits(float position, PathUnits units) const {
    const float standard = StandardizeUnit(position, units);
    switch (units) {
        case PathUnits::PathUnits: return standard;
        case PathUnits::Distance: return DistanceToPathUnits(standard);
        case PathUnits::Normalized: return DistanceToPathUnits(standard * PathLength());
    }
    return standard;
}

// The position is in path units here and `units` names the result, the reverse of
// ToNativePathUnits.
float BezierPath::FromPathNativeUnits(float position, PathUnits units) const {
    const float standard = StandardizeUnit(position, PathUnits::PathUnits);
    switch (units) {
        case PathUnits::PathUnits: return standard;
        case PathUnits::Distance: return PathUnitsToDistance(standard);
        case PathUnits::Normalized: return PathLength() > 0.0f ? PathUnitsToDistance(standard) / PathLength() : 0.0f;
    }
    return standard;
}

Vector3 BezierPath::EvaluatePositionAtUnit(float position, PathUnits units) const {
    return EvaluatePosition(ToNativePathUnits(position, units));
}

Vector3 BezierPath::EvaluateTangentAtUnit(float position, PathUnits units) const {
    return EvaluateTangent(ToNativePathUnits(position, units));
}

float BezierPath::EvaluateOrientationAtUnit(float position, PathUnits units) const {
    return EvaluateOrientation(ToNativePathUnits(position, units));
}

}  // namespace tindrel::ui
