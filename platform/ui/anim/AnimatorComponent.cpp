#include "platform/ui/anim/AnimatorComponent.h"

#include <utility>

#include "platform/ui/scene/Node.h"
#include "platform/ui/scene/Vector2.h"
#include "platform/ui/widgets/CanvasGroup.h"

namespace tindrel::ui {

AnimatorComponent::AnimatorComponent(std::shared_ptr<const AnimatorController> controller,
                                     std::vector<StateMotion> motions)
    : _animator(std::make_shared<Animator>(controller)), _motions(std::move(motions)) {
    // Every state listens, since entering one without motions still stops the last state's.
    if (_motions.empty()) return;
    for (const AnimatorState& state : controller->States) {
        _listeners.push_back(_animator->OnStateEnter(state.Name, [this, name = state.Name] { Enter(name); }));
    }
}

// The listeners go first: a view may keep the machine and play it after this.
AnimatorComponent::~AnimatorComponent() { _listeners.clear(); }

void AnimatorComponent::LinkTargets(std::vector<std::weak_ptr<Node>> targets) { _targets = std::move(targets); }

void AnimatorComponent::Update(float deltaTime) {
    _animator->Update(deltaTime);
    _tweens.Update(deltaTime, deltaTime);
}

void AnimatorComponent::Enter(const std::string& state) {
    _tweens.KillAll();
    for (size_t i = 0; i < _motions.size() && i < _targets.size(); ++i) {
        if (_motions[i].State != state) continue;
        if (auto target = _targets[i].lock(); target && !target->IsDestroyed()) Start(_motions[i], target);
    }
}

void AnimatorComponent::Start(const StateMotion& motion, const std::shared_ptr<Node>& target) {
    const Vector2 to{motion.To[0], motion.To[1]};
    const Vector2 from{motion.From[0], motion.From[1]};
    // Relative motions end the given distance from where they start.
    auto end2 = [&](Vector2 start) { return motion.Relative ? Vector2{start.x + to.x, start.y + to.y} : to; };
    auto end1 = [&](float start) { return motion.Relative ? start + to.x : to.x; };
    // A motion with a start shows it at once, also through its delay, so a
    // view used again never shows where its last motion left it.
    std::shared_ptr<Tween> tween;
    switch (motion.Property) {
        case MotionProperty::Position: {
            auto set = [](Node& node, const Vector2& value) { node.Transform().AnchoredPosition = value; };
            if (motion.HasFrom) set(*target, from);
            tween = _tweens.To<Node, Vector2>(
                target, [](Node& node) { return node.Transform().AnchoredPosition; }, set,
                end2(target->Transform().AnchoredPosition), motion.Duration);
            break;
        }
        case MotionProperty::Scale: {
            auto get = [](Node& node) { return Vector2{node.Transform().LocalScale.x, node.Transform().LocalScale.y}; };
            auto set = [](Node& node, const Vector2& value) {
                node.Transform().LocalScale.x = value.x;
                node.Transform().LocalScale.y = value.y;
            };
            if (motion.HasFrom) set(*target, from);
            tween = _tweens.To<Node, Vector2>(target, get, set, end2(get(*target)), motion.Duration);
            break;
        }
        case MotionProperty::Rotation: {
            auto set = [](Node& node, const float& value) { node.Transform().Rotation = value; };
            if (motion.HasFrom) set(*target, from.x);
            tween = _tweens.To<Node, float>(
                target, [](Node& node) { return node.Transform().Rotation; }, set, end1(target->Transform().Rotation),
                motion.Duration);
            break;
        }
        case MotionProperty::Alpha: {
            CanvasGroup* group = target->GetComponent<CanvasGroup>();
            if (group == nullptr) return;  // the builder refuses such a motion
            if (motion.HasFrom) group->SetAlpha(from.x);
            auto held = std::static_pointer_cast<CanvasGroup>(group->shared_from_this());
            tween = _tweens.To<CanvasGroup, float>(
                held, [](CanvasGroup& g) { return g.Alpha(); }, [](CanvasGroup& g, const float& value) { g.SetAlpha(value); },
                end1(group->Alpha()), motion.Duration);
            break;
        }
    }
    tween->SetEase(motion.MotionEase).SetDelay(motion.Delay).SetLoops(motion.Loops, motion.Loop);
}

}  // namespace tindrel::ui
