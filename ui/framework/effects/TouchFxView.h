#pragma once

#include <memory>

#include "ui/framework/effects/AFxView.h"

namespace tindrel::ui {
class ParticleSystem;
}

namespace tindrel {

// The burst under a tap; it is not pooled and stays where the last tap put it.
class TouchFxView final : public AFxView {
public:
    TouchFxView(std::shared_ptr<ui::Node> node, std::shared_ptr<ui::ParticleSystem> particles);

    // From time 0 again, also while a burst still plays.
    void Play() override;
    void Stop() override;

    const ui::ParticleSystem& Particles() const { return *_particles; }

private:
    std::shared_ptr<ui::ParticleSystem> _particles;
};

}  // namespace tindrel
