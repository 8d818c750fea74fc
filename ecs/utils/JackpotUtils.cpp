/*
 * Splits a jackpot pool change into equal display steps, clamping at both ends of the 64-bit range
 * instead of overflowing.
 */
#include "ecs/utils/JackpotUtils.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/core/Log.h"

namespace tindrel {

namespace {

// On overflow the operands' order gives the sign of the true result, and so the end to return.
int64_t SaturatingDifference(int64_t minuend, int64_t subtrahend) {
    int64_t difference = 0;
    if (!__builtin_sub_overflow(minuend, subtrahend, &difference)) return difference;
    return minuend < subtrahend ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

}  // namespace

int64_t JackpotUtils::ToInt64(float value) {
    constexpr float kLimit = 9223372036854775808.0f;  // 2^63
    if (std::isnan(value)) return 0;
    // The float 2^63 is one past the largest int64_t, so equality must clamp too; -2^63 fits, so
    // the check below is strict.
    if (value >= kLimit) return std::numeric_limits<int64_t>::max();
    if (value < -kLimit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

int64_t JackpotUtils::GetPoolIntervalAmount(int64_t lastPool, int64_t newPool, const IJackpotDatabase& jackpotDatabase) {
    const JackpotVo& settings = jackpotDatabase.GetJackpotVo();
    const int64_t difference = SaturatingDifference(newPool, lastPool);
    const float steps = static_cast<float>(settings.RequestRetryTime) / settings.PoolUpdateFrequency;
    // Written as a negation so that NaN fails as well; a zero frequency gives infinity or NaN and
    // also ends here.
    if (!(steps > 0.0f) || !std::isfinite(steps)) {
        core::Log::Warning("JackpotUtils", "RequestRetryTime " + std::to_string(settings.RequestRetryTime) +
                                               " and PoolUpdateFrequency " +
                                               std::to_string(settings.PoolUpdateFrequency) +
                                               " give no steps; the pool is shown in one step.");
        return difference;
    }
    // With a retry time of 60 and a frequency of 2 there are 30 steps, so a difference of 100
    // gives ceil(3.33) = 4.
    return ToInt64(std::ceil(static_cast<float>(difference) / steps));
}

}  // namespace tindrel
