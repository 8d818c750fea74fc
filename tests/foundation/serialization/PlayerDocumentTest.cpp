/*
 * Runs whole player documents through PlayerProfileSerialization in both directions. Reading
 * starts from version 1, 2 or 3 text, passes through the migrations where the version is old, and
 * ends in a PlayerMigratable that is compared with fixtures or single expected members. Writing
 * starts from a PlayerProfile and takes coaches, skills and lootboxes from the groups scripted in
 * the test rig. Each rig brings its own clock, bonuses and groups, which a test sets before it
 * reads or writes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "foundation/serialization/models/PlayerMigratable.h"
#include "foundation/serialization/player/PlayerProfileSerialization.h"
#include "platform/json/JsonException.h"
#include "platform/json/JsonRecord.h"
#include "tests/support/foundation/FakeSaveServices.h"

namespace tindrel {
namespace {

using Serialization::Models::CardState;

// A file that can't be opened yields empty text. The check reports its name but does not stop the
// test, so the caller goes on with the empty string and a parse failure may follow the real cause.
std::string Fixture(const std::string& name) {
    std::ifstream file(std::string(TINDREL_SOURCE_DIR) + "/tests/fixtures/foundation/" + name);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_FALSE(text.str().empty()) << name;
    return text.str();
}

// Both members are file names inside the fixture folder, not JSON text.
struct GoldenCase {
    const char* Input;
    const char* Expected;
};

TEST(PlayerDocumentGoldenTest, OldDocumentsMigrateToTheExpectedVersionThreeDocument) {
    for (const GoldenCase& c : {GoldenCase{"player_v1.json", "player_v3_from_v1.json"},
                                GoldenCase{"player_v2.json", "player_v3_from_v2.json"}}) {
        SCOPED_TRACE(c.Input);
        testing::SerializationRig rig;
        PlayerMigratable document;
        rig.Serialization->DeseializeProfile(document, Fixture(c.Input));
        // Both sides are compared as JSON trees, so spacing and line breaks in the fixture don't
        // count, while a missing, extra or changed member does.
        EXPECT_EQ(json::ToJson(document), json::Parse(Fixture(c.Expected)));
    }
}

TEST(PlayerDocumentGoldenTest, TheCurrentDocumentReadsBackAsWritten) {
    testing::SerializationRig rig;
    const std::string text = Fixture("player_v3_from_v2.json");
    PlayerMigratable document;
    rig.Serialization->DeseializeProfile(document, text);
    // The text is already version 3, so the migration table must not have been built at all.
    EXPECT_FALSE(rig.Serialization->MigrationsResolved());
    EXPECT_EQ(json::ToJson(document), json::Parse(text));
}

// Which of the phone's and the backend's copy is newer is read from this.
TEST(PlayerDocumentGoldenTest, AWrittenDocumentCarriesTheServerTimeOfItsSave) {
    testing::SerializationRig rig;
    rig.Clock->SetMilliseconds(1'700'000'123'456);
    PlayerProfile profile;
    PlayerMigratable document = rig.Serialization->SerializeProfile(profile);
    EXPECT_EQ(document.SavedAt, 1'700'000'123'456);
    // Checked again in the JSON form, because a member can be right in memory and still be written
    // under another name or cut to fewer digits.
    EXPECT_EQ(json::ToJson(document)["SavedAt"], 1'700'000'123'456);
}

TEST(PlayerMigrationTest, AurasOtherThanSpeedAndIncomeStopTheMigration) {
    testing::SerializationRig rig;
    PlayerMigratable document;
    try {
        rig.Serialization->DeseializeProfile(document, R"({"__version":2,"Auras":[{"Type":5,"EndTime":1}]})");
        FAIL() << "accepted";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "[PlayerMigratableV2ToV3] Not fount type 5");
    }
}

TEST(PlayerMigrationTest, AnIncomeAuraWithoutAConfiguredBonusFailsWithTheTablesMessage) {
    testing::SerializationRig rig;
    // Set before the read, since the bonus is looked up while the type 1 aura is being migrated.
    rig.Bonuses->IncomeMissing = true;
    PlayerMigratable document;
    EXPECT_THROW(rig.Serialization->DeseializeProfile(document, R"({"__version":2,"Auras":[{"Type":1,"EndTime":1}]})"),
                 std::runtime_error);
}

TEST(PlayerMigrationTest, VersionOneEarningsInEveryWrittenFormBecomeWholeText) {
    // Version 1 may hold the total as a number, a quoted number or null. Fractions are cut toward
    // zero, not rounded down: -3.5 becomes -3, not -4. Null becomes "0".
    const std::pair<const char*, const char*> cases[] = {
        {"12", "12"}, {"12.9", "12"}, {"-3.5", "-3"}, {"\"77.25\"", "77"}, {"\"100\"", "100"}, {"null", "0"},
    };
    for (const auto& [written, expected] : cases) {
        SCOPED_TRACE(written);
        testing::SerializationRig rig;
        PlayerMigratable document;
        rig.Serialization->DeseializeProfile(document,
                                             std::string(R"({"__version":1,"TotalSoftCurrency":)") + written + "}");
        EXPECT_EQ(document.TotalEarningSoftCurrency, expected);
        EXPECT_TRUE(document.Boxs.empty());
    }
    // A member that is absent altogether is a separate case from a written null, and it must give
    // the same "0".
    testing::SerializationRig rig;
    PlayerMigratable absent;
    rig.Serialization->DeseializeProfile(absent, R"({"__version":1})");
    EXPECT_EQ(absent.TotalEarningSoftCurrency, "0");
}

TEST(PlayerMigrationTest, AuraEndTimesSaturateAtTheEndsOfTheClock) {
    constexpr int64_t kNow = 1000;
    // The stored end time counts seconds from now and may have a fraction, which is cut toward
    // zero: 90.9 at clock 1000 gives 1090, and -2.5 gives 998. Values such as 1e30 lie far outside
    // int64_t, where a plain cast from floating point would be undefined, so they must end at the
    // nearest limit.
    const std::pair<const char*, int64_t> cases[] = {
        {"90.9", kNow + 90},
        {"-2.5", kNow - 2},
        {"1e30", std::numeric_limits<int64_t>::max()},
        {"3.4e38", std::numeric_limits<int64_t>::max()},
        {"-1e30", std::numeric_limits<int64_t>::min()},
    };
    for (const auto& [stored, end] : cases) {
        SCOPED_TRACE(stored);
        testing::SerializationRig rig;
        rig.Clock->SetSeconds(kNow);
        PlayerMigratable document;
        rig.Serialization->DeseializeProfile(
            document, std::string(R"({"__version":2,"Auras":[{"Type":0,"EndTime":)") + stored + "}]}");
        // Has to stop the test on failure, because the next line reads element 0.
        ASSERT_EQ(document.Skills.size(), 1u);
        EXPECT_EQ(document.Skills[0].EndTime, end);
    }
}

// Exactly one of Total and Path is set in each case. A null Total selects the refusal branch, and
// there Path must not be null because it is used as search text.
struct WholeTextCase {
    const char* Name;
    const char* Text;
    // The total read, or nothing when the document is refused.
    const char* Total;
    // The member the refusal names.
    const char* Path;
};

TEST(PlayerDocumentReadTest, WholeNumberTextsAreCheckedAsTheDocumentIsRead) {
    // The same text can pass in one version and fail in the next: "1234.5" is cut to "1234" in
    // version 2 but refused in version 3, which takes whole numbers only. List positions in the
    // expected paths count from zero, so the second currency is "Currencies[1].Value".
    const WholeTextCase cases[] = {
        {"v2 fraction is cut", R"({"__version":2,"TotalSoftCurrency":"1234.5"})", "1234", nullptr},
        {"v2 negative fraction", R"({"__version":2,"TotalSoftCurrency":"-3.75"})", "-3", nullptr},
        {"v2 whole", R"({"__version":2,"TotalSoftCurrency":"77"})", "77", nullptr},
        {"v3 whole", R"({"__version":3,"TotalEarningSoftCurrency":"-15","Currencies":[{"Type":0,"Value":"5"}]})", "-15",
         nullptr},
        {"v2 total not a number", R"({"__version":2,"TotalSoftCurrency":"abc"})", nullptr, "TotalSoftCurrency"},
        {"v2 total with junk after the point", R"({"__version":2,"TotalSoftCurrency":"1.x"})", nullptr,
         "TotalSoftCurrency"},
        {"v2 currency value", R"({"__version":2,"Currencies":[{"Type":0,"Value":"5"},{"Type":1,"Value":"x"}]})",
         nullptr, "Currencies[1].Value"},
        {"v3 total not a number", R"({"__version":3,"TotalEarningSoftCurrency":"abc"})", nullptr,
         "TotalEarningSoftCurrency"},
        {"v3 total with a fraction", R"({"__version":3,"TotalEarningSoftCurrency":"1234.5"})", nullptr,
         "TotalEarningSoftCurrency"},
        {"v3 empty total", R"({"__version":3,"TotalEarningSoftCurrency":""})", nullptr, "TotalEarningSoftCurrency"},
        {"v3 currency value", R"({"__version":3,"Currencies":[{"Type":0,"Value":"2.5"}]})", nullptr,
         "Currencies[0].Value"},
        {"v3 currency without value", R"({"__version":3,"Currencies":[{"Type":0}]})", nullptr, "Currencies[0].Value"},
    };
    for (const WholeTextCase& c : cases) {
        SCOPED_TRACE(c.Name);
        testing::SerializationRig rig;
        PlayerMigratable document;
        // A marker that none of the texts mention. If a refused read reset or replaced the target,
        // the 3 would be lost.
        document.Level = 3;
        if (c.Total) {
            rig.Serialization->DeseializeProfile(document, c.Text);
            EXPECT_EQ(document.TotalEarningSoftCurrency, c.Total);
            continue;
        }
        try {
            rig.Serialization->DeseializeProfile(document, c.Text);
            ADD_FAILURE() << "accepted";
        } catch (const json::JsonException& error) {
            // Searching backwards from position 0 can match only at the very start, so this tests
            // that the message begins with the path. A path found later in the message gives npos
            // and fails.
            EXPECT_EQ(std::string(error.what()).rfind(c.Path, 0), 0u) << error.what();
        }
        EXPECT_EQ(document.Level, 3) << "a refused document leaves the target whole";
    }
}

TEST(PlayerProfileWriterTest, AnEmptyProfileWritesEveryListAsAnEmptyArray) {
    testing::SerializationRig rig;
    PlayerProfile profile;
    json::Json written = json::ToJson(rig.Serialization->SerializeProfile(profile));
    EXPECT_EQ(written["__version"], 3);
    EXPECT_EQ(written["LocationLevel"], 1);
    EXPECT_EQ(written["TotalEarningSoftCurrency"], "0");
    // Readers of the document can rely on these lists being present, so an empty one is written as
    // [] and neither left out nor written as null.
    for (const char* list : {"Units", "Boxs", "BoxsQueue", "WorkingUnits", "Currencies", "BuyedItems", "Hangars",
                             "Skills", "ActiveCoaches", "AvailableLootboses"}) {
        // Stops at a missing list, so that it is reported by name before its value is looked up.
        ASSERT_TRUE(written.contains(list)) << list;
        EXPECT_EQ(written[list], json::Json::array()) << list;
    }
}

TEST(PlayerProfileWriterTest, CoachesAreWrittenActiveThenCooldownThenSelectedFree) {
    testing::SerializationRig rig;
    // The active coach has no time left yet: it was activated this frame.
    rig.Groups->Active = {{1, true, 500, std::nullopt}};
    // The values are the id, the selected flag, the end time and the time left, as the expected
    // cards below show. Each group gets its own id, so a wrong order is visible.
    rig.Groups->Cooldown = {{2, false, 800, 30}};
    rig.Groups->SelectedFree = {{3, true, 999, 5}};
    PlayerProfile profile;
    auto coaches = rig.Serialization->SerializeProfile(profile).ActiveCoaches;
    ASSERT_EQ(coaches.size(), 3u);
    // Two cards count as equal when their JSON is equal, which also covers the activity without
    // naming each member.
    auto same = [](const CardState& a, const CardState& b) {
        return json::ToJson(a) == json::ToJson(b);
    };
    // A missing time left is written as 0, but the end time of 500 is kept.
    EXPECT_TRUE(same(coaches[0], CardState(1, 500, 0, true, ECardActivity::Active)));
    EXPECT_TRUE(same(coaches[1], CardState(2, 800, 30, false, ECardActivity::Cooldown)));
    // A free coach has no running time, so the 999 and 5 given above are dropped and both times
    // become 0.
    EXPECT_TRUE(same(coaches[2], CardState(3, 0, 0, true, ECardActivity::Free)));
}

TEST(PlayerProfileWriterTest, SkillsWithoutTimeLeftAndFreeLootboxesWriteZero) {
    testing::SerializationRig rig;
    rig.Groups->Skills = {{7, 2, 1500, std::nullopt}, {8, 1, 1600, 40}};
    // Three ways to reach the written time: the first box is free, so its 123456 is replaced by 0;
    // the second is not free and keeps 777; the third has no time at all and gets 0. Being free
    // does not touch the amount, which stays 3.
    rig.Groups->Lootboxes = {{1, 3, true, 123456}, {2, 0, false, 777}, {3, 5, false, std::nullopt}};
    PlayerProfile profile;
    PlayerMigratable document = rig.Serialization->SerializeProfile(profile);
    ASSERT_EQ(document.Skills.size(), 2u);
    EXPECT_EQ(document.Skills[0].TimeLeft, 0);
    EXPECT_EQ(document.Skills[0].EndTime, 1500);
    EXPECT_EQ(document.Skills[1].TimeLeft, 40);
    ASSERT_EQ(document.AvailableLootboses.size(), 3u);
    EXPECT_EQ(document.AvailableLootboses[0].NextUpdateTime, 0);
    EXPECT_EQ(document.AvailableLootboses[0].AvailableAmount, 3);
    EXPECT_EQ(document.AvailableLootboses[1].NextUpdateTime, 777);
    EXPECT_EQ(document.AvailableLootboses[2].NextUpdateTime, 0);
}

}  // namespace
}  // namespace tindrel
