#pragma once

#include <cstdint>

namespace tindrel::engine {

// The frame loop's clock. Values are those of the current frame, set when the
// frame begins; nothing here reads a real clock.
class ITime {
public:
    virtual ~ITime() = default;

    // Duration of this frame on game time (scaled, from a real duration capped
    // at a third of a second) and on real time (never capped).
    virtual float DeltaTime() const = 0;
    virtual float UnscaledDeltaTime() const = 0;
    // Seconds since the first frame, up to and including this one.
    virtual double Time() const = 0;
    virtual double UnscaledTime() const = 0;
    // Game time runs this many times as fast as real time; 0 stops it.
    virtual float TimeScale() const = 0;
    // Takes effect from the next frame. Negative or not-a-number values are refused.
    virtual void SetTimeScale(float scale) = 0;
    // Game-time length of one fixed step.
    virtual float FixedDeltaTime() const = 0;
    // Frames begun so far; 1 during the first frame.
    virtual int64_t FrameCount() const = 0;
};

}  // namespace tindrel::engine
