/*
 * Advances a particle effect through time and keeps its live particles for a renderer to read.
 * Update cuts a frame into small steps; each Step ages, moves and removes particles, then works
 * out from the rate and the bursts how many to add and hands that number to Emit. _state decides
 * whether time moves at all, while _emitting says whether the current run still produces
 * particles, so an effect can be Playing with emission over until its last particle dies. Play,
 * Stop, Pause and Simulate work through these two.
 */
#include "platform/ui/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace tindrel::ui {
namespace {

// Long frames and fast-forwards move in steps of this size at most, so the
// particles spread out as they would have frame by frame; past the cap the
// rest is taken in one step.
constexpr float SimulationStep = 1.0f / 30.0f;
constexpr int MaximumSteps = 600;

}  // namespace

// _settings is declared before _random, so it is already filled when the seed is read from it.
ParticleSystem::ParticleSystem(ParticleSettings settings)
    : _settings(std::move(settings)), _random(_settings.Seed) {
    // Step wraps the time by subtracting Duration, so a zero, negative or non-finite value becomes
    // 1 second.
    _settings.Duration = std::isfinite(_settings.Duration) && _settings.Duration > 0.0f ? _settings.Duration : 1.0f;
    _settings.MaxParticles = std::max(_settings.MaxParticles, 0);
    _particles.reserve(static_cast<size_t>(_settings.MaxParticles));
}

template <class Action>
void ParticleSystem::ForEachChild(bool withChildren, Action action) {
    if (!withChildren) return;
    for (auto& child : _children)
        if (child) action(*child);
}

// A system that was its own child would make Play and the other controls recurse without end.
void ParticleSystem::AddChild(std::shared_ptr<ParticleSystem> child) {
    if (child && child.get() != this) _children.push_back(std::move(child));
}

bool ParticleSystem::IsEmitting() const { return _state == State::Playing && _emitting && _emissionEnabled; }

// Leaves _state and _emitting to the callers. Reseeding makes each run draw the same directions
// again.
void ParticleSystem::Restart() {
    _particles.clear();
    _time = 0.0f;
    _rateCarry = 0.0f;
    _random = core::SeededRandom(_settings.Seed);
}

void ParticleSystem::Play(bool withChildren) {
    if (_state == State::Stopped) {
        Restart();
        _emitting = true;
    }
    _state = State::Playing;
    ForEachChild(withChildren, [](ParticleSystem& child) { child.Play(true); });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    _emitting = false;
    if (clear) _particles.clear();
    // While particles live the state stays as it is; Update sets Stopped once the last one is
    // gone.
    if (_particles.empty()) _state = State::Stopped;
    ForEachChild(withChildren, [clear](ParticleSystem& child) { child.Stop(true, clear); });
}

void ParticleSystem::Pause(bool withChildren) {
    if (_state == State::Playing) _state = State::Paused;
    ForEachChild(withChildren, [](ParticleSystem& child) { child.Pause(true); });
}

void ParticleSystem::Clear(bool withChildren) {
    _particles.clear();
    ForEachChild(withChildren, [](ParticleSystem& child) { child.Clear(true); });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    if (restart || _state == State::Stopped) {
        Restart();
        _emitting = true;
    }
    // Update returns at once unless the state is Playing. Ending in Paused rather than Stopped
    // lets a later Play carry on from here without a Restart.
    _state = State::Playing;
    const float total = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
    Update(total);
    _state = State::Paused;
    ForEachChild(withChildren, [seconds, restart](ParticleSystem& child) { child.Simulate(seconds, true, restart); });
}

void ParticleSystem::Update(float deltaTime) {
    // The negated comparison turns NaN away as well as zero and negative times.
    if (_state != State::Playing || !(deltaTime > 0.0f)) return;
    float left = deltaTime;
    // A frame of 0.05 s becomes one step of 0.033 and a last one of about 0.017. The cap is
    // reached after 600 / 30 = 20 s.
    for (int i = 0; i < MaximumSteps && left > SimulationStep; ++i) {
        Step(SimulationStep);
        left -= SimulationStep;
    }
    Step(left);
    if (!_emitting && _particles.empty()) _state = State::Stopped;
}

void ParticleSystem::Step(float dt) {
    // Age and move what is alive; the dead go.
    for (auto& particle : _particles) {
        particle.Age += dt;
        particle.VelocityY += _settings.GravityY * dt;
        particle.X += particle.VelocityX * dt;
        particle.Y += particle.VelocityY * dt;
        // With alpha going from 1 to 0, an age of 0.25 in a lifetime of 1 gives 0.75. A lifetime
        // of 0 counts as complete, which avoids dividing by zero.
        const float life = particle.Lifetime > 0.0f ? std::min(particle.Age / particle.Lifetime, 1.0f) : 1.0f;
        particle.Color[3] = _settings.StartColor[3] + (_settings.EndAlpha - _settings.StartColor[3]) * life;
    }
    // Removal comes before emission, so the places freed here count as room in Emit.
    std::erase_if(_particles, [](const Particle& p) { return p.Age >= p.Lifetime; });

    if (!_emitting) return;
    const float before = _time;
    float after = _time + dt;
    int count = 0;
    if (_emissionEnabled) {
        // At 10 particles per second a step of 1/30 s adds 0.333: two steps emit nothing, the
        // third emits one.
        _rateCarry += static_cast<double>(std::max(_settings.RateOverTime, 0.0f)) * dt;
        // The steps of a frame add up to the frame only within rounding.
        const double whole = std::floor(_rateCarry + 1e-6);
        count += static_cast<int>(whole);
        // The tolerance can count 0.9999999 as 1, which would leave the carry just below zero.
        _rateCarry = std::max(0.0, _rateCarry - whole);
        // The start of the interval is included and its end is not, so a burst on the border of
        // two steps fires once, and one at time 0 fires in the first step.
        for (const auto& burst : _settings.Bursts)
            if (burst.Time >= before && burst.Time < after) count += std::max(burst.Count, 0);
    }
    if (after >= _settings.Duration) {
        if (_settings.Looping) {
            // The remainder belongs to the next cycle: with Duration 1, a step of 0.033 from 0.98
            // ends near 0.013. Bursts before that point fire now, because the next step starts
            // after them.
            after -= _settings.Duration;
            if (_emissionEnabled)
                for (const auto& burst : _settings.Bursts)
                    if (burst.Time < after) count += std::max(burst.Count, 0);
        } else {
            after = _settings.Duration;
            _emitting = false;
        }
    }
    _time = after;
    Emit(count);
}

// Particles beyond the room are dropped, not postponed. New ones start at the origin with age 0
// and first move in the next step.
void ParticleSystem::Emit(int count) {
    const auto room = static_cast<int>(_settings.MaxParticles) - static_cast<int>(_particles.size());
    count = std::min(count, room);
    for (int i = 0; i < count; ++i) {
        Particle particle;
        // A direction of 90 with a spread of 40 and a random value of 0.25 gives 90 - 0.25 * 40 =
        // 80 degrees.
        const float degrees =
            _settings.DirectionDegrees + (_random.Value() - 0.5f) * std::clamp(_settings.SpreadDegrees, 0.0f, 360.0f);
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        particle.VelocityX = std::cos(radians) * _settings.StartSpeed;
        particle.VelocityY = std::sin(radians) * _settings.StartSpeed;
        particle.Lifetime = std::max(_settings.StartLifetime, 0.0f);
        particle.Size = _settings.StartSize;
        std::copy(std::begin(_settings.StartColor), std::end(_settings.StartColor), particle.Color);
        _particles.push_back(particle);
    }
}

}  // namespace tindrel::ui
