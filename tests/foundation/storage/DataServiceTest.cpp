/*
 * Tests how DataService keeps numbers, flags and JSON records in a key-value store, and above all
 * what it returns for values that are absent, empty or malformed. The fixture shares one in-memory
 * store with the service, so a test can plant raw values beneath it and inspect what it wrote.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/storage/DataService.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/core/Log.h"
#include "platform/prefs/MemoryPlayerPrefs.h"

namespace tindrel {
namespace {

// The default name differs from the "fallback" used below, so a result shows whether it came from
// a fresh record or from the caller's default.
struct SampleRecord {
    int32_t Count = 0;
    std::string Name = "default";
    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Count", &SampleRecord::Count), json::Field("Name", &SampleRecord::Name));
    }
};

class DataServiceTest : public ::testing::Test {
protected:
    // Must stay above store, which is built from this pointer.
    std::shared_ptr<prefs::MemoryPlayerPrefs> prefs = std::make_shared<prefs::MemoryPlayerPrefs>();
    DataService store{prefs};
};

struct LongCase {
    const char* Name;
    // Tells a missing key from a stored empty text: with a default of 5 the first gives 5, the
    // second 0.
    bool Present;
    std::string Stored;
    int64_t Plain;
    int64_t WithDefault5;
};

TEST_F(DataServiceTest, LongsAreDecimalTextAndOnlyAnAbsentKeyGivesTheDefault) {
    const LongCase cases[] = {
        {"absent", false, "", 0, 5},
        {"not a number", true, "abc", 0, 0},
        {"negative", true, "-12", -12, -12},
        {"largest", true, "9223372036854775807", INT64_MAX, INT64_MAX},
        {"out of range", true, "9223372036854775808", 0, 0},
        {"trailing text", true, "12x", 0, 0},
        {"empty text", true, "", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Without this, the text of the previous case would still be stored under the same key.
        prefs->DeleteAll();
        if (c.Present) prefs->SetString("k", c.Stored);
        EXPECT_EQ(store.GetLong("k"), c.Plain);
        EXPECT_EQ(store.GetLong("k", 5), c.WithDefault5);
    }
}

TEST_F(DataServiceTest, SetLongStoresDecimalText) {
    store.SetLong("k", -12);
    EXPECT_EQ(prefs->GetString("k"), "-12");
    EXPECT_EQ(store.GetLong("k"), -12);
}

TEST_F(DataServiceTest, OnlyTheStoredIntegerOneIsTrue) {
    for (int32_t stored : {0, 2, -1}) {
        prefs->SetInt("b", stored);
        EXPECT_FALSE(store.GetBool("b")) << stored;
        // The default of true is ignored once the key exists, so a stored 2 reads as false.
        EXPECT_FALSE(store.GetBool("b", true)) << stored;
    }
    prefs->SetInt("b", 1);
    EXPECT_TRUE(store.GetBool("b"));
    store.SetBool("b", false);
    EXPECT_EQ(prefs->GetInt("b"), 0);

    EXPECT_FALSE(store.GetBool("absent"));
    EXPECT_TRUE(store.GetBool("absent", true));
}

TEST_F(DataServiceTest, RecordsRoundTripAndAnEmptyTextGivesTheDefault) {
    store.SetObject("r", SampleRecord{4, "four"});
    auto read = store.GetObject<SampleRecord>("r");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Count, 4);
    EXPECT_EQ(read->Name, "four");

    store.SetString("r", "");
    // The key is present, yet its empty text counts as no record.
    EXPECT_TRUE(store.Has("r"));
    EXPECT_FALSE(store.GetObject<SampleRecord>("r").has_value());
    EXPECT_EQ(store.GetObject("r", SampleRecord{9, "fallback"}).Count, 9);
    EXPECT_FALSE(store.GetObject<SampleRecord>("absent").has_value());
}

TEST_F(DataServiceTest, AnUnreadableRecordIsTreatedAsAbsentAndLogged) {
    core::LogCapture log;
    for (const char* text : {"{not json", "{\"Count\":\"many\"}", "[1,2]"}) {
        store.SetString("r", text);
        // A record left half read would show the name "default", so this also proves that the
        // caller's fallback is returned whole.
        EXPECT_EQ(store.GetObject("r", SampleRecord{9, "fallback"}).Name, "fallback") << text;
    }
    EXPECT_TRUE(log.Contains("[DataService]"));
    EXPECT_TRUE(log.Contains("\"r\""));
    // The log names the key but must not repeat the stored content.
    EXPECT_FALSE(log.Contains("many"));
}

TEST_F(DataServiceTest, ClearRemovesEveryKeyAndSaveFlushes) {
    store.SetString(StoredKeys::DataProfile, "{}");
    store.SetString(StoredKeys::Settings, "{}");
    prefs->SetString("valtor.token", "secret");
    store.Save();
    // Two writes and one Save give a count of 1, so writing alone does not flush.
    EXPECT_EQ(prefs->SaveCount(), 1);
    store.Clear();
    EXPECT_FALSE(store.Has(StoredKeys::DataProfile));
    EXPECT_FALSE(store.Has(StoredKeys::Settings));
    // This key was written directly to the store, so Clear has to empty everything, not just what
    // the service wrote.
    EXPECT_FALSE(prefs->HasKey("valtor.token"));
}

}  // namespace
}  // namespace tindrel
