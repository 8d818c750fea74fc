/*
 * Drives one particle burst: Play hands the system to SimulateAndPlay to restart it, and Stop
 * pauses it. Neither changes whether the node is active.
 */
#include "ui/framework/effects/TouchFxView.h"

#include "foundation/utils/EngineExtensions.h"
#include "platform/core/Throw.h"
#include "platform/ui/anim/ParticleSystem.h"

namespace tindrel {

TouchFxView::TouchFxView(std::shared_ptr<ui::Node> node, std::shared_ptr<ui::ParticleSystem> particles)
    : AFxView(std::move(node)), _particles(std::move(particles)) {
    if (!_particles) core::ThrowArgumentNullException("particles");
}

void TouchFxView::Play() { ParticleSystemExtensions::SimulateAndPlay(*_particles); }

void TouchFxView::Stop() { _particles->Pause(); }

}  // namespace tindrel
