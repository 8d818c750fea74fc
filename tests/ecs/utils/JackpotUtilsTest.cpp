/*
 * Checks the amount by which a displayed jackpot pool moves per step on its way from the last
 * value to the next. The retry time divided by the update frequency gives the number of steps, and
 * settings that give no usable number fall back to one step and a log entry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "ecs/utils/JackpotUtils.h"
#include "platform/core/Log.h"

namespace tindrel {
namespace {

// Hands out a reference to its own member, so the database must outlive any use of the returned
// settings.
class FixedJackpotDatabase final : public IJackpotDatabase {
public:
    FixedJackpotDatabase(int32_t requestRetryTime, float poolUpdateFrequency) {
        _vo.RequestRetryTime = requestRetryTime;
        _vo.PoolUpdateFrequency = poolUpdateFrequency;
    }
    const JackpotVo& GetJackpotVo() const override { return _vo; }

private:
    JackpotVo _vo;
};

TEST(JackpotUtilsTest, StepsSoThePoolIsReachedWithinOneRequestPeriod) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    struct Case {
        int64_t last;
        int64_t next;
        int32_t retry;
        float frequency;
        int64_t step;
    };
    // In the first row 10 / 1 gives 10 steps, and 1000 / 10 is 100. One more in the pool makes
    // 100.1, rounded up to 101 so that ten steps still reach the end.
    const Case cases[] = {
        {0, 1000, 10, 1.0f, 100},
        {0, 1001, 10, 1.0f, 101},   // ceiling
        {900, 1000, 30, 2.0f, 7},   // 100 / 15 steps
        {1000, 0, 10, 1.0f, -100},  // a falling pool steps down
        {5, 5, 10, 1.0f, 0},
        {kMin, kMax, 1, 10.0f, kMax},  // saturates instead of overflowing
    };
    for (const Case& c : cases) {
        FixedJackpotDatabase database(c.retry, c.frequency);
        EXPECT_EQ(JackpotUtils::GetPoolIntervalAmount(c.last, c.next, database), c.step) << c.last << " -> " << c.next;
    }
}

TEST(JackpotUtilsTest, SettingsWithoutStepsShowThePoolInOneStep) {
    struct Case {
        int32_t retry;
        float frequency;
    };
    const Case cases[] = {{0, 1.0f}, {10, 0.0f}, {0, 0.0f}, {-10, 1.0f}, {10, std::nanf("")}};
    for (const Case& c : cases) {
        core::LogCapture logs;
        FixedJackpotDatabase database(c.retry, c.frequency);
        // The whole difference, 1000 - 200, is covered at once.
        EXPECT_EQ(JackpotUtils::GetPoolIntervalAmount(200, 1000, database), 800) << c.retry << "/" << c.frequency;
        EXPECT_TRUE(logs.Contains("[JackpotUtils]"));
    }
}

}  // namespace
}  // namespace tindrel
