#pragma once

#include <functional>
#include <memory>

#include "platform/ui/path/BezierPath.h"
#include "platform/ui/scene/Vector3.h"
#include "platform/ui/tween/Tween.h"

namespace tindrel::ui {

// Moves a position along a path at constant speed: the eased progress is a
// distance along the path (by its distance table), not a path unit. With
// SetOrientation the moved thing also turns, in the plane, to face a point a
// little further on (lookAhead: a fraction of the path), its x axis along the
// path. Incremental loops go on round a looped path.
class PathTween final : public Tween {
public:
    using PositionSetter = std::function<void(const Vector3&)>;
    using RotationSetter = std::function<void(float degrees)>;

    PathTween(std::shared_ptr<const BezierPath> path, PositionSetter setPosition, float duration);

    PathTween& SetOrientation(RotationSetter setRotation, float lookAhead = 0.01f);

    const BezierPath& Path() const { return *_path; }

protected:
    void Render(int loop, double passTime) override;
    void ReleaseTargets() override;

private:
    std::shared_ptr<const BezierPath> _path;
    PositionSetter _setPosition;
    RotationSetter _setRotation;
    float _lookAhead = 0.01f;
};

}  // namespace tindrel::ui
