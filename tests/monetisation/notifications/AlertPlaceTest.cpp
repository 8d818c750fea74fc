/*
 * Checks how a notification's place is turned into an analytics event, and how places compare and
 * hash. One piece gives a plain text, two give a map from the first to the second, and more throw.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>

#include "monetisation/notifications/AlertPlace.h"
#include "platform/core/Exceptions.h"

namespace tindrel {
namespace {

using Event = std::variant<std::string, std::map<std::string, std::string>>;

TEST(AlertPlace, TheAnalyticsFormSplitsThePlaceIntoAtMostTwoPieces) {
    struct Case {
        std::string Place;
        Event Expected;
    };
    // Empty pieces do not count, so ".offer..spring." still gives offer and spring. "offer." has
    // one piece and is kept as it stands, with its dot.
    const Case cases[] = {
        {"dailyquests", std::string("dailyquests")},
        {"offer.spring", std::map<std::string, std::string>{{"offer", "spring"}}},
        {".offer..spring.", std::map<std::string, std::string>{{"offer", "spring"}}},
        {"offer.", std::string("offer.")},
        {"", std::string("")},
    };
    for (const Case& c : cases) EXPECT_EQ(AlertPlace{c.Place}.GetEvent(), c.Expected) << c.Place;
    try {
        AlertPlace{"a.b.c"}.GetEvent();
        // Reached only if nothing was thrown, so a missing exception fails the test.
        FAIL() << "three pieces";
    } catch (const core::Exception& error) {
        EXPECT_STREQ(error.what(), "[NotificationPlace] Event keys more 2! Event: a.b.c");
    }
}

TEST(AlertPlace, PlacesAreEqualByTheirTextAndAnEmptyOneHashesToZero) {
    EXPECT_EQ(AlertPlace{"freespins"}, AlertPlace::FreeSpins);
    EXPECT_FALSE(AlertPlace::DailyQuests == AlertPlace::OfflineEarning);
    EXPECT_EQ(AlertPlace{"tournamentclosing"}.Hash(), AlertPlace::TournamentClosing.Hash());
    EXPECT_EQ(AlertPlace{}.Hash(), 0u);
}

}  // namespace
}  // namespace tindrel
