/*
 * Keeps one particle system playing for the view's whole life and switches only its emission as
 * the view leaves and rejoins its pool.
 */
#include "ui/framework/effects/ExperienceFxView.h"

#include "platform/core/Throw.h"
#include "platform/ui/anim/ParticleSystem.h"

namespace tindrel {

ExperienceFxView::ExperienceFxView(std::shared_ptr<ui::Node> node, std::shared_ptr<ui::ParticleSystem> particles)
    : AFxView(std::move(node)), _particles(std::move(particles)) {
    if (!_particles) core::ThrowArgumentNullException("particles");
    // Emission goes off before Play, so a view still waiting in its pool emits nothing.
    _particles->SetEmissionEnabled(false);
    _particles->Play();
}

void ExperienceFxView::Play() { _particles->SetEmissionEnabled(true); }

void ExperienceFxView::Stop() { _particles->SetEmissionEnabled(false); }

}  // namespace tindrel
