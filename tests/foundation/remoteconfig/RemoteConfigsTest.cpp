/*
 * Follows downloaded settings from the server's reply into a repository of texts keyed by number,
 * and out again as parsed tables. Store writes the reply into the repository, and the service
 * parses a text each time it is asked. From there one path copies rows into tables that already
 * exist, and another rebinds tables in the game scene's container while the project's container
 * keeps its own. The service throws on bad text, but both paths catch that, log an error and leave
 * the earlier table in place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/content/cards/CardSettingsDatabase.h"
#include "foundation/content/cards/LootboxSettingsDatabase.h"
#include "foundation/content/economy/AuraDatabase.h"
#include "foundation/content/economy/ChestsDatabase.h"
#include "foundation/content/settings/ServerSettingDatabase.h"
#include "foundation/content/skills/SkillsDatabase.h"
#include "foundation/content/skills/SkillsVariablesDatabase.h"
#include "foundation/content/skills/TimeTravelVariables.h"
#include "foundation/remoteconfig/ApplicationSettingsConfigs.h"
#include "foundation/remoteconfig/ConfigRebinding.h"
#include "foundation/remoteconfig/RemoteConfigsRepository.h"
#include "foundation/remoteconfig/RemoteConfigsService.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/json/JsonException.h"

namespace tindrel {

namespace testing {
// The definition is in RebindingTables.cpp. This declaration must stay outside the unnamed
// namespace below, where it would name a different function, local to this source file, and
// linking would fail.
void BindOtherReplaceableTables(di::Container& project);
}  // namespace testing

namespace {

// The repository is keyed by plain integers, as the server's configs are, so the enum has to be
// converted for each direct access.
constexpr int32_t Key(EConfigType type) { return static_cast<int32_t>(type); }

TEST(RepositoryTest, AddReplaceGetRemove) {
    RemoteConfigsRepository repository;
    repository.Add(1, "a");
    // Add refuses a key that is in use and leaves the first text there. Replace works in both
    // cases: it overwrites key 1 and creates key 2.
    EXPECT_THROW(repository.Add(1, "b"), core::ArgumentException);
    EXPECT_EQ(repository.Get(1), "a");
    repository.Replace(1, "b");
    repository.Replace(2, "c");
    EXPECT_EQ(repository.Get(1), "b");
    EXPECT_EQ(repository.Get(2), "c");
    // Removing a key that is not there does nothing, while getting one throws.
    repository.Remove(3);
    repository.Remove(1);
    EXPECT_FALSE(repository.Contains(1));
    EXPECT_THROW(repository.Get(1), core::KeyNotFoundException);
    repository.Clear();
    EXPECT_FALSE(repository.Contains(2));
}

TEST(RemoteConfigsServiceTest, GivesNothingWithoutTextAndANewObjectOtherwise) {
    auto repository = std::make_shared<RemoteConfigsRepository>();
    RemoteConfigsService service(repository);
    // Without an entry the service returns null and does not throw, so callers must check the
    // pointer.
    EXPECT_EQ(service.GetScriptableConfig<AuraDatabase>(EConfigType::Auras), nullptr);
    repository->Add(Key(EConfigType::Auras), "");
    EXPECT_EQ(service.GetScriptableConfig<AuraDatabase>(EConfigType::Auras), nullptr);

    repository->Replace(Key(EConfigType::Auras), R"({"_array":[{"Type":1,"Max":4}]})");
    auto first = service.GetScriptableConfig<AuraDatabase>(EConfigType::Auras);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Get(AuraType::Income).Max, 4.0f);
    // The text is parsed again on each call and the result is not kept, so whoever needs one
    // shared table has to hold on to the pointer.
    EXPECT_NE(service.GetScriptableConfig<AuraDatabase>(EConfigType::Auras), first);

    // Members the text leaves out keep a new record's values.
    repository->Replace(Key(EConfigType::Valtor), R"({"setting":{"ProgressSaveFrequency":60}})");
    // GetConfig takes the integer key, while GetScriptableConfig above takes the enum.
    auto server = service.GetConfig<ServerSettingDatabase>(Key(EConfigType::Valtor));
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->Setting().ProgressSaveFrequency, 60);
    EXPECT_EQ(server->Setting().DepositUpperLimit, 0);

    repository->Replace(Key(EConfigType::Auras), R"({"_array":[{"Type":"fast"}]})");
    // Text of the wrong shape throws, in contrast to the null for no text, so a caller can tell a
    // bad config from an absent one but has to catch the exception.
    EXPECT_THROW(service.GetScriptableConfig<AuraDatabase>(EConfigType::Auras), json::JsonException);
}

ApplicationSettingsReply Reply() {
    ApplicationSettingsReply reply;
    // The six numbers all differ, so two settings swapped on the way through the repository would
    // show up in the checks. Configs stays empty for the tests to fill.
    reply.ProgressSaveFrequency = 120;
    reply.DepositLowerLimit = 5;
    reply.DepositUpperLimit = 500;
    reply.TournamentRefreshFrequency = 30;
    reply.MergeScoreShareDigitLimit = 4;
    reply.PollFishCPAMultiplier = 2;
    reply.IsMembershipInfluenceDailyTaskReward = true;
    return reply;
}

TEST(ApplicationSettingsConfigsTest, StoresServerSettingsThenEveryConfigLaterWinning) {
    RemoteConfigsRepository repository;
    repository.Add(Key(EConfigType::Leaderboard), "old");
    ApplicationSettingsReply reply = Reply();
    // Number 17 occurs twice, so Store cannot use Add, which would throw on the second one. The
    // entries are written in order and the later text remains.
    reply.Configs = {{17, "first"}, {3, "new"}, {17, "second"}, {4, "{}"}};
    ApplicationSettingsConfigs::Store(reply, repository);

    EXPECT_EQ(repository.Get(17), "second");
    EXPECT_EQ(repository.Get(3), "new");
    EXPECT_EQ(repository.Get(4), "{}");  // kept although nothing reads it
    ServerSettingDatabase server;
    // The reply's separate settings are stored as one JSON text under the Valtor key, in the same
    // form as a downloaded config, and can be read like any other.
    json::FromText(repository.Get(Key(EConfigType::Valtor)), server);
    EXPECT_EQ(server.Setting().ProgressSaveFrequency, 120);
    EXPECT_EQ(server.Setting().DepositLowerLimit, 5);
    EXPECT_EQ(server.Setting().DepositUpperLimit, 500);
    EXPECT_EQ(server.Setting().TournamentRefreshFrequency, 30);
    EXPECT_EQ(server.Setting().MergeScoreShareDigitLimit, 4);
    EXPECT_EQ(server.Setting().PollFishCPAMultiplier, 2);
    EXPECT_TRUE(server.Setting().IsMembershipInfluenceDailyTaskReward);

    // Storing a second time into a filled repository must also overwrite. The reply still carries
    // a frequency of 120, but the config text given for number 9 is what is read back, so the
    // result is 7.
    reply.Configs = {{9, R"({"setting":{"ProgressSaveFrequency":7}})"}};
    ApplicationSettingsConfigs::Store(reply, repository);
    json::FromText(repository.Get(9), server);
    EXPECT_EQ(server.Setting().ProgressSaveFrequency, 7);
}

TEST(ApplicationSettingsConfigsTest, CopiesDownloadedCardAndLootboxRowsUnlessMissingOrBad) {
    auto repository = std::make_shared<RemoteConfigsRepository>();
    RemoteConfigsService service(repository);
    CardSettingsDatabase cards;
    // One card and two lootboxes are placed as built-in rows, and the downloaded card list has
    // three, so the counts tell which rows a table holds.
    cards.SetCardSettingsVos({CardSettingsVo{}});
    LootboxSettingsDatabase lootboxes;
    lootboxes.SetLootboxSettingsVos({LootboxSettingsVo{}, LootboxSettingsVo{}});

    // The repository has no text yet, so both tables must keep their rows.
    ApplicationSettingsConfigs::CopyProjectTables(service, cards, lootboxes);
    EXPECT_EQ(cards.CardSettingsVos().size(), 1u);
    EXPECT_EQ(lootboxes.LootboxSettingsVos().size(), 2u);

    // The card text is good and the lootbox text has a string where the rows belong. Each table is
    // handled by itself: the cards are replaced, the lootboxes keep their two rows, and exactly
    // one error is logged.
    repository->Add(Key(EConfigType::CardsSettings), R"({"cardSettingsVos":[{"Id":3},{"Id":4},{"Id":5}]})");
    repository->Add(Key(EConfigType::LootboxSettings), R"({"lootboxSettingsVo":"broken"})");
    core::LogCapture log;
    ApplicationSettingsConfigs::CopyProjectTables(service, cards, lootboxes);
    EXPECT_EQ(cards.Get(4).Id, 4);
    EXPECT_EQ(lootboxes.LootboxSettingsVos().size(), 2u);
    EXPECT_EQ(log.Count(core::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("[ApplicationSettingsConfigs] Downloaded config LootboxSettings (12) is not valid"));
    // The log names the config and its number but does not repeat the downloaded value.
    EXPECT_FALSE(log.Contains("broken"));
}

TEST(ApplicationSettingsConfigsTest, CopiesDownloadedSkillRowsIntoTheProjectTables) {
    auto repository = std::make_shared<RemoteConfigsRepository>();
    RemoteConfigsService service(repository);
    auto skills = SkillsDatabase::ReadJson(R"({"skills":[{"id":1,"level":1,"skillStrategy":0}]})");
    auto variables = SkillsVariablesDatabase::ReadJson(
        R"({"variables":[{"skillId":1,"level":1,"variables":[{"key":"Seconds","value":"5"}]}]})");
    // The variables are read once before the copy. If the table kept the record built here, the
    // same skill and level would still give 5 after the copy, not the 60 of the new rows.
    EXPECT_EQ(variables->Get<TimeTravelVariables>(1, 1)->Seconds, 5);

    ApplicationSettingsConfigs::CopyProjectSkillTables(service, *skills, *variables);
    EXPECT_EQ(skills->Skills().size(), 1u) << "no text: the built-in rows stay";

    repository->Add(Key(EConfigType::Skills), R"({"skills":[{"id":2,"level":3,"skillStrategy":4}]})");
    repository->Add(Key(EConfigType::SkillVariables),
                    R"({"variables":[{"skillId":1,"level":1,"variables":[{"key":"Seconds","value":"60"}]}]})");
    ApplicationSettingsConfigs::CopyProjectSkillTables(service, *skills, *variables);
    // Strategy number 4 in the text is CurrencyAccrual.
    EXPECT_EQ(skills->Get(2, 3).SkillStrategy(), ESkillStrategy::CurrencyAccrual);
    // The downloaded rows replace the old list and are not merged into it, so the built-in skill 1
    // at level 1 is gone.
    EXPECT_THROW(skills->Get(1, 1), std::exception);
    EXPECT_EQ(variables->Get<TimeTravelVariables>(1, 1)->Seconds, 60) << "records of the old rows are forgotten";

    repository->Replace(Key(EConfigType::Skills), R"({"skills":"broken"})");
    core::LogCapture log;
    ApplicationSettingsConfigs::CopyProjectSkillTables(service, *skills, *variables);
    // After a bad text the table keeps the rows of the last good copy, skill 2 at level 3, and
    // does not return to the built-in ones.
    EXPECT_EQ(skills->Get(2, 3).Level(), 3);
    EXPECT_TRUE(log.Contains("[ApplicationSettingsConfigs] Downloaded config Skills (17) is not valid"));
}

// A project container with built-in tables and a game-scene child, as at loading.
class ConfigRebindingTest : public ::testing::Test {
protected:
    ConfigRebindingTest() : game(project.CreateChild()) {
        repository = std::make_shared<RemoteConfigsRepository>();
        project.Bind<IRemoteConfigsRepository>().FromInstance(repository);
        project.Bind<IRemoteConfigsService>().To<RemoteConfigsService>();
        // The built-in row has type 0 with a maximum of 1, while the downloaded texts below use
        // type 1 with 9, so a value shows which table it came from.
        builtInAuras = ContentLoader::Read<AuraDatabase>(R"({"_array":[{"Type":0,"Max":1}]})");
        project.Bind<IAuraDatabase>().FromInstance(std::static_pointer_cast<IAuraDatabase>(builtInAuras));
        builtInChests = ContentLoader::Read<ChestsDatabase>(R"({"_chestConfig":{"LowerBound":1}})");
        project.Bind<IChestsDatabase>().FromInstance(std::static_pointer_cast<IChestsDatabase>(builtInChests));
        builtInVariables = std::make_shared<SkillsVariablesDatabase>();
        project.Bind<ISkillsVariablesDatabase>().FromInstance(std::static_pointer_cast<ISkillsVariablesDatabase>(builtInVariables));
        builtInServer = std::make_shared<ServerSettingDatabase>();
        project.Bind<IServerSettingDatabase>().FromInstance(std::static_pointer_cast<IServerSettingDatabase>(builtInServer));
        BindEveryOtherTable();
    }

    // The rebinding resolves every replaceable contract; these are not under test.
    void BindEveryOtherTable();

    // This must stay declared before game: members are initialised in the order of their
    // declaration, and game refers to a child created from this container.
    di::Container project;
    di::Container& game;
    std::shared_ptr<RemoteConfigsRepository> repository;
    // The built-in tables are kept as pointers so that the tests can compare identity, which tells
    // a table left in place from a new one with equal content.
    std::shared_ptr<AuraDatabase> builtInAuras;
    std::shared_ptr<ChestsDatabase> builtInChests;
    std::shared_ptr<SkillsVariablesDatabase> builtInVariables;
    std::shared_ptr<ServerSettingDatabase> builtInServer;
};

// Inside tindrel, testing:: means tindrel::testing and not GoogleTest's namespace, which is why
// the fixture's base is written with leading colons.
void ConfigRebindingTest::BindEveryOtherTable() { testing::BindOtherReplaceableTables(project); }

TEST_F(ConfigRebindingTest, DownloadedTextReplacesTheTableInTheGameSceneOnly) {
    repository->Add(Key(EConfigType::Auras), R"({"_array":[{"Type":1,"Max":9}]})");
    repository->Add(Key(EConfigType::MergeChest), "");
    // A list without rows is still a valid config, so it replaces the built-in table, as the last
    // check shows.
    repository->Add(Key(EConfigType::SkillVariables), R"({"variables":[]})");
    core::LogCapture log;
    // True lets the downloaded tables apply. The texts are stored before this call, and the tables
    // are then resolved from the child container.
    ConfigRebinding::BindConfigs(game, true);
    EXPECT_TRUE(log.Contains("[GameInstaller] Configs rebinded"));

    auto auras = game.Resolve<IAuraDatabase>();
    EXPECT_NE(auras, builtInAuras);
    EXPECT_EQ(auras->Get(AuraType::Income).Max, 9.0f);
    EXPECT_EQ(game.Resolve<IAuraDatabase>(), auras);  // made once
    // The project's container must still give the built-in table: the new binding belongs to the
    // child alone.
    EXPECT_EQ(project.Resolve<IAuraDatabase>(), builtInAuras);
    EXPECT_EQ(game.Resolve<IChestsDatabase>(), builtInChests);  // empty text
    EXPECT_NE(game.Resolve<ISkillsVariablesDatabase>(), builtInVariables);
}

TEST_F(ConfigRebindingTest, MalformedConfigLeavesTheBuiltInTableAndIsLogged) {
    // This text lacks its last closing brace, so it is not JSON at all. The chest text below is
    // proper JSON with a string in place of a number. Both kinds of fault must end with the
    // built-in table.
    repository->Add(Key(EConfigType::Auras), R"({"_array":[{"Type":1,"Max":9}])");
    repository->Add(Key(EConfigType::MergeChest), R"({"_chestConfig":{"LowerBound":"many"}})");
    ConfigRebinding::BindConfigs(game, true);
    // The capture starts only after BindConfigs, so the two errors counted come from the Resolve
    // calls: a config is parsed when its table is first asked for, not when it is bound.
    core::LogCapture log;
    EXPECT_EQ(game.Resolve<IAuraDatabase>(), builtInAuras);
    EXPECT_EQ(game.Resolve<IChestsDatabase>(), builtInChests);
    EXPECT_EQ(log.Count(core::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains("[ConfigRebinding] Downloaded config Auras (0) is not valid, the built-in table stays"));
    EXPECT_TRUE(log.Contains("[ConfigRebinding] Downloaded config MergeChest (6) is not valid"));
    // The log also gives the path of the member that could not be read.
    EXPECT_TRUE(log.Contains("_chestConfig.LowerBound"));
}

TEST_F(ConfigRebindingTest, WithDownloadsOffOnlyTheServerSettingsApply) {
    ApplicationSettingsReply reply = Reply();
    // The aura text is good and does reach the repository, so it is the false passed to
    // BindConfigs, not a lack of text, that keeps the built-in auras.
    reply.Configs = {{Key(EConfigType::Auras), R"({"_array":[{"Type":1,"Max":9}]})"}};
    ApplicationSettingsConfigs::Store(reply, *repository);
    core::LogCapture log;
    ConfigRebinding::BindConfigs(game, false);

    EXPECT_EQ(game.Resolve<IAuraDatabase>(), builtInAuras);
    EXPECT_TRUE(repository->Contains(Key(EConfigType::Auras)));
    // The server settings ignore that flag: the game scene sees the 120 from the reply, while the
    // project's own table still has its start value of 0.
    EXPECT_EQ(game.Resolve<IServerSettingDatabase>()->Setting().ProgressSaveFrequency, 120);
    EXPECT_EQ(project.Resolve<IServerSettingDatabase>()->Setting().ProgressSaveFrequency, 0);
    EXPECT_FALSE(log.Contains("Configs rebinded"));
}

TEST_F(ConfigRebindingTest, ServerSettingsStayEmptyWithoutTheirText) {
    ConfigRebinding::BindConfigs(game, false);
    // With no stored text, the game scene gets the very object that was bound in the project, not
    // a new one with default values.
    EXPECT_EQ(game.Resolve<IServerSettingDatabase>(), builtInServer);
}

}  // namespace
}  // namespace tindrel
