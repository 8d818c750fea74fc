#pragma once

#include "platform/engine/ITime.h"

namespace tindrel::engine {

// The clock the Application advances once per frame.
//
// Game time advances by at most MaximumDeltaTime of real time per frame: a
// frame after the device slept or stalled moves the game on by a third of a
// second, not by the whole gap (time away is the offline-earnings rules' job).
// Real time is not capped: real-time timers and time-outs keep to the clock.
class EngineTime final : public ITime {
public:
    static constexpr float FixedStep = 0.02f;
    static constexpr float MaximumDeltaTime = 1.0f / 3.0f;
    // Enough steps for a whole capped frame at normal speed (0.333 s / 0.02 s,
    // rounded up), so only a time scale above 1 ever leaves game time unstepped.
    static constexpr int MaximumFixedStepsPerFrame = 17;
    static_assert(MaximumFixedStepsPerFrame * FixedStep >= MaximumDeltaTime &&
                  (MaximumFixedStepsPerFrame - 1) * FixedStep < MaximumDeltaTime);

    float DeltaTime() const override { return _deltaTime; }
    float UnscaledDeltaTime() const override { return _unscaledDeltaTime; }
    double Time() const override { return _time; }
    double UnscaledTime() const override { return _unscaledTime; }
    float TimeScale() const override { return _timeScale; }
    void SetTimeScale(float scale) override;
    float FixedDeltaTime() const override { return FixedStep; }
    int64_t FrameCount() const override { return _frameCount; }

    // Starts a frame of `unscaledDelta` real seconds (already made non-negative).
    void BeginFrame(float unscaledDelta);

private:
    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    double _time = 0.0;
    double _unscaledTime = 0.0;
    float _timeScale = 1.0f;
    int64_t _frameCount = 0;
};

}  // namespace tindrel::engine
