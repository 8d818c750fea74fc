#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/SeededRandom.h"

namespace tindrel::ui {

struct ParticleBurst {
    float Time = 0.0f;  // seconds into the cycle
    int Count = 0;
};

// What a particle effect emits, as a screen asset describes it. Positions are in
// the effect's own space (its origin at the emitter), y up, in canvas units.
struct ParticleSettings {
    float Duration = 1.0f;  // one emission cycle, seconds
    bool Looping = true;
    float StartLifetime = 1.0f;
    float StartSpeed = 100.0f;
    float StartSize = 10.0f;
    float StartColor[4] = {1.0f, 1.0f, 1.0f, 1.0f};  // red, green, blue, alpha in 0..1
    float EndAlpha = 0.0f;                           // alpha at the end of a particle's life
    float RateOverTime = 10.0f;                      // particles per second
    std::vector<ParticleBurst> Bursts;
    int MaxParticles = 100;
    float GravityY = 0.0f;          // units per second squared, added to the y velocity
    float DirectionDegrees = 90.0f;  // the middle of the emission cone (90: up)
    float SpreadDegrees = 360.0f;    // the width of the cone
    uint32_t Seed = 1;               // the same seed draws the same effect
};

struct Particle {
    float X = 0.0f, Y = 0.0f;
    float VelocityX = 0.0f, VelocityY = 0.0f;
    float Age = 0.0f, Lifetime = 1.0f;
    float Size = 0.0f;
    float Color[4] = {1.0f, 1.0f, 1.0f, 1.0f};
};

// A particle effect as state: the particles alive now, for the renderer to draw,
// and the play state the effect's users drive.
//
// - Play starts a stopped effect from time 0 and resumes a paused one.
// - Stop ends emission; the particles alive play out, then the effect is stopped.
//   With `clear` they go at once.
// - Pause freezes everything until Play.
// - Simulate(t, restart) fast-forwards by t seconds (from time 0 with `restart`)
//   and leaves the effect paused; Simulate(0, true, true) then Play replays it
//   from its start.
// - Emission can be switched off while playing (the alive particles play out).
// Each of these reaches the children too, unless told otherwise. Update moves
// only this effect: children are updated on their own.
class ParticleSystem {
public:
    enum class State { Stopped, Playing, Paused };

    explicit ParticleSystem(ParticleSettings settings);

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, bool clear = false);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    void SetEmissionEnabled(bool enabled) { _emissionEnabled = enabled; }
    bool EmissionEnabled() const { return _emissionEnabled; }

    void Update(float deltaTime);

    State GetState() const { return _state; }
    bool IsPlaying() const { return _state == State::Playing; }
    bool IsPaused() const { return _state == State::Paused; }
    bool IsStopped() const { return _state == State::Stopped; }
    bool IsEmitting() const;
    // Seconds into the current emission cycle.
    float Time() const { return _time; }
    std::span<const Particle> Particles() const { return _particles; }
    const ParticleSettings& Settings() const { return _settings; }

    void AddChild(std::shared_ptr<ParticleSystem> child);
    std::span<const std::shared_ptr<ParticleSystem>> Children() const { return _children; }

private:
    void Restart();
    void Step(float deltaTime);
    void Emit(int count);
    template <class Action>
    void ForEachChild(bool withChildren, Action action);

    ParticleSettings _settings;
    core::SeededRandom _random;
    std::vector<Particle> _particles;
    std::vector<std::shared_ptr<ParticleSystem>> _children;
    State _state = State::Stopped;
    bool _emitting = false;
    bool _emissionEnabled = true;
    float _time = 0.0f;
    double _rateCarry = 0.0;
};

}  // namespace tindrel::ui
