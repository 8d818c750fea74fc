#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/rx/Disposable.h"
#include "platform/ui/anim/Animator.h"
#include "platform/ui/anim/AnimatorController.h"
#include "platform/ui/scene/Component.h"
#include "platform/ui/tween/Ease.h"
#include "platform/ui/tween/Tween.h"
#include "platform/ui/tween/TweenRunner.h"

namespace tindrel::ui {

class Node;

enum class MotionProperty { Position, Scale, Rotation, Alpha };

// One tween that starts when the machine enters its state: a property of the
// animator's node or of a node below it, from its value then (or `From`,
// shown at once, through the delay too) to `To` (or by `To`, with `Relative`). Position is the anchored position and
// scale the x and y of the local scale (both use [x, y]); rotation is degrees
// and alpha the target's canvas group (both use the first value).
struct StateMotion {
    std::string State;
    std::string Target;  // a path from the animator's node; empty: the node itself
    MotionProperty Property = MotionProperty::Scale;
    float To[2] = {0.0f, 0.0f};
    bool Relative = false;
    bool HasFrom = false;
    float From[2] = {0.0f, 0.0f};
    float Duration = 0.0f;
    float Delay = 0.0f;
    Ease MotionEase = Ease::OutQuad;
    int Loops = 1;
    LoopType Loop = LoopType::Restart;
};

// An animation state machine on a node, with the motions its states start.
// The motions live on the component's own tweens and play on the machine's
// time, so they keep pace with the clips: entering a state kills the motions
// still running and starts that state's. Each motion keeps one tween, played
// again at every entry, so a state entered each lap allocates nothing. The runner that plays the component
// (AnimationRunner::Add) updates the machine, then the motions. Targets are
// held weakly, so a motion whose node is gone stops untouched.
//
// A screen gives the controller inline, beside the tree its motions move: a
// motion names nodes by their path in that tree, so the controller belongs
// with it, and a prefab shares both with every screen that includes it.
class AnimatorComponent final : public Component {
public:
    AnimatorComponent(std::shared_ptr<const AnimatorController> controller, std::vector<StateMotion> motions);
    ~AnimatorComponent() override;

    Animator& Machine() const { return *_animator; }
    // Shared, so a view can keep it; the motions stop with the component.
    const std::shared_ptr<Animator>& Handle() const { return _animator; }
    const std::vector<StateMotion>& Motions() const { return _motions; }

    // The node each motion moves, in motion order; the screen builder links
    // them once the whole tree exists. Until then motions move nothing.
    void LinkTargets(std::vector<std::weak_ptr<Node>> targets);

    void Update(float deltaTime);

    // Motions running now.
    size_t RunningMotions() const { return _tweens.ActiveCount(); }

private:
    class MotionTween;

    void Enter(const std::string& state);

    std::shared_ptr<Animator> _animator;
    std::vector<StateMotion> _motions;
    std::vector<std::weak_ptr<Node>> _targets;
    std::vector<std::shared_ptr<MotionTween>> _motionTweens;  // one per motion
    std::vector<rx::Disposable> _listeners;
    TweenRunner _tweens;
};

}  // namespace tindrel::ui
