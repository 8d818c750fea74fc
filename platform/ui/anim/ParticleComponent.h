#pragma once

#include <memory>

#include "platform/ui/anim/ParticleSystem.h"
#include "platform/ui/scene/Component.h"

namespace tindrel::ui {

// A particle effect on a node, as a screen file gives it: the draw list draws
// its live particles as small quads in the node's own space (the emitter at
// the node's pivot), over the node's own widgets and under its children. It
// plays on whatever runner its view adds the system to, and catches no pointer.
class ParticleComponent final : public Component {
public:
    static constexpr ComponentKind KindOf = ComponentKind::Particles;

    explicit ParticleComponent(ParticleSettings settings)
        : Component(KindOf), _system(std::make_shared<ParticleSystem>(std::move(settings))) {}

    ParticleSystem& System() const { return *_system; }
    // Shared, so a runner can hold it weakly and a view keep it.
    const std::shared_ptr<ParticleSystem>& Handle() const { return _system; }

private:
    std::shared_ptr<ParticleSystem> _system;
};

}  // namespace tindrel::ui
