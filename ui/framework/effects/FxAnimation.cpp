/*
 * Turns a request to fly some views into a sequence of path tweens. The public moves first compute
 * all paths, then call Move once per path, which spawns a view, places it at the first point and
 * ties its node to a tween. Each tween gives its view back to the pool on completion. The nodes
 * are held weakly, so a running tween does not keep a view's node alive.
 */
#include "ui/framework/effects/FxAnimation.h"

#include "platform/core/Throw.h"
#include "platform/ui/path/BezierPath.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/tween/PathTween.h"
#include "platform/ui/tween/Sequence.h"
#include "platform/ui/tween/TweenRunner.h"
#include "ui/framework/effects/IFxPool.h"
#include "ui/framework/stage/UiStage.h"

namespace tindrel {

// The initializers run before the null checks in the body, so the runner is taken only from a
// stage that exists. _stage is declared before _tweens and is therefore already set here.
FxAnimation::FxAnimation(std::shared_ptr<UiStage> stage, std::shared_ptr<core::IRandom> random)
    : _stage(std::move(stage)), _tweens(_stage ? &_stage->Tweens() : nullptr), _random(std::move(random)) {
    if (!_stage) core::ThrowArgumentNullException("stage");
    if (!_random) core::ThrowArgumentNullException("random");
}

// _stage stays empty here and the runner is not owned, so it must outlive this object.
FxAnimation::FxAnimation(ui::TweenRunner& tweens, std::shared_ptr<core::IRandom> random)
    : _tweens(&tweens), _random(std::move(random)) {
    if (!_random) core::ThrowArgumentNullException("random");
}

std::vector<std::vector<ui::Vector3>> FxAnimation::GetPaths(ui::Vector3 start, ui::Vector3 end, int count) {
    std::vector<std::vector<ui::Vector3>> paths;
    for (int i = 0; i < count; ++i) paths.push_back({start, end});
    return paths;
}

// Sideways sway is measured from start.x and scales with dx, so the three middle points do not
// sway when start and end share an x. From (0, 0) to (100, 200) with waveStrength 0.5, they lie
// within 30, 80 and 40 of x 0, at heights 40, 100 and 170. The first point sways by waveStrength
// times startDispersion, whatever dx is.
std::vector<std::vector<ui::Vector3>> FxAnimation::GetWavePoints(ui::Vector3 start, ui::Vector3 end, int count,
                                                                 float waveStrength, float startDispersion) {
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    auto r = [&] { return _random->Range(-waveStrength, waveStrength); };
    std::vector<std::vector<ui::Vector3>> paths;
    for (int i = 0; i < count; ++i) {
        // Drawn in the order of the points; only the end keeps its depth.
        const ui::Vector3 first{start.x + r() * startDispersion, start.y, 0.0f};
        const ui::Vector3 second{start.x + r() * 0.6f * dx, start.y + 0.2f * dy, 0.0f};
        const ui::Vector3 third{start.x + r() * 1.6f * dx, start.y + 0.5f * dy, 0.0f};
        const ui::Vector3 fourth{start.x + r() * 0.8f * dx, start.y + 0.85f * dy, 0.0f};
        paths.push_back({first, second, third, fourth, end});
    }
    return paths;
}

// Views are spawned while the sequence is being built, so all of them have left the pool when this
// returns.
std::shared_ptr<ui::Sequence> FxAnimation::DOMove(IFxPoolBase& pool, ui::Vector3 start, ui::Vector3 end,
                                                  ui::Node& parent, int count) {
    auto sequence = _tweens->CreateSequence();
    for (const auto& path : GetPaths(start, end, count)) sequence->Join(Move(pool, path, parent, MoveDuration));
    return sequence;
}

std::shared_ptr<ui::Sequence> FxAnimation::DOMoveWithWave(IFxPoolBase& pool, ui::Vector3 start, ui::Vector3 end,
                                                          ui::Node& parent, int count, float waveStrength,
                                                          float startDispersion) {
    auto sequence = _tweens->CreateSequence();
    // All points of all paths are drawn before the first duration; changing that order changes the
    // result for a given random sequence. Durations run from 0.7 to 1.7 seconds.
    for (const auto& path : GetWavePoints(start, end, count, waveStrength, startDispersion)) {
        const float duration = MoveDuration + _random->Range(0.0f, 1.0f);
        sequence->Join(Move(pool, path, parent, duration));
    }
    return sequence;
}

// Needs at least one point; both path makers give two or more.
std::shared_ptr<ui::Tween> FxAnimation::Move(IFxPoolBase& pool, const std::vector<ui::Vector3>& points,
                                             ui::Node& parent, float duration) {
    FxView& view = pool.SpawnView(parent);
    ui::Node& node = view.Node();
    // Spawning keeps the old world position, so the view is placed only after it has its new
    // parent.
    node.SetWorldPosition(points.front());
    node.Transform().LocalScale = {1.0f, 1.0f, 1.0f};

    auto path = std::make_shared<const ui::BezierPath>(ui::BezierPath::CatmullRom(points, false, PathResolution));
    std::weak_ptr<ui::Node> weak = node.shared_from_this();
    // A node counts as gone when it has been freed or when it is still held but destroyed.
    auto alive = [weak] {
        auto live = weak.lock();
        return live && !live->IsDestroyed();
    };
    auto tween = std::make_shared<ui::PathTween>(
        path,
        [weak](const ui::Vector3& position) {
            if (auto live = weak.lock()) live->SetWorldPosition(position);
        },
        duration);
    // The tween gives a world angle while the node stores a local one, so the parent's rotation is
    // taken off: 90 degrees under a parent turned by 30 is stored as 60.
    tween->SetOrientation(
        [weak](float degrees) {
            auto live = weak.lock();
            if (!live) return;
            const ui::Node* above = live->Parent();
            live->Transform().Rotation = degrees - (above != nullptr ? above->WorldRotation() : 0.0f);
        },
        LookAhead);
    tween->SetEase(ui::Ease::OutQuad);
    // The completion callback holds the view by bare reference, so the tween must be able to tell
    // when the node has gone.
    tween->SetTarget(alive);
    // The view is the pool's again once it has landed.
    tween->OnComplete([&view] { view.Despawn(); });
    return tween;
}

}  // namespace tindrel
