#pragma once

#include "platform/engine/ITime.h"

namespace tindrel::engine {

// The clock the Application advances once per frame.
class EngineTime final : public ITime {
public:
    static constexpr float FixedStep = 0.02f;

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
