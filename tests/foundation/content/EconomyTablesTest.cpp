/*
 * Feeds small JSON tables through TableFrom and checks how the level, experience, income and shop
 * look-ups choose a row. Expected results depend on row order, since thresholds fall back to the
 * first row, duplicates give way to the earlier one and place counts add up along the list. Misses
 * go through ExpectFailure with the exact table name and key, while look-ups without a message of
 * their own are checked by exception type.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "foundation/content/economy/IncomeSettings.h"
#include "foundation/content/economy/LevelsDatabase.h"
#include "foundation/content/economy/ShopDatabase.h"
#include "foundation/content/economy/UnitExperienceDatabase.h"
#include "platform/core/Exceptions.h"
#include "tests/foundation/content/TableTesting.h"

namespace tindrel {
namespace {

using testing::ExpectFailure;
using testing::TableFrom;

// Thresholds 0, 100 and 250 leave gaps, so values on both sides of an edge can be tried.
constexpr const char* kLevels = R"({"_levelsModel":[
    {"Experience":0,"Level":1,"Reward":"10"},
    {"Experience":100,"Level":2,"Reward":"20"},
    {"Experience":250,"Level":3,"Reward":"30"}]})";

TEST(LevelsDatabaseTest, LevelIsTheHighestThresholdReachedAndFallsBackToTheFirstRow) {
    auto levels = TableFrom<LevelsDatabase>(kLevels);
    const struct {
        int64_t experience;
        int32_t level;
    } cases[] = {{99, 1}, {100, 2}, {249, 2}, {250, 3}, {10000, 3}, {-5, 1}, {INT64_MIN, 1}};
    // 249 has passed 100 but not 250, so it gives level 2; negative values reach no threshold and
    // still get level 1.
    for (const auto& c : cases) {
        EXPECT_EQ(levels->GetLevel(c.experience).Level, c.level) << c.experience;
    }
}

TEST(LevelsDatabaseTest, FirstRowIsTheFallBackEvenWhenItsThresholdIsAboveZero) {
    auto levels = TableFrom<LevelsDatabase>(R"({"_levelsModel":[{"Experience":10,"Level":1},{"Experience":20,"Level":2}]})");
    // Comparing addresses proves that the very row of the table is returned, not an equal copy.
    EXPECT_EQ(&levels->GetLevel(0), &levels->Levels().front());
}

TEST(LevelsDatabaseTest, NextLevelStopsAtTheLastRowsLevel) {
    auto levels = TableFrom<LevelsDatabase>(kLevels);
    EXPECT_EQ(levels->GetNextLevel(1).Level, 2);
    EXPECT_EQ(levels->GetNextLevel(3).Level, 3);
    // The largest int32 has no successor, so the cap must hold without level + 1 wrapping around.
    EXPECT_EQ(levels->GetNextLevel(INT32_MAX).Level, 3);
}

TEST(LevelsDatabaseTest, MissesAndEmptyTable) {
    auto levels = TableFrom<LevelsDatabase>(R"({"_levelsModel":[{"Level":2},{"Level":3}]})");
    // The table starts at level 2, so the level after 0, which is 1, has no row.
    ExpectFailure([&] { levels->GetNextLevel(0); }, "[LevelsDatabase] Model not found level: 1");
    EXPECT_THROW(levels->GetLevelModel(1), core::NoMatchingElementException);
    EXPECT_EQ(levels->GetLevelModel(3).Level, 3);

    // Reading refuses an empty table; a new one is empty.
    const LevelsDatabase empty;
    EXPECT_THROW(empty.GetLevel(0), core::InvalidOperationException);
    EXPECT_THROW(empty.GetMaximumLevel(), core::InvalidOperationException);
}

TEST(UnitExperienceDatabaseTest, FirstRowOfTheLevelOrTheMissMessage) {
    auto table = TableFrom<UnitExperienceDatabase>(
        R"({"_unitExperiences":[{"Level":1,"Experience":5},{"Level":2,"Experience":12},{"Level":1,"Experience":99}]})");
    // Level 1 occurs twice, with 5 and 99; the earlier row wins.
    EXPECT_EQ(table->GetExperience(1), 5);
    EXPECT_EQ(table->GetExperience(2), 12);
    ExpectFailure([&] { table->GetExperience(3); }, "[UnitExperienceDatabase] Model not found level: 3");
}

TEST(IncomeSettingsTest, PlacesAddUpToTheLevelsOwnRow) {
    auto income = TableFrom<IncomeSettings>(R"({"_maxPlaces":8,"_lapDistance":1200,"_levels":[
        {"Level":1,"Place":3},{"Level":2,"Place":1},{"Level":3,"Place":2}]})");
    const IIncomeSettings& settings = *income;
    EXPECT_EQ(settings.MaxPlaces(), 8);
    EXPECT_EQ(settings.LapDistance(), 1200);
    // Places accumulate in row order: 3, then 3 + 1 = 4, then 4 + 2 = 6. GetPlaceByLevel below
    // reads a single row instead, giving 1 for level 2.
    EXPECT_EQ(settings.GetPlaces(1), 3);
    EXPECT_EQ(settings.GetPlaces(2), 4);
    EXPECT_EQ(settings.GetPlaces(3), 6);
    ExpectFailure([&] { settings.GetPlaces(4); }, "[IncomeSettings] Model not found level: 4");
    EXPECT_EQ(settings.GetPlaceByLevel(2), 1);
    EXPECT_THROW(settings.GetPlaceByLevel(4), core::NoMatchingElementException);
}

TEST(ShopDatabaseTest, RowsAndFastBuyUnit) {
    auto shop = TableFrom<ShopDatabase>(R"({"_shopItems":[
        {"Name":"Kitten","ItemStatuses":[{"Name":"Kitten","Type":1},{"Name":"Tabby","Type":6},{"Name":"Lynx","Type":6}]},
        {"Name":"Tabby","ItemStatuses":[{"Name":"Kitten","Type":1}]},
        {"Name":"Kitten","ItemStatuses":[]}]})");
    // Three statuses identify the first Kitten row, as the later one has none.
    EXPECT_EQ(shop->GetItems("Kitten").ItemStatuses.size(), 3u);
    // Tabby is the first status with type 6; Lynx shares the type but comes later.
    EXPECT_EQ(shop->GetFastBuyItemName("Kitten"), "Tabby");
    // The Tabby row exists but has no status of type 6, so the message differs from that of an
    // unknown name.
    ExpectFailure([&] { shop->GetFastBuyItemName("Tabby"); }, "[ShopDatabase] Model fastbuyitem not found");
    ExpectFailure([&] { shop->GetFastBuyItemName("Lion"); }, "[ShopDatabase] Model not found name: Lion");
    ExpectFailure([&] { shop->GetItems("kitten"); }, "[ShopDatabase] Model not found name: kitten");
}

}  // namespace
}  // namespace tindrel
