/*
 * Checks that tables whose look-ups depend on their rows refuse broken data while being read. The
 * first test runs a list of JSON texts through Read and compares the error, or expects none. The
 * second passes one refused download through both replacement paths, the rebinding in a child
 * container and the copy into the project's table. Both must leave the built-in table as it was
 * and log an error.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "foundation/content/cards/CardSettingsDatabase.h"
#include "foundation/content/cards/LootboxSettingsDatabase.h"
#include "foundation/content/economy/HangarsSettings.h"
#include "foundation/content/economy/IncomeSettings.h"
#include "foundation/content/economy/ItemsDatabase.h"
#include "foundation/content/economy/LevelLocationsDatabase.h"
#include "foundation/content/economy/LevelsDatabase.h"
#include "foundation/remoteconfig/ApplicationSettingsConfigs.h"
#include "foundation/remoteconfig/ConfigRebinding.h"
#include "foundation/remoteconfig/RemoteConfigsRepository.h"
#include "foundation/remoteconfig/RemoteConfigsService.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "tests/foundation/content/TableTesting.h"

// Rows that the look-ups of a table rely on are checked as the table is read, for
// the data assets and the downloaded configs alike.
namespace tindrel {
namespace {

using testing::ExpectFailure;

// Gives each table type a function with one common signature, so that cases for different types
// fit in one array as plain function pointers. The table is dropped at once, since only whether
// reading throws matters.
template <class Table>
void Read(std::string_view text) {
    testing::TableFrom<Table>(text);
}

TEST(TableChecksTest, BrokenRowsAreRefusedAtLoadNamingTableRowAndField) {
    // Levels must rise by exactly one in LevelsDatabase, so 1, 5 fails at row 1, but only have to
    // rise in the income and hangar tables, where 1, 4 passes. Row numbers count from zero and
    // name the first row that breaks a rule: 1, 5, 3 is reported at the 5. Experience may repeat
    // but not fall, so 50, 50 passes and 100, 90 does not.
    const struct {
        void (*read)(std::string_view);
        // Rewards stay text: an empty one passes, and a 23-digit number with spaces around it is
        // accepted although it exceeds 64 bits, while the inner space of "1 000" is refused. A
        // long bad value is cut to 40 characters plus dots in the message.
        const char* json;
        // Names the table, its config, the JSON list and, where one row is at fault, its index and
        // field.
        const char* message;  // empty: the table is accepted
    } cases[] = {
        // Levels: GetLevel and GetMaximumLevel take a row, GetNextLevel asks for level + 1.
        {Read<LevelsDatabase>, "{}", "[LevelsDatabase] levels_config _levelsModel: holds no rows; the look-ups need at least one"},
        {Read<LevelsDatabase>, R"({"_levelsModel":[]})",
         "[LevelsDatabase] levels_config _levelsModel: holds no rows; the look-ups need at least one"},
        {Read<LevelsDatabase>, R"({"_levelsModel":[{"Level":-1},{"Level":0}]})",
         "[LevelsDatabase] levels_config _levelsModel[0]: Level -1 is below zero"},
        {Read<LevelsDatabase>, R"({"_levelsModel":[{"Level":1},{"Level":2},{"Level":2}]})",
         "[LevelsDatabase] levels_config _levelsModel[2]: Level 2 is not one above the one before it (2)"},
        {Read<LevelsDatabase>, R"({"_levelsModel":[{"Level":1},{"Level":5},{"Level":3}]})",
         "[LevelsDatabase] levels_config _levelsModel[1]: Level 5 is not one above the one before it (1)"},
        {Read<LevelsDatabase>, R"({"_levelsModel":[{"Level":2},{"Level":1}]})",
         "[LevelsDatabase] levels_config _levelsModel[1]: Level 1 is not one above the one before it (2)"},
        {Read<LevelsDatabase>, R"({"_levelsModel":[{"Experience":0,"Level":1},{"Experience":100,"Level":2},{"Experience":90,"Level":3}]})",
         "[LevelsDatabase] levels_config _levelsModel[2]: Experience 90 is below the one before it (100)"},
        // One threshold for two levels only skips a level; a table may start at level 0.
        {Read<LevelsDatabase>, R"({"_levelsModel":[{"Experience":0,"Level":0},{"Experience":50,"Level":1},{"Experience":50,"Level":2}]})", ""},
        {Read<LevelsDatabase>, R"({"_levelsModel":[{"Experience":-10,"Level":7}]})", ""},
        // The level-up pays the reward text as coins.
        {Read<LevelsDatabase>, R"({"_levelsModel":[{"Level":1,"Reward":""},{"Level":2,"Reward":"hard:5"}]})",
         "[LevelsDatabase] levels_config _levelsModel[1]: Reward \"hard:5\" is not a whole number of zero or more"},
        {Read<LevelsDatabase>, R"({"_levelsModel":[{"Level":1,"Reward":"-3"}]})",
         "[LevelsDatabase] levels_config _levelsModel[0]: Reward \"-3\" is not a whole number of zero or more"},
        {Read<LevelsDatabase>, R"({"_levelsModel":[{"Level":1,"Reward":"1 000"}]})",
         "[LevelsDatabase] levels_config _levelsModel[0]: Reward \"1 000\" is not a whole number of zero or more"},
        {Read<LevelsDatabase>, R"({"_levelsModel":[{"Level":1,"Reward":"12345678901234567890123456789012345678901234567890x"}]})",
         "[LevelsDatabase] levels_config _levelsModel[0]: Reward \"1234567890123456789012345678901234567890...\" is not a whole number of zero or more"},
        {Read<LevelsDatabase>, R"({"_levelsModel":[{"Level":1},{"Level":2,"Reward":"0"},{"Level":3,"Reward":" 99999999999999999999999 "}]})", ""},

        // Income: GetPlaces adds the rows before the level's own and stops there.
        {Read<IncomeSettings>, R"({"_levels":[{"Level":-2,"Place":1},{"Level":1,"Place":3}]})",
         "[IncomeSettings] income_config _levels[0]: Level -2 is below zero"},
        {Read<IncomeSettings>, R"({"_levels":[{"Level":1,"Place":3},{"Level":2,"Place":1},{"Level":2,"Place":5}]})",
         "[IncomeSettings] income_config _levels[2]: Level 2 is not above the one before it (2)"},
        {Read<IncomeSettings>, R"({"_levels":[{"Level":2,"Place":1},{"Level":1,"Place":3}]})",
         "[IncomeSettings] income_config _levels[1]: Level 1 is not above the one before it (2)"},
        // No look-up takes a row of its own, and levels may skip.
        {Read<IncomeSettings>, R"({"_maxPlaces":4,"_levels":[]})", ""},
        {Read<IncomeSettings>, R"({"_levels":[{"Level":0,"Place":2},{"Level":3,"Place":1}]})", ""},

        // Hangars: a level beyond the table gets the last row.
        {Read<HangarsSettings>, "{}", "[HangarsSettings] hangars_config Level: holds no rows; the look-ups need at least one"},
        {Read<HangarsSettings>, R"({"Level":[{"Level":1,"MinimalAmount":4},{"Level":2,"MinimalAmount":6},{"Level":2,"MinimalAmount":99}]})",
         "[HangarsSettings] hangars_config Level[2]: Level 2 is not above the one before it (2)"},
        {Read<HangarsSettings>, R"({"Level":[{"Level":1},{"Level":3},{"Level":2}]})",
         "[HangarsSettings] hangars_config Level[2]: Level 2 is not above the one before it (3)"},
        {Read<HangarsSettings>, R"({"Level":[{"Level":-1}]})", "[HangarsSettings] hangars_config Level[0]: Level -1 is below zero"},
        {Read<HangarsSettings>, R"({"Level":[{"Level":1},{"Level":4}]})", ""},

        // Tables whose look-ups give the first, last or greatest row.
        {Read<ItemsDatabase>, R"({"_array":[]})", "[ItemsDatabase] items_config _array: holds no rows; the look-ups need at least one"},
        {Read<ItemsDatabase>, R"({"_array":[{"Id":1,"Level":3},{"Id":1,"Level":1}]})", ""},
        {Read<LevelLocationsDatabase>, "{}",
         "[LevelLocationsDatabase] level_locations_config _locations: holds no rows; the look-ups need at least one"},
        {Read<LootboxSettingsDatabase>, R"({"lootboxSettingsVo":[]})",
         "[LootboxSettingsDatabase] lootbox_settings_config lootboxSettingsVo: holds no rows; the look-ups need at least one"},
    };
    for (const auto& c : cases) {
        // Many cases share one loop, so the JSON text is attached to a failure to tell which of
        // them it was.
        SCOPED_TRACE(c.json);
        // Accepted cases mark the limits of the rules, so that a check made too strict fails here
        // as well.
        if (*c.message == '\0') {
            EXPECT_NO_THROW(c.read(c.json));
        } else {
            ExpectFailure([&] { c.read(c.json); }, c.message);
        }
    }
}

// The lootbox table is replaced from a download both in the game scene and, at
// loading, in the project's table; a download that breaks its rules changes neither.
TEST(TableChecksTest, RefusedDownloadedConfigLeavesTheBuiltInTable) {
    auto repository = std::make_shared<RemoteConfigsRepository>();
    // Configs are stored under the enum's number, here 12, which the log messages below show in
    // brackets. The text is valid JSON but has no rows, so it fails the table's rule and not the
    // parser.
    repository->Add(static_cast<int32_t>(EConfigType::LootboxSettings), R"({"lootboxSettingsVo":[]})");
    di::Container project;
    project.Bind<IRemoteConfigsRepository>().FromInstance(repository);
    project.Bind<IRemoteConfigsService>().To<RemoteConfigsService>();
    // Holds one valid row, whose id 4 later shows that the contents were not touched.
    auto builtIn = testing::TableFrom<LootboxSettingsDatabase>(R"({"lootboxSettingsVo":[{"Id":4,"Price":30}]})");
    // The instance is bound as its interface while builtIn keeps pointing to the same object, so
    // changes made through either would be visible to the checks.
    project.Bind<ILootboxSettingsDatabase>().FromInstance(std::static_pointer_cast<ILootboxSettingsDatabase>(builtIn));
    // The child has no binding of its own for the lootbox table, so resolving it there reaches the
    // project's instance.
    di::Container& game = project.CreateChild();

    // Must exist before both replacement attempts, as the error count below covers the two
    // together.
    core::LogCapture log;
    ConfigRebinding::RebindTable<ILootboxSettingsDatabase, LootboxSettingsDatabase>(game, EConfigType::LootboxSettings);
    // The same pointer means that the refused download put no new table in the child container.
    EXPECT_EQ(game.Resolve<ILootboxSettingsDatabase>(), builtIn);

    // Needed only as the second target of the copy; the repository holds no card config, so no
    // error about cards is expected.
    CardSettingsDatabase cards;
    // This path writes into an existing table instead of binding a new one, so the contents have
    // to be checked and not just the pointer.
    ApplicationSettingsConfigs::CopyProjectTables(*project.Resolve<IRemoteConfigsService>(), cards, *builtIn);
    // An unchecked copy would leave no rows here, and GetCheapLootbox needs one to return.
    ASSERT_EQ(builtIn->LootboxSettingsVos().size(), 1u);
    EXPECT_EQ(builtIn->GetCheapLootbox().Id, 4);

    // One error from each path; a third would mean that something other than the lootbox config
    // was refused.
    EXPECT_EQ(log.Count(core::LogLevel::Error), 2u);
    // The tag tells which path logged the line, while the rest of the text, including the reason
    // from the table's check, is the same for both.
    for (const char* tag : {"[ConfigRebinding]", "[ApplicationSettingsConfigs]"}) {
        EXPECT_TRUE(log.Contains(std::string(tag) +
                                 " Downloaded config LootboxSettings (12) is not valid, the built-in table stays: "
                                 "[LootboxSettingsDatabase] lootbox_settings_config lootboxSettingsVo: holds no rows"))
            << tag;
    }
}

}  // namespace
}  // namespace tindrel
