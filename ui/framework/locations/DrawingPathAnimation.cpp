/*
 * Lays hatch marks along a path, at once or spread over frames. Both public calls go through
 * Start, which finishes a running drawing and sets up the state; Step advances the clock and
 * places a mark when the point has moved far enough; End clears the state and calls back. A
 * non-null _dollyPath means a drawing is running, and the loops and guards rest on it.
 */
#include "ui/framework/locations/DrawingPathAnimation.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Throw.h"
#include "platform/engine/ITime.h"
#include "platform/rx/Scheduler.h"
#include "platform/ui/scene/Node.h"
#include "ui/framework/locations/DollyPath.h"
#include "ui/framework/locations/HatchFactory.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "DrawingPathAnimation";

ui::Vector2 PointAt(const ui::BezierPath& path, float normalized) {
    return path.EvaluatePositionAtUnit(normalized, ui::PathUnits::Normalized).XY();
}

}  // namespace

DrawingPathAnimation::DrawingPathAnimation(std::shared_ptr<IHatchFactory> hatchFactory,
                                           std::shared_ptr<rx::Scheduler> scheduler,
                                           std::shared_ptr<engine::ITime> time)
    : _hatchFactory(std::move(hatchFactory)), _scheduler(std::move(scheduler)), _engineTime(std::move(time)) {
    if (!_hatchFactory) core::ThrowArgumentNullException("hatchFactory");
    if (!_scheduler) core::ThrowArgumentNullException("scheduler");
    if (!_engineTime) core::ThrowArgumentNullException("time");
}

// The frame callback captures this, so it is stopped here. A drawing cut off this way doesn't call
// back.
DrawingPathAnimation::~DrawingPathAnimation() { _animationDisposable.Dispose(); }

void DrawingPathAnimation::DrawPath(const DollyPath& path, float pathSpace) {
    // The time of 1 is just a scale, since RunToEnd steps by a fraction of it.
    Start(path, 1.0f, pathSpace, nullptr);
    RunToEnd();
}

void DrawingPathAnimation::PlayDrawPathAnimation(const DollyPath& path, float animationTime, float pathSpace,
                                                 std::function<void()> callback) {
    Start(path, animationTime, pathSpace, std::move(callback));
    if (!IsDrawing()) return;
    // A time that is not positive has no frames to spread over: the trail is drawn at once.
    if (!(animationTime > 0.0f)) {
        core::Log::Warning(Tag, "A drawing time that is not positive: the path is drawn at once");
        RunToEnd();
        return;
    }
    // Set after Start, because finishing the old drawing disposes this same member.
    _animationDisposable = _scheduler->IntervalFrame(1, [this] { Step(_engineTime->DeltaTime()); });
}

void DrawingPathAnimation::Start(const DollyPath& path, float animationTime, float pathSpace,
                                 std::function<void()> callback) {
    // An end callback may itself start a drawing: that one is finished too.
    while (IsDrawing()) RunToEnd();
    if (!path.HasPath()) {
        // Nothing to draw along: the drawing ends as soon as it starts.
        if (callback) callback();
        return;
    }
    // A bare pointer: the DollyPath must outlive the drawing and keep its curve until End.
    _dollyPath = &path;
    // Step divides by this, so zero, a negative or NaN becomes 1.
    _animationTime = animationTime > 0.0f ? animationTime : 1.0f;
    _distance = pathSpace;
    _callback = std::move(callback);
    _parentContainer = &path.Transform();
    _time = 0.0f;
    // Spacing is measured from the path's start, so with a spacing of zero or more no mark lands
    // on the start itself.
    _previousPoint = PointAt(path.Path(), 0.0f);
}

void DrawingPathAnimation::RunToEnd() {
    // For a time of 2 seconds each step is 0.02, so a drawing already at 1.5 needs about 25 more.
    const float step = InstantStep * _animationTime;
    while (IsDrawing()) Step(step);
}

void DrawingPathAnimation::Step(float deltaTime) {
    if (!IsDrawing()) return;
    _time += deltaTime;
    const float u = _time / _animationTime;
    const ui::BezierPath& path = _dollyPath->Path();
    const ui::Vector2 p = PointAt(path, u);
    const ui::Vector2 q = PointAt(path, u + LookAhead);
    const ui::Vector2 direction = q - p;
    const ui::Vector2 fromPrevious = p - _previousPoint;
    const float distance = std::hypot(fromPrevious.x, fromPrevious.y);
    // The gap is tested once a step, so marks may sit wider than the spacing: at 20 units a step
    // along a straight path, a spacing of 30 puts them 40 apart. Without a direction no mark is
    // placed and _previousPoint stays.
    if (distance > _distance && (direction.x != 0.0f || direction.y != 0.0f)) {
        // The mark's up axis turned onto the direction of travel.
        const float rotation =
            static_cast<float>(std::atan2(direction.y, direction.x) * 180.0 / std::numbers::pi) - 90.0f;
        // Travel along +y gives 90 - 90 = 0, an unturned mark; travel along +x gives -90.
        HatchView mark = _hatchFactory->Create(*_parentContainer, p, rotation);
        // Applied inside the turned root, so the shift is sideways to the path: 20 for one mark,
        // -20 for the next.
        mark.Image.Transform().AnchoredPosition = {static_cast<float>(_stepShift) * MarkShift, 0.0f};
        _stepShift = -_stepShift;
        _previousPoint = p;
    }
    if (_time >= _animationTime) End();
}

void DrawingPathAnimation::End() {
    _animationDisposable.Dispose();
    // Moved to a local because a callback that starts another drawing writes _callback while this
    // one is still running.
    std::function<void()> callback = std::move(_callback);
    _callback = nullptr;
    _dollyPath = nullptr;
    _animationTime = 0.0f;
    _distance = 0.0f;
    _parentContainer = nullptr;
    // Last, with the drawing cleared: the callback may start the next one.
    if (callback) callback();
}

}  // namespace tindrel
