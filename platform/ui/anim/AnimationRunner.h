#pragma once

#include <memory>
#include <vector>

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/engine/ITime.h"

namespace tindrel::ui {

class Animator;
class AnimatorComponent;
class ParticleSystem;

// Plays the animators and particle effects on the frame loop, on game time.
// Bound with its tick hook it reads the frame's delta time; without a clock it
// is driven by hand through Update. It holds them weakly: one that is gone is
// dropped, one added during an update first plays in the next.
class AnimationRunner final : public di::ITickable {
public:
    using Deps = di::Inject<engine::ITime>;

    AnimationRunner() = default;
    explicit AnimationRunner(std::shared_ptr<engine::ITime> time) : _time(std::move(time)) {}

    void Add(const std::shared_ptr<Animator>& animator);
    void Add(const std::shared_ptr<ParticleSystem>& particles);
    // The machine and the motions of a screen's animator.
    void Add(AnimatorComponent& animator);

    void Tick() override;
    void Update(float deltaTime);

    size_t Count() const { return _animators.size() + _particles.size() + _components.size(); }

private:
    std::shared_ptr<engine::ITime> _time;
    std::vector<std::weak_ptr<Animator>> _animators;
    std::vector<std::weak_ptr<ParticleSystem>> _particles;
    std::vector<std::weak_ptr<AnimatorComponent>> _components;
};

}  // namespace tindrel::ui
