#pragma once

#include <cstdint>

namespace tindrel {

// LastWinTimeS is in server seconds.
struct SignalJackpotPool {
    int64_t Pool = 0;
    int64_t LastWinTimeS = 0;

    SignalJackpotPool() = default;
    SignalJackpotPool(int64_t pool, int64_t lastWinTimeS) : Pool(pool), LastWinTimeS(lastWinTimeS) {}
};

}  // namespace tindrel
