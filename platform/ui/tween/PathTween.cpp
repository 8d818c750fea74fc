/*
 * Converts eased progress into a distance along the path and passes the point there to the
 * position setter. If a rotation setter was given, a second point further on yields the heading in
 * degrees.
 */
#include "platform/ui/tween/PathTween.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "platform/core/Throw.h"

namespace tindrel::ui {

PathTween::PathTween(std::shared_ptr<const BezierPath> path, PositionSetter setPosition, float duration)
    : Tween(duration, DefaultTweenEase), _path(std::move(path)), _setPosition(std::move(setPosition)) {
    if (!_path) core::ThrowArgumentNullException("path");
}

PathTween& PathTween::SetOrientation(RotationSetter setRotation, float lookAhead) {
    if (!IsActive()) return *this;
    _setRotation = std::move(setRotation);
    // A zero, negative or non-finite distance would give no usable heading, so 0.01 replaces it.
    _lookAhead = std::isfinite(lookAhead) && lookAhead > 0.0f ? lookAhead : 0.01f;
    return *this;
}

void PathTween::Render(int loop, double passTime) {
    const float progress = EasedProgress(loop, passTime);
    const BezierPath& path = *_path;
    const float length = path.PathLength();
    const Vector3 position = path.EvaluatePositionAtUnit(progress * length, PathUnits::Distance);
    if (_setPosition) _setPosition(position);
    // Asked again here because the position setter may have ended the tween.
    if (!_setRotation || !IsActive()) return;
    // Looking ahead past the end of an open path looks back from the end instead.
    Vector3 from = position;
    float ahead = progress + _lookAhead;
    if (!path.Looped() && ahead > 1.0f) {
        // With a look-ahead of 0.01 and progress 0.995, the heading runs from 0.99 to 1.
        from = path.EvaluatePositionAtUnit((1.0f - _lookAhead) * length, PathUnits::Distance);
        ahead = 1.0f;
    }
    const Vector3 to = path.EvaluatePositionAtUnit(ahead * length, PathUnits::Distance);
    const Vector3 direction = to - from;
    // Coinciding points have no heading, so the last rotation stays.
    if (direction.x == 0.0f && direction.y == 0.0f) return;
    _setRotation(std::atan2(direction.y, direction.x) * 180.0f / std::numbers::pi_v<float>);
}

void PathTween::ReleaseTargets() {
    // Dropping the callbacks also frees whatever they captured.
    _setPosition = nullptr;
    _setRotation = nullptr;
}

}  // namespace tindrel::ui
