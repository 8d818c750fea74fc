// The behaviour every preference store owes its callers, run against the
// in-memory store, the file store before any save, and the file store after
// saving and reopening (so each case also proves what survives on disk).

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/prefs/IPlayerPrefs.h"
#include "platform/prefs/MemoryPlayerPrefs.h"
#include "platform/prefs/SqlitePlayerPrefs.h"
#include "tests/platform/prefs/PrefsTestFiles.h"

namespace tindrel::prefs {
namespace {

using testing::TempDir;

// Each store type offers the fixture the same two names, Prefs and Settle, so one test body runs
// on all three. Settle stands between writing and reading back; here there is nothing to save or
// reopen.
struct MemoryStore {
    std::unique_ptr<IPlayerPrefs> Prefs = std::make_unique<MemoryPlayerPrefs>();
    void Settle() {}
};

// Reads come from the unsaved writes.
struct FileStore {
    // Dir comes before Prefs because the initializer of Prefs uses it, and because members are
    // destroyed in reverse: the store closes before its folder is removed.
    TempDir Dir;
    std::unique_ptr<IPlayerPrefs> Prefs = std::make_unique<SqlitePlayerPrefs>(Dir / "prefs.db");
    void Settle() {}
};

// Reads come from a new store over the saved file.
struct ReopenedFileStore {
    TempDir Dir;
    std::unique_ptr<IPlayerPrefs> Prefs = std::make_unique<SqlitePlayerPrefs>(Dir / "prefs.db");
    void Settle() {
        EXPECT_TRUE(Prefs->Save());
        // The old store must be gone before the new one opens. A plain assignment would build the
        // new store first, with two open on one file, and whatever the old one still does on
        // closing would come too late for the new one to read.
        Prefs.reset();
        Prefs = std::make_unique<SqlitePlayerPrefs>(Dir / "prefs.db");
    }
};

// The test framework builds a new fixture for every test, so each case starts with an empty store
// of its own.
template <typename Store>
class PlayerPrefsContract : public ::testing::Test {
protected:
    // The reference is good only until the next Settle, which destroys the store object in
    // ReopenedFileStore. Call Prefs() again after settling instead of keeping an earlier
    // reference.
    IPlayerPrefs& Prefs() { return *_store.Prefs; }
    void Settle() { _store.Settle(); }

private:
    Store _store;
};

// Supplies the readable suffix of each suite name, such as PlayerPrefsContract/Memory. The last
// return takes whatever type is left, so another store type needs its own branch or it shares the
// name FileReopened.
struct StoreNames {
    template <typename T>
    static std::string GetName(int) {
        if constexpr (std::is_same_v<T, MemoryStore>) return "Memory";
        if constexpr (std::is_same_v<T, FileStore>) return "File";
        return "FileReopened";
    }
};

using Stores = ::testing::Types<MemoryStore, FileStore, ReopenedFileStore>;
// Every TYPED_TEST below runs three times, once for each type in Stores. The fixture is a
// dependent base class there, which is why the test bodies reach its members through this->.
TYPED_TEST_SUITE(PlayerPrefsContract, Stores, StoreNames);

// Picks the setter from the kind the variant holds. The last branch takes for granted that what is
// neither text nor integer is a float; std::get would throw on anything else.
void Set(IPlayerPrefs& prefs, const std::string& key, const PrefValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        prefs.SetString(key, *text);
    } else if (const auto* number = std::get_if<int32_t>(&value)) {
        prefs.SetInt(key, *number);
    } else {
        prefs.SetFloat(key, std::get<float>(value));
    }
}

// Floats compare by bits, so NaN and -0.0 must come back as they went in.
void ExpectStored(IPlayerPrefs& prefs, const std::string& key, const PrefValue& value) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(prefs.HasKey(key));
    if (const auto* text = std::get_if<std::string>(&value)) {
        // The defaults passed here and below ("default", 99 and 99.0f) differ from every value in
        // the test's table, so a read that falls back to its default fails instead of passing by
        // chance.
        EXPECT_EQ(prefs.GetString(key, "default"), *text);
    } else if (const auto* number = std::get_if<int32_t>(&value)) {
        EXPECT_EQ(prefs.GetInt(key, 99), *number);
    } else {
        // With a plain comparison NaN would differ from itself and -0.0f would equal 0.0f. As
        // bits, 0.0f is 0x00000000 and -0.0f is 0x80000000, so a lost sign shows.
        EXPECT_EQ(std::bit_cast<uint32_t>(prefs.GetFloat(key, 99.0f)), std::bit_cast<uint32_t>(std::get<float>(value)));
    }
}

TYPED_TEST(PlayerPrefsContract, EveryKindReadsBackExactly) {
    using Limits = std::numeric_limits<float>;
    // The explicit types choose the variant's kind. The values sit where storage tends to lose
    // something: an empty text must still count as present, 1.0f / 3.0f has no short decimal form,
    // and the smallest denormal turns into 0 if it is flushed.
    const std::vector<std::pair<std::string, PrefValue>> cases = {
        {"text.empty", std::string()},
        {"text.plain", std::string("hello")},
        {"text.quotes", std::string("it's \"quoted\" `here`")},
        {"text.sql", std::string("x'); DELETE FROM prefs; --")},
        {"text.unicode", std::string("Валтор ✓ 🐈 ü")},
        {"text.lines", std::string("a\nb\r\n\tc")},
        {"text.json", std::string(R"({"List":[{"Id":0,"Type":3,"Json":"{\"Token\":\"t\"}"}]})")},
        {"text.long", std::string(100000, 'x')},
        {"int.zero", int32_t{0}},
        {"int.negative", int32_t{-12}},
        {"int.min", std::numeric_limits<int32_t>::min()},
        {"int.max", std::numeric_limits<int32_t>::max()},
        {"float.zero", 0.0f},
        {"float.negativezero", -0.0f},
        {"float.half", 1.5f},
        {"float.third", 1.0f / 3.0f},
        {"float.denormal", Limits::denorm_min()},
        {"float.max", Limits::max()},
        {"float.infinity", -Limits::infinity()},
        {"float.nan", Limits::quiet_NaN()},
    };
    // All 20 values are written before the single Settle, so they also have to survive side by
    // side in one save.
    for (const auto& [key, value] : cases) {
        Set(this->Prefs(), key, value);
    }
    this->Settle();
    for (const auto& [key, value] : cases) {
        ExpectStored(this->Prefs(), key, value);
    }
    // For FileStore this is the first save of all 20 values; for ReopenedFileStore it is a save
    // with nothing new to write, which must succeed as well.
    EXPECT_TRUE(this->Prefs().Save());
}

TYPED_TEST(PlayerPrefsContract, MissingKeyReadsAsZeroOrTheDefault) {
    // One unrelated key keeps the store from being empty, so "missing" is looked up among real
    // entries.
    this->Prefs().SetInt("other", 1);
    this->Settle();
    auto& prefs = this->Prefs();
    EXPECT_FALSE(prefs.HasKey("missing"));
    EXPECT_EQ(prefs.GetString("missing"), "");
    EXPECT_EQ(prefs.GetInt("missing"), 0);
    EXPECT_EQ(prefs.GetFloat("missing"), 0.0f);
    EXPECT_EQ(prefs.GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(prefs.GetInt("missing", 5), 5);
    EXPECT_EQ(prefs.GetFloat("missing", 2.5f), 2.5f);
    EXPECT_FALSE(prefs.HasKey("missing"));  // reading stores nothing
}

TYPED_TEST(PlayerPrefsContract, AnotherKindReadsAsZeroOrTheDefault) {
    this->Prefs().SetString("text", "12");
    this->Prefs().SetInt("int", 7);
    this->Prefs().SetFloat("float", 2.5f);
    this->Settle();
    auto& prefs = this->Prefs();

    // No conversion between kinds: text "12" is not the integer 12.
    EXPECT_EQ(prefs.GetInt("text"), 0);
    EXPECT_EQ(prefs.GetInt("text", 9), 9);
    EXPECT_EQ(prefs.GetFloat("text"), 0.0f);
    EXPECT_EQ(prefs.GetString("int"), "");
    EXPECT_EQ(prefs.GetString("int", "d"), "d");
    EXPECT_EQ(prefs.GetFloat("int"), 0.0f);
    EXPECT_EQ(prefs.GetFloat("int", 1.25f), 1.25f);
    // A converting store would truncate 2.5f and answer 2 here.
    EXPECT_EQ(prefs.GetInt("float"), 0);
    EXPECT_EQ(prefs.GetString("float"), "");

    // A default never hides a value of the asked kind.
    EXPECT_EQ(prefs.GetString("text", "d"), "12");
    EXPECT_EQ(prefs.GetInt("int", 9), 7);
    EXPECT_EQ(prefs.GetFloat("float", 9.0f), 2.5f);
}

TYPED_TEST(PlayerPrefsContract, WritingAnotherKindReplacesTheOldValue) {
    // Settling after every write makes each replacement meet a value that ReopenedFileStore has
    // already saved and loaded again, not just an unsaved one.
    auto write = [this](auto action) {
        action(this->Prefs());
        this->Settle();
    };
    write([](IPlayerPrefs& p) { p.SetInt("key", 5); });
    write([](IPlayerPrefs& p) { p.SetString("key", "five"); });
    EXPECT_EQ(this->Prefs().GetInt("key", -1), -1);
    EXPECT_EQ(this->Prefs().GetString("key"), "five");

    write([](IPlayerPrefs& p) { p.SetFloat("key", 5.5f); });
    EXPECT_EQ(this->Prefs().GetString("key", "none"), "none");
    EXPECT_EQ(this->Prefs().GetFloat("key"), 5.5f);

    write([](IPlayerPrefs& p) {
        p.SetInt("key", 6);
        p.SetInt("key", 7);  // the last write of a kind wins
    });
    EXPECT_EQ(this->Prefs().GetFloat("key", -1.0f), -1.0f);
    EXPECT_EQ(this->Prefs().GetInt("key"), 7);
}

TYPED_TEST(PlayerPrefsContract, DeleteKeyRemovesOnlyThatKey) {
    this->Prefs().SetString("token", "secret");
    // This key begins with "token", so a deletion that matched by prefix would take it too.
    this->Prefs().SetInt("token.id", 2);
    this->Prefs().SetFloat("volume", 0.5f);
    this->Settle();

    this->Prefs().DeleteKey("token");
    // Deleting a key that was never written must change nothing and must not make the following
    // save fail.
    this->Prefs().DeleteKey("never.written");
    this->Settle();
    EXPECT_FALSE(this->Prefs().HasKey("token"));
    EXPECT_EQ(this->Prefs().GetString("token", "gone"), "gone");
    EXPECT_EQ(this->Prefs().GetInt("token.id"), 2);
    EXPECT_EQ(this->Prefs().GetFloat("volume"), 0.5f);

    // Deleted and written again before the next save: the new value stands.
    this->Prefs().DeleteKey("volume");
    this->Prefs().SetString("volume", "loud");
    this->Prefs().SetInt("temp", 1);
    // Neither the write nor the deletion of "temp" has been saved yet, so the later one has to
    // cancel the earlier.
    this->Prefs().DeleteKey("temp");
    this->Settle();
    EXPECT_EQ(this->Prefs().GetString("volume"), "loud");
    EXPECT_FALSE(this->Prefs().HasKey("temp"));
}

TYPED_TEST(PlayerPrefsContract, DeleteAllRemovesEveryKeyButNotLaterWrites) {
    this->Prefs().SetString("player.dataprofile", "{}");
    this->Prefs().SetInt("notification.lastid", 4);
    this->Prefs().SetFloat("f", 1.0f);
    this->Settle();
    // Written after Settle, so DeleteAll faces saved entries and a pending write at once and must
    // drop both.
    this->Prefs().SetString("unsaved", "x");

    this->Prefs().DeleteAll();
    // This write and the clear go into the same save. The clear has to take effect first, or it
    // would remove "after" as well.
    this->Prefs().SetInt("after", 1);
    this->Settle();
    for (const char* key : {"player.dataprofile", "notification.lastid", "f", "unsaved"}) {
        EXPECT_FALSE(this->Prefs().HasKey(key)) << key;
    }
    EXPECT_EQ(this->Prefs().GetInt("after"), 1);

    this->Prefs().DeleteAll();
    this->Settle();
    EXPECT_FALSE(this->Prefs().HasKey("after"));
}

TYPED_TEST(PlayerPrefsContract, OddKeysAreDistinctAndExact) {
    // Case, trailing space, LIKE wildcards and SQL text are all plain bytes of a key.
    const std::vector<std::string> keys = {
        "a", "A", "a ", " a", "", " ", "'", "\"", "%", "_", "a%", "'; DROP TABLE prefs; --",
        "\" OR 1=1 --", "ключ", "🐈", "ValtorApi.Token", "ValtorApi.Token.", "x\ny",
    };
    for (size_t i = 0; i < keys.size(); ++i) {
        // Index plus 100 gives every key its own value and never 0, which a missing key would
        // return. Two keys treated as one would show the later value: if "a" and "A" were the
        // same, "a" would read 101 instead of 100.
        this->Prefs().SetInt(keys[i], static_cast<int32_t>(i) + 100);
    }
    this->Settle();
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(this->Prefs().GetInt(keys[i]), static_cast<int32_t>(i) + 100) << "key '" << keys[i] << "'";
    }

    // As a LIKE pattern "%" matches every key, so a deletion by pattern would empty the store. The
    // survivors checked below keep their values: "a" at index 0 has 100, "_" at 9 has 109 and "a%"
    // at 10 has 110.
    this->Prefs().DeleteKey("%");
    this->Prefs().DeleteKey("'; DROP TABLE prefs; --");
    this->Settle();
    EXPECT_FALSE(this->Prefs().HasKey("%"));
    EXPECT_FALSE(this->Prefs().HasKey("'; DROP TABLE prefs; --"));
    EXPECT_EQ(this->Prefs().GetInt("a%"), 110);
    EXPECT_EQ(this->Prefs().GetInt("a"), 100);
    EXPECT_EQ(this->Prefs().GetInt("_"), 109);
}

// SaveCount belongs to the in-memory class and not to the shared interface, hence a plain TEST. A
// write alone counts nothing, and a second Save without changes still counts.
TEST(MemoryPlayerPrefs, CountsSaves) {
    MemoryPlayerPrefs prefs;
    prefs.SetInt("k", 1);
    EXPECT_EQ(prefs.SaveCount(), 0);
    EXPECT_TRUE(prefs.Save());
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(prefs.SaveCount(), 2);
}

}  // namespace
}  // namespace tindrel::prefs
