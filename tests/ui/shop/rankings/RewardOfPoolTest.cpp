#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "ui/shop/rankings/ValtorLeaderboardController.h"

namespace tindrel::testing {
namespace {

// The share is worked out in single precision and cut toward zero; a share
// beyond what 64 bits hold is the largest amount, never an undefined cast.
TEST(RewardOfPoolTest, ASharesAmountIsCutTowardZeroAndClampedToSixtyFourBits) {
    struct Case {
        float Percent;
        int64_t Pool;
        int64_t Reward;
    };
    constexpr int64_t Max = std::numeric_limits<int64_t>::max();
    const std::vector<Case> cases{
        {2.5f, 1000, 25},
        {33.3f, 10, 3},
        {0, 1000, 0},
        {-50, 1000, -500},
        {100, Max, Max},
        {1000, Max / 2, Max},
        {std::numeric_limits<float>::quiet_NaN(), 1000, 0},
        {std::numeric_limits<float>::infinity(), 1, Max},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValtorLeaderboardController::RewardOfPool(c.Percent, c.Pool), c.Reward)
            << c.Percent << "% of " << c.Pool;
    }
}

}  // namespace
}  // namespace tindrel::testing
