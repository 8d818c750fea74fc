#include "platform/ui/anim/AnimationRunner.h"

#include <exception>
#include <string>

#include "platform/core/Log.h"
#include "platform/ui/anim/Animator.h"
#include "platform/ui/anim/AnimatorComponent.h"
#include "platform/ui/anim/ParticleSystem.h"

namespace tindrel::ui {
namespace {

constexpr std::string_view Tag = "AnimationRunner";

// Updates each live item; one that throws is logged and the rest go on.
template <class T, class Step>
void UpdateAll(std::vector<std::weak_ptr<T>>& items, Step step) {
    const size_t count = items.size();
    for (size_t i = 0; i < count; ++i) {
        auto item = items[i].lock();
        if (!item) continue;
        try {
            step(*item);
        } catch (const std::exception& error) {
            core::Log::Error(Tag, std::string("An update failed: ") + error.what());
        }
    }
    std::erase_if(items, [](const std::weak_ptr<T>& weak) { return weak.expired(); });
}

}  // namespace

void AnimationRunner::Add(const std::shared_ptr<Animator>& animator) {
    if (animator) _animators.push_back(animator);
}

void AnimationRunner::Add(const std::shared_ptr<ParticleSystem>& particles) {
    if (particles) _particles.push_back(particles);
}

void AnimationRunner::Add(AnimatorComponent& animator) {
    _components.push_back(std::static_pointer_cast<AnimatorComponent>(animator.shared_from_this()));
}

void AnimationRunner::Tick() {
    if (_time) Update(_time->DeltaTime());
}

void AnimationRunner::Update(float deltaTime) {
    UpdateAll(_animators, [deltaTime](Animator& animator) { animator.Update(deltaTime); });
    UpdateAll(_components, [deltaTime](AnimatorComponent& animator) { animator.Update(deltaTime); });
    UpdateAll(_particles, [deltaTime](ParticleSystem& particles) { particles.Update(deltaTime); });
}

}  // namespace tindrel::ui
