#pragma once

#include <functional>
#include <memory>

#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "platform/ui/scene/Vector2.h"
#include "ui/framework/locations/IDrawingPathAnimation.h"

namespace tindrel::engine {
class ITime;
}
namespace tindrel::rx {
class Scheduler;
}
namespace tindrel::ui {
class Node;
}

namespace tindrel {

class IHatchFactory;

// One drawing at a time. A drawing started while another is still running
// first finishes that one (its remaining marks at once, then its end
// callback), so whoever waits on the old callback (the map's tap filter, say)
// is never left waiting.
class DrawingPathAnimation final : public IDrawingPathAnimation {
public:
    // The picture of a mark sits this far to the side of the path.
    static constexpr float MarkShift = 20.0f;
    // The path is read this far ahead of each step for the mark's direction.
    static constexpr float LookAhead = 0.01f;
    static constexpr float InstantStep = 0.01f;

    using Deps = di::Inject<IHatchFactory, rx::Scheduler, engine::ITime>;
    DrawingPathAnimation(std::shared_ptr<IHatchFactory> hatchFactory, std::shared_ptr<rx::Scheduler> scheduler,
                         std::shared_ptr<engine::ITime> time);
    ~DrawingPathAnimation() override;

    void DrawPath(const DollyPath& path, float pathSpace) override;
    void PlayDrawPathAnimation(const DollyPath& path, float animationTime, float pathSpace,
                               std::function<void()> callback) override;

    bool IsDrawing() const { return _dollyPath != nullptr; }

private:
    void Start(const DollyPath& path, float animationTime, float pathSpace, std::function<void()> callback);
    void Step(float deltaTime);
    void RunToEnd();
    void End();

    std::shared_ptr<IHatchFactory> _hatchFactory;
    std::shared_ptr<rx::Scheduler> _scheduler;
    std::shared_ptr<engine::ITime> _engineTime;

    float _time = 0.0f;
    const DollyPath* _dollyPath = nullptr;
    float _animationTime = 0.0f;
    ui::Vector2 _previousPoint;
    rx::Disposable _animationDisposable;
    float _distance = 0.0f;
    std::function<void()> _callback;
    ui::Node* _parentContainer = nullptr;
    // Not reset between drawings: the first mark's side alternates from one to the next.
    int _stepShift = 1;
};

}  // namespace tindrel
