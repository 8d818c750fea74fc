#include "platform/ui/anim/AnimatorComponent.h"

#include <utility>

#include "platform/ui/scene/Node.h"
#include "platform/ui/scene/Vector2.h"
#include "platform/ui/widgets/CanvasGroup.h"

namespace tindrel::ui {

// A motion's tween, kept for the component's life: it holds its node weakly
// and reads and writes the property itself, so playing it again needs no new
// closures. Rotation and alpha use x alone.
class AnimatorComponent::MotionTween final : public Tween {
public:
    explicit MotionTween(const StateMotion& motion) : Tween(motion.Duration, motion.MotionEase), _motion(motion) {
        SetDelay(motion.Delay);
        SetLoops(motion.Loops, motion.Loop);
    }

    // Aims the motion at its node as the state is entered: a given start is
    // shown at once, also through the delay, so a view used again never shows
    // where its last motion left it; a relative end is taken from here.
    // False when there is nothing to move.
    bool Aim(const std::shared_ptr<Node>& target) {
        _node = target;
        _group.reset();
        if (_motion.Property == MotionProperty::Alpha) {
            CanvasGroup* group = target->GetComponent<CanvasGroup>();
            if (group == nullptr) return false;  // the builder refuses such a motion
            _group = std::static_pointer_cast<CanvasGroup>(group->shared_from_this());
        }
        if (_motion.HasFrom) Write(*target, Vector2{_motion.From[0], _motion.From[1]});
        const Vector2 to{_motion.To[0], _motion.To[1]};
        _end = _motion.Relative ? Read(*target) + to : to;
        return true;
    }

protected:
    void Startup() override {
        if (auto node = Live()) _start = Read(*node);
    }

    void Render(int loop, double passTime) override {
        auto node = Live();
        if (!node) {
            Stop();
            return;
        }
        Write(*node, _start + (_end - _start) * EasedProgress(loop, passTime));
    }

private:
    std::shared_ptr<Node> Live() const {
        auto node = _node.lock();
        if (!node || node->IsDestroyed()) return nullptr;
        if (_motion.Property == MotionProperty::Alpha && _group.expired()) return nullptr;
        return node;
    }

    Vector2 Read(Node& node) const {
        switch (_motion.Property) {
            case MotionProperty::Position: return node.Transform().AnchoredPosition;
            case MotionProperty::Scale: return {node.Transform().LocalScale.x, node.Transform().LocalScale.y};
            case MotionProperty::Rotation: return {node.Transform().Rotation, 0.0f};
            case MotionProperty::Alpha: {
                auto group = _group.lock();
                return {group ? group->Alpha() : 0.0f, 0.0f};
            }
        }
        return {};
    }

    void Write(Node& node, Vector2 value) const {
        switch (_motion.Property) {
            case MotionProperty::Position: node.Transform().AnchoredPosition = value; break;
            case MotionProperty::Scale:
                node.Transform().LocalScale.x = value.x;
                node.Transform().LocalScale.y = value.y;
                break;
            case MotionProperty::Rotation: node.Transform().Rotation = value.x; break;
            case MotionProperty::Alpha:
                if (auto group = _group.lock()) group->SetAlpha(value.x);
                break;
        }
    }

    const StateMotion& _motion;
    std::weak_ptr<Node> _node;
    std::weak_ptr<CanvasGroup> _group;
    Vector2 _start;
    Vector2 _end;
};

AnimatorComponent::AnimatorComponent(std::shared_ptr<const AnimatorController> controller,
                                     std::vector<StateMotion> motions)
    : _animator(std::make_shared<Animator>(controller)), _motions(std::move(motions)) {
    // Every state listens, since entering one without motions still stops the last state's.
    if (_motions.empty()) return;
    _motionTweens.reserve(_motions.size());
    _tweens.Reserve(_motions.size());
    for (const StateMotion& motion : _motions) _motionTweens.push_back(std::make_shared<MotionTween>(motion));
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
    for (auto& tween : _motionTweens) tween->Kill();
    for (size_t i = 0; i < _motions.size() && i < _targets.size(); ++i) {
        if (_motions[i].State != state) continue;
        auto target = _targets[i].lock();
        if (!target || target->IsDestroyed() || !_motionTweens[i]->Aim(target)) continue;
        _tweens.Replay(_motionTweens[i]);
    }
}

}  // namespace tindrel::ui
