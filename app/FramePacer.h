#pragma once

#include <chrono>

namespace tindrel::app {

// Gives each frame its length, waiting as long as the frame rate asks.
class IFramePacer {
public:
    virtual ~IFramePacer() = default;
    // Waits for the next frame and returns the seconds since the previous one.
    virtual float NextFrame() = 0;
};

// Frames at a steady rate on the wall clock: outside work (web replies) takes
// real time, so a headless run paces itself as a windowed one would.
class RealTimePacer final : public IFramePacer {
public:
    explicit RealTimePacer(int framesPerSecond = 60);
    float NextFrame() override;

private:
    std::chrono::steady_clock::duration _period;
    std::chrono::steady_clock::time_point _last;
    std::chrono::steady_clock::time_point _next;
};

}  // namespace tindrel::app
