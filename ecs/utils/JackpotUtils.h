#pragma once

#include <cstdint>

#include "foundation/content/cards/IJackpotDatabase.h"

namespace tindrel {

class JackpotUtils {
public:
    // How much the shown pool grows per update interval so that it climbs from
    // lastPool to newPool within one request period: the ceiling of
    // (newPool - lastPool) / (RequestRetryTime / PoolUpdateFrequency), in single
    // precision. Settings that give no positive, finite number of steps make the
    // whole difference one step (the pool shows in full at the next update).
    static int64_t GetPoolIntervalAmount(int64_t lastPool, int64_t newPool, const IJackpotDatabase& jackpotDatabase);

    // A single-precision pool amount as a 64-bit one, truncated toward zero; values
    // beyond the range give its ends and NaN gives 0.
    static int64_t ToInt64(float value);
};

}  // namespace tindrel
