/*
 * Turns the system clock's time since the Unix epoch into 100 ns ticks, rounded down, and adds
 * UnixEpochTicks.
 */
#include "platform/core/SystemClock.h"

#include <chrono>

namespace tindrel::core {

DateTime SystemClock::UtcNow() const {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    const auto sinceEpoch = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime(UnixEpochTicks + sinceEpoch.count());
}

}  // namespace tindrel::core
