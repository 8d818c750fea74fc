#pragma once

#include <memory>

#include "ui/framework/effects/AFxView.h"

namespace tindrel::ui {
class ParticleSystem;
}

namespace tindrel {

// The experience trail flying to the avatar: its particles emit while it is out.
class ExperienceFxView final : public AFxView {
public:
    // The particles play from the start with emission off, so Play and Stop only switch emission.
    ExperienceFxView(std::shared_ptr<ui::Node> node, std::shared_ptr<ui::ParticleSystem> particles);

    void Play() override;
    void Stop() override;

    const ui::ParticleSystem& Particles() const { return *_particles; }

private:
    std::shared_ptr<ui::ParticleSystem> _particles;
};

}  // namespace tindrel
