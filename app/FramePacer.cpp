/*
 * Sleeps until a deadline on the steady clock, then returns the time measured since the last
 * frame, not the nominal period, so a slow frame reports its real length.
 */
#include "app/FramePacer.h"

#include <algorithm>
#include <thread>

namespace tindrel::app {

// _next is built from the other two, which must stay declared before it.
RealTimePacer::RealTimePacer(int framesPerSecond)
    : _period(std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::seconds(1)) /
              framesPerSecond),
      _last(std::chrono::steady_clock::now()),
      _next(_last + _period) {}

float RealTimePacer::NextFrame() {
    std::this_thread::sleep_until(_next);
    const auto now = std::chrono::steady_clock::now();
    // A late frame does not make the following ones hurry.
    _next = std::max(_next + _period, now);
    const float seconds = std::chrono::duration<float>(now - _last).count();
    _last = now;
    return seconds;
}

}  // namespace tindrel::app
