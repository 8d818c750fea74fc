/*
 * Builds economy tables from short inline JSON texts and checks what their look-ups return and how
 * they fail. Where a fixture repeats a key, the first row in file order is the expected answer. A
 * failed look-up of a single row throws a message that names the table and the key, except in
 * HangarsSettings, which logs an error and falls back to its last row. Each test builds its own
 * tables, so nothing carries over between them.
 */
#include <gtest/gtest.h>

#include "foundation/content/economy/AuraDatabase.h"
#include "foundation/content/economy/BoxesChances.h"
#include "foundation/content/economy/BoxesSettings.h"
#include "foundation/content/economy/GameContentDatabase.h"
#include "foundation/content/economy/HangarsSettings.h"
#include "foundation/content/economy/ItemsDatabase.h"
#include "foundation/content/economy/LevelLocationSettingsDatabase.h"
#include "foundation/content/economy/LevelLocationsDatabase.h"
#include "foundation/content/economy/SpriteUnitsDatabase.h"
#include "platform/core/Log.h"
#include "platform/json/JsonRecord.h"
#include "tests/foundation/content/TableTesting.h"

namespace tindrel {
namespace {

using testing::ExpectFailure;
using testing::TableFrom;

TEST(ItemsDatabaseTest, LookUpsTakeTheFirstRowAndShareIt) {
    // The rows are not sorted by level and repeat id 101 and level 2, so a look-up that took the
    // last match or trusted the order would give a different row.
    auto items = TableFrom<ItemsDatabase>(R"({"_array":[
        {"Name":"Kitten","Id":101,"Level":1},{"Name":"Tabby","Id":102,"Level":3},
        {"Name":"Copy","Id":101,"Level":2},{"Name":"Lynx","Id":104,"Level":2}]})");
    EXPECT_EQ(items->Get(101)->Name, "Kitten");
    EXPECT_EQ(items->Get(101), items->GetItems()[0]);  // the same row object every time
    EXPECT_EQ(items->GetByName("Lynx")->Id, 104);
    EXPECT_EQ(items->GetByLevel(2)->Name, "Copy");
    EXPECT_EQ(items->GetMaxLevel(), 3);
    // The bound is inclusive and file order is kept: 1 matches all four rows, while 2 drops only
    // Kitten and leaves Tabby, level 3, in front. A bound above the top level gives an empty list
    // instead of an exception.
    EXPECT_EQ(items->GetByLowerLevel(1).size(), 4u);
    auto upper = items->GetByLowerLevel(2);
    ASSERT_EQ(upper.size(), 3u);
    EXPECT_EQ(upper[0]->Name, "Tabby");
    EXPECT_TRUE(items->GetByLowerLevel(4).empty());
    ExpectFailure([&] { items->Get(7); }, "[ItemsDatabase] Model not found id: 7");
    // Names are compared with their case, so kitten misses Kitten.
    ExpectFailure([&] { items->GetByName("kitten"); }, "[ItemsDatabase] Model not found name: kitten");
    ExpectFailure([&] { items->GetByLevel(9); }, "[ItemsDatabase] Model not found level: 9");
    // A table without rows has no maximum to report, and the call throws instead of returning 0.
    EXPECT_THROW(ItemsDatabase{}.GetMaxLevel(), std::exception);
}

TEST(ItemsDatabaseTest, RowsWriteBackAsTheirJsonArray) {
    auto items = TableFrom<ItemsDatabase>(R"({"_array":[{"Name":"Kitten","Id":101,"Level":1}]})");
    const json::Json written = json::ToJson(*items);
    EXPECT_EQ(written["_array"][0]["Name"], "Kitten");
    EXPECT_EQ(written["_array"][0]["Id"], 101);
}

TEST(HangarsSettingsTest, LevelBeyondTheTableLogsAndGivesTheLastRow) {
    auto hangars = TableFrom<HangarsSettings>(
        R"({"Level":[{"Level":1,"MinimalAmount":4},{"Level":2,"MinimalAmount":6},{"Level":3,"MinimalAmount":99}]})");
    // The capture has to exist before the look-ups it observes; the hit for level 2 must leave it
    // empty.
    core::LogCapture log;
    EXPECT_EQ(hangars->Get(2).MinimalAmount, 6);
    EXPECT_TRUE(log.Lines().empty());
    // Comparing addresses proves that the fallback is the table's own last row and not an equal
    // copy.
    EXPECT_EQ(&hangars->Get(9), &hangars->Level.back());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], "[HangarsSettings] There is no such level: 9. Returning last!");
    EXPECT_EQ(log.Count(core::LogLevel::Error), 1u);
    // With no rows there is no last one to fall back to, so even this lenient look-up throws.
    EXPECT_THROW(HangarsSettings{}.Get(1), std::exception);
}

TEST(BoardTablesTest, BoxesSpritesAurasAndLocations) {
    auto boxes = TableFrom<BoxesSettings>(R"({"Boxes":[{"MaxLevelUnit":3,"DropBox":1}]})");
    EXPECT_EQ(boxes->GetBox(3).DropBox, 1);
    ExpectFailure([&] { boxes->GetBox(4); }, "[BoxesSettings] Model not found level: 4");

    auto chances = TableFrom<BoxesChances>(R"({"Boxes":[{"Type":2,"LowBoxLevel":3}]})");
    // The row stores its type as the number 2, which is looked up as BoxType::Gold, while the
    // failure text spells the missing type by name.
    EXPECT_EQ(chances->GetBoxChance(BoxType::Gold).LowBoxLevel, 3);
    ExpectFailure([&] { chances->GetBoxChance(BoxType::Store); }, "[BoxesChances] Model not found type: Store");

    auto sprites = TableFrom<SpriteUnitsDatabase>(R"({"Sprites":[{"Level":2,"Sprite":"cat","SpriteTop":"cat_top"}]})");
    EXPECT_EQ(sprites->Get(2).Name, "cat");
    EXPECT_EQ(sprites->GetTopSprite(2).Name, "cat_top");
    // The unary plus turns each captureless lambda into a plain function pointer. Without it the
    // three would have three different types and the braced list could not be deduced. All three
    // look-ups must fail with the same text.
    for (auto call : {+[](SpriteUnitsDatabase& t) { t.Get(5); }, +[](SpriteUnitsDatabase& t) { t.GetTopSprite(5); },
                      +[](SpriteUnitsDatabase& t) { t.GetModel(5); }}) {
        ExpectFailure([&] { call(*sprites); }, "[SpriteUnitsDatabase] There is no Sprite with level: 5");
    }

    auto auras = TableFrom<AuraDatabase>(R"({"_array":[{"Type":1,"Max":2},{"Type":1,"Max":7}]})");
    // The setter changes the stored row in place, and only the first one of the type: Max goes
    // from 2 to 12 while the second Income row keeps its 7.
    auras->SetMaxAmount(AuraType::Income, 12);
    EXPECT_EQ(auras->Get(AuraType::Income).Max, 12.0f);
    EXPECT_EQ(auras->Auras()[1].Max, 7.0f);
    ExpectFailure([&] { auras->Get(AuraType::SpeedBoost); }, "[AuraDatabase] Can't find aura with type: SpeedBoost");
    ExpectFailure([&] { auras->SetMaxAmount(AuraType::SpeedBoost, 1); },
                  "[AuraDatabase] Can't find aura with type: SpeedBoost");

    auto locations = TableFrom<LevelLocationsDatabase>(R"({"_locations":[{"Id":1,"Name":"a"},{"Id":3,"Name":"c"}]})");
    // Ids may have gaps: 3 is found although it is the second row, and 2 fails instead of giving a
    // neighbour.
    EXPECT_EQ(locations->GetLocationById(3).Name, "c");
    EXPECT_EQ(locations->GetLastLocation().Id, 3);
    ExpectFailure([&] { locations->GetLocationById(2); }, "[LevelLocationsDatabase] Can't find location with id: 2");

    auto settings = TableFrom<LevelLocationSettingsDatabase>(
        R"({"_animationSettingVo":{"LaneSpacing":0.25},"_settings":[{"LocationId":1},{"LocationId":2}]})");
    EXPECT_EQ(settings->GetLocationCount(), 2);
    EXPECT_EQ(settings->GetLocationOpenAnimationSetting().LaneSpacing, 0.25f);
    ExpectFailure([&] { settings->GetLocationSettingById(5); },
                  "[LevelLocationSettingsDatabase] Location setting with id: 5 not found");
}

TEST(GameContentDatabaseTest, LevelListsFailWhenEmptyWhileTheChecksSayFalse) {
    // Unit levels here are 2, 2, 4 and profile levels 1, 3, 3. Level 3 is therefore missing as a
    // unit level but present as a profile level, and 2 the other way round, so a look-up reading
    // the wrong column would be noticed.
    auto content = TableFrom<GameContentDatabase>(R"({"_contents":[
        {"Key":14,"UnitLevel":2,"ProfileLevel":1},{"Key":13,"UnitLevel":2,"ProfileLevel":3},{"Key":3,"UnitLevel":4,"ProfileLevel":3}]})");
    EXPECT_EQ(content->Contents().size(), 3u);
    EXPECT_TRUE(content->HasWithUnitLevel(2));
    EXPECT_FALSE(content->HasWithUnitLevel(3));
    EXPECT_TRUE(content->HasWithProfileLevel(3));
    // Two rows share unit level 2; the single look-up gives the first, with key 14, and the list
    // below gives both.
    EXPECT_EQ(content->GetGameContentByUnitLevel(2).Key, GameContentType::SpeedBoost);
    EXPECT_EQ(content->GetGameContentsByUnitLevel(2).size(), 2u);
    EXPECT_EQ(content->GetGameContentsByProfileLevel(3).back().Key, GameContentType::Spin);
    EXPECT_EQ(content->GetContentKeyByUnitLevel(4), GameContentType::Spin);
    EXPECT_TRUE(content->Contains(GameContentType::Shop));
    EXPECT_FALSE(content->Contains(GameContentType::Map));
    EXPECT_EQ(content->GetContentUnitLevel(GameContentType::Shop), 2);
    EXPECT_EQ(content->GetContentProfileLevel(GameContentType::Shop), 3);

    // The three unit level look-ups share one failure text. The list version throws as well, so
    // callers can't expect an empty list and need HasWithUnitLevel to ask first.
    const std::string levelMiss = "[GameContentDatabase] Model not found level: 3";
    ExpectFailure([&] { content->GetGameContentsByUnitLevel(3); }, levelMiss);
    ExpectFailure([&] { content->GetGameContentByUnitLevel(3); }, levelMiss);
    ExpectFailure([&] { content->GetContentKeyByUnitLevel(3); }, levelMiss);
    ExpectFailure([&] { content->GetGameContentsByProfileLevel(2); }, "[GameContentDatabase] Model not found level: 2");
    // The wording depends on the method: fetching a whole row reports a type, while fetching one
    // of its levels reports a key.
    ExpectFailure([&] { content->GetGameContent(GameContentType::Map); }, "[GameContentDatabase] Model not found type: Map");
    ExpectFailure([&] { content->GetContentUnitLevel(GameContentType::Map); }, "[GameContentDatabase] Model not found key: Map");
    ExpectFailure([&] { content->GetContentProfileLevel(GameContentType::Coach); },
                  "[GameContentDatabase] Model not found key: Coach");
}

}  // namespace
}  // namespace tindrel
