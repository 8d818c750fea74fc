/*
 * Checks two text helpers of the HUD by direct calls, without a stage: the boost clock and the
 * leaderboard rank.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ui/gameplay/hud/LeaderboardButtons.h"
#include "ui/gameplay/hud/SpeedButtonGameHudController.h"
#include "webapi/records/LeaderboardPlace.h"

namespace tindrel {
namespace {

TEST(HudTexts, TheSpeedClockShowsMinutesAndTwoDigitSecondsOrTheCaption) {
    struct Case {
        float Seconds;
        std::string Text;
    };
    // Fractions are cut, not rounded: 125.7 s is 2:05. Half a second still shows a clock, 0:00,
    // while zero and less give the caption. Minutes do not turn into hours, so 3600 s is 60:00.
    const Case cases[] = {{125.7f, "2:05"}, {59.9f, "0:59"}, {0.0f, "Boost"}, {-3.0f, "Boost"},
                          {3600.0f, "60:00"}, {0.5f, "0:00"}};
    for (const Case& c : cases) {
        EXPECT_EQ(SpeedButtonGameHudController::ClockText(c.Seconds, "Boost"), c.Text) << c.Seconds;
    }
}

TEST(HudTexts, ARankIsGroupedBySpacesAndANegativeOrMissingPlaceIsADash) {
    auto place = [](int value) {
        LeaderboardPlace p;
        p.Place = value;
        return std::optional<LeaderboardPlace>(p);
    };
    EXPECT_EQ(RankText(place(1234567)), "1 234 567");
    EXPECT_EQ(RankText(place(12345)), "12 345");
    EXPECT_EQ(RankText(place(7)), "7");
    // Zero still counts as a place; the dash starts below it.
    EXPECT_EQ(RankText(place(0)), "0");
    EXPECT_EQ(RankText(place(-1)), "-");
    EXPECT_EQ(RankText(std::nullopt), "-");
}

}  // namespace
}  // namespace tindrel
