/*
 * Exercises what the file-backed store adds to the common contract: file modes and locations,
 * damaged or blocked paths, failed commits, background saves and foreign rows. Most tests let one
 * store write and close, then open a second one on the same path, so that the answers come from
 * disk and not from memory. RawDb and the file helpers act as the outside world, which damages the
 * file, locks it or adds rows. LogCapture is created before the step whose messages matter, since
 * its counts are part of what is checked.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/prefs/SqlitePlayerPrefs.h"
#include "tests/platform/prefs/PrefsTestFiles.h"

namespace tindrel::prefs {
namespace {

namespace fs = std::filesystem;
using core::LogCapture;
using core::LogLevel;
using testing::Beside;
using testing::ModeOf;
using testing::ReadFile;
using testing::ScopedEnv;
using testing::ScopedUmask;
using testing::TempDir;
using testing::WriteFile;

// A raw connection for making files the store did not write.
class RawDb {
public:
    // sqlite3_open creates the database when there is none, so RawDb can also start a file from
    // nothing.
    explicit RawDb(const fs::path& path) { sqlite3_open(path.c_str(), &_db); }
    ~RawDb() { sqlite3_close(_db); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;
    // Returns SQLite's result code. Tests that rely on holding a lock assert SQLITE_OK, because
    // without the lock the save they expect to fail would succeed.
    int Exec(const std::string& sql) { return sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, nullptr); }

private:
    sqlite3* _db = nullptr;
};

// The 400 fillers of 200 bytes come to 80000 bytes, enough for the file to span many pages and
// leave room for damage. The store closes on return, and SQLite then folds its log into the main
// file, so callers can alter that file directly.
void SaveFewValues(const fs::path& path) {
    SqlitePlayerPrefs prefs(path);
    prefs.SetString("player.dataprofile", "{\"__version\":3}");
    for (int i = 0; i < 400; ++i) {
        prefs.SetString("filler." + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
    }
    ASSERT_TRUE(prefs.Save());
}

TEST(SqlitePlayerPrefs, UnsavedWritesAreSavedWhenTheStoreCloses) {
    TempDir dir;
    {
        SqlitePlayerPrefs prefs(dir / "prefs.db");
        prefs.SetInt("saved", 1);
        ASSERT_TRUE(prefs.Save());
        // Both kinds of pending change, a write and a deletion, are left for the destructor to
        // save.
        prefs.SetInt("at.close", 2);
        prefs.DeleteKey("saved");
    }
    SqlitePlayerPrefs reopened(dir / "prefs.db");
    EXPECT_FALSE(reopened.HasKey("saved"));
    EXPECT_EQ(reopened.GetInt("at.close"), 2);
}

TEST(SqlitePlayerPrefs, FoldersAndFilesAreOwnerOnlyWhateverTheUmask) {
    TempDir dir;
    // A mask of 0 removes no permission bits, so the narrow modes below can come only from the
    // store itself and not from the user's settings.
    ScopedUmask openMask(0);
    // Neither "a" nor "b" exists, so the store has to create both folders.
    const fs::path path = dir / "a" / "b" / "prefs.db";
    {
        SqlitePlayerPrefs prefs(path);
        prefs.SetString("ValtorApi.Token", "token");
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(ModeOf(dir / "a"), 0700);
        EXPECT_EQ(ModeOf(dir / "a" / "b"), 0700);
        EXPECT_EQ(ModeOf(path), 0600);
        // The log holds the saved token until it is checkpointed.
        ASSERT_NE(ModeOf(Beside(path, "-wal")), -1);
        EXPECT_EQ(ModeOf(Beside(path, "-wal")), 0600);
        EXPECT_EQ(ModeOf(Beside(path, "-shm")), 0600);
    }
    EXPECT_EQ(ModeOf(path), 0600);
}

TEST(SqlitePlayerPrefs, AWiderExistingFileIsRestricted) {
    TempDir dir;
    const fs::path path = dir / "prefs.db";
    SaveFewValues(path);
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);

    SqlitePlayerPrefs prefs(path);
    // Checked before any write or save: opening the file is enough to narrow it from 0644 to 0600.
    EXPECT_EQ(ModeOf(path), 0600);
    EXPECT_EQ(prefs.GetString("player.dataprofile"), "{\"__version\":3}");
}

TEST(SqlitePlayerPrefs, DefaultPathFollowsTheDataHome) {
    struct Case {
        const char* Name;
        std::optional<std::string> DataHome;
        std::optional<std::string> Home;
        fs::path Expected;
    };
    // An unset, an empty and a relative data home all lead to the same fallback under HOME. Unset
    // and empty are separate cases because getenv returns null for one and an empty string for the
    // other.
    const std::vector<Case> cases = {
        {"data home", "/data/me", "/home/me", "/data/me/tindrel/prefs.db"},
        {"no data home", std::nullopt, "/home/me", "/home/me/.local/share/tindrel/prefs.db"},
        {"empty data home", "", "/home/me", "/home/me/.local/share/tindrel/prefs.db"},
        {"relative data home is ignored", "rel/data", "/home/me", "/home/me/.local/share/tindrel/prefs.db"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // These guards live for one round of the loop, so the old environment is back before the
        // next case sets its own.
        ScopedEnv dataHome("XDG_DATA_HOME", c.DataHome);
        ScopedEnv home("HOME", c.Home);
        EXPECT_EQ(SqlitePlayerPrefs::DefaultPath(), c.Expected);
    }
}

TEST(SqlitePlayerPrefs, DefaultStoreLivesInTheDataHomeAndAPathOverridesIt) {
    TempDir dir;
    ScopedEnv dataHome("XDG_DATA_HOME", (dir / "data").string());
    {
        SqlitePlayerPrefs prefs;
        EXPECT_EQ(prefs.Path(), dir / "data" / "tindrel" / "prefs.db");
        prefs.SetInt("where", 1);
        ASSERT_TRUE(prefs.Save());
    }
    EXPECT_EQ(ModeOf(dir / "data"), 0700);
    EXPECT_EQ(ModeOf(dir / "data" / "tindrel"), 0700);
    // Opens the default store's file by its explicit path, which proves that the value really
    // landed there.
    EXPECT_EQ(SqlitePlayerPrefs(dir / "data" / "tindrel" / "prefs.db").GetInt("where"), 1);

    {
        SqlitePlayerPrefs custom(dir / "custom" / "settings.sqlite");
        custom.SetInt("where", 2);
        ASSERT_TRUE(custom.Save());
    }
    EXPECT_EQ(SqlitePlayerPrefs(dir / "custom" / "settings.sqlite").GetInt("where"), 2);
    // Still 1: the store with its own path wrote 2 to its own file and left the default one alone.
    EXPECT_EQ(SqlitePlayerPrefs().GetInt("where"), 1);
}

// One way to spoil the file at a path, with a name for the failure message. Make runs before any
// store under test opens that path.
struct BadFile {
    const char* Name;
    std::function<void(const fs::path&)> Make;
};

// Damage a saved file in place: its pages, or its length.
void Overwrite(const fs::path& path, size_t offset, size_t count) {
    std::string bytes = ReadFile(path);
    // Keeps the loop inside the string. The damaged-pages case needs 4096 + 12288 = 16384 bytes;
    // with fewer, the assertion leaves this function before anything is written.
    ASSERT_GE(bytes.size(), offset + count);
    for (size_t i = 0; i < count; ++i) {
        // A fixed pattern rather than random bytes, so a failure can be repeated: i = 0 gives
        // 0xA5, i = 1 gives 0xA5 ^ 0x1F = 0xBA.
        bytes[offset + i] = static_cast<char>(0xA5 ^ (i * 31));
    }
    WriteFile(path, bytes);
}

const std::vector<BadFile>& BadFiles() {
    static const std::vector<BadFile> files = {
        {"text, not a database", [](const fs::path& p) { WriteFile(p, "this is not a database\n"); }},
        {"damaged pages",
         [](const fs::path& p) {
             SaveFewValues(p);
             // The first 4096 bytes, including SQLite's header, stay intact, so the file still
             // looks like a database at first sight. The damage covers bytes 4096 to 16383.
             Overwrite(p, 4096, 3 * 4096);
         }},
        {"cut short",
         [](const fs::path& p) {
             SaveFewValues(p);
             // Leaves 6096 bytes, while the untouched header still describes the full file.
             fs::resize_file(p, 4096 + 2000);
         }},
        {"someone else's table",
         [](const fs::path& p) {
             RawDb raw(p);
             // This is a sound database, and its table even has the expected name. Only the
             // columns differ, so a check that SQLite can open the file, or that the table exists,
             // would accept it.
             raw.Exec("CREATE TABLE prefs (name TEXT, data BLOB); INSERT INTO prefs VALUES ('x', 'y')");
         }},
    };
    return files;
}

TEST(SqlitePlayerPrefs, ABadFileIsMovedAsideAndTheStoreStartsEmpty) {
    for (const auto& bad : BadFiles()) {
        SCOPED_TRACE(bad.Name);
        TempDir dir;
        const fs::path path = dir / "prefs.db";
        bad.Make(path);
        // Read before the store touches the file, to compare with the backup later.
        const std::string original = ReadFile(path);
        {
            LogCapture log;
            SqlitePlayerPrefs prefs(path);
            EXPECT_TRUE(log.Contains("[SqlitePlayerPrefs] Moved the unreadable preferences to " +
                                     Beside(path, ".bad").string()));
            // Recovery succeeded and the new file can be saved, so it must not be reported as an
            // error.
            EXPECT_EQ(log.Count(LogLevel::Error), 0u);
            EXPECT_FALSE(prefs.HasKey("player.dataprofile"));
            prefs.SetInt("fresh", 1);
            EXPECT_TRUE(prefs.Save());
        }
        // EXPECT_TRUE around == keeps a mismatch from printing two whole binary files.
        EXPECT_TRUE(ReadFile(Beside(path, ".bad")) == original) << "the backup differs from the bad file";
        EXPECT_EQ(ModeOf(path), 0600);

        LogCapture log;
        SqlitePlayerPrefs reopened(path);
        EXPECT_EQ(reopened.GetInt("fresh"), 1);
        // The replacement must itself be a good file: opening it again may not warn or move it
        // aside.
        EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    }
}

TEST(SqlitePlayerPrefs, AnEarlierBackupIsNeverOverwritten) {
    TempDir dir;
    const fs::path path = dir / "prefs.db";
    WriteFile(Beside(path, ".bad"), "first bad file");
    WriteFile(path, "second bad file");
    LogCapture log;
    SqlitePlayerPrefs prefs(path);
    EXPECT_EQ(ReadFile(Beside(path, ".bad")), "first bad file");
    // With ".bad" taken, the next backup gets a number, and both bad files survive.
    EXPECT_EQ(ReadFile(Beside(path, ".bad.1")), "second bad file");
    EXPECT_TRUE(prefs.Save());
}

// Each case puts an obstacle in the way of the store. The store must go on working in memory,
// report a failed save, and leave the obstacle and the folder's entries as they were.
TEST(SqlitePlayerPrefs, AnUnusablePathKeepsPreferencesInMemoryAndSaveFails) {
    struct Case {
        const char* Name;
        std::function<fs::path(const TempDir&)> Make;  // returns the store's path
        std::function<void(const TempDir&)> ExpectUntouched;
    };
    const std::vector<Case> cases = {
        {"path is a folder",
         [](const TempDir& d) {
             fs::create_directory(d / "prefs.db");
             WriteFile(d / "prefs.db" / "inside", "keep me");
             return d / "prefs.db";
         },
         [](const TempDir& d) { EXPECT_EQ(ReadFile(d / "prefs.db" / "inside"), "keep me"); }},
        {"folder is a file",
         [](const TempDir& d) {
             WriteFile(d / "tindrel", "keep me");
             return d / "tindrel" / "prefs.db";
         },
         [](const TempDir& d) { EXPECT_EQ(ReadFile(d / "tindrel"), "keep me"); }},
        // An empty file reads as an empty database: followed, it would be made one.
        {"path is a symbolic link",
         [](const TempDir& d) {
             WriteFile(d / "elsewhere", "");
             ::chmod((d / "elsewhere").c_str(), 0644);
             fs::create_symlink(d / "elsewhere", d / "prefs.db");
             return d / "prefs.db";
         },
         [](const TempDir& d) {
             EXPECT_TRUE(fs::is_symlink(d / "prefs.db"));
             EXPECT_EQ(ReadFile(d / "elsewhere"), "");
             EXPECT_EQ(ModeOf(d / "elsewhere"), 0644);
         }},
        {"path is a FIFO",
         [](const TempDir& d) {
             // Opening a FIFO can block until its other end is opened too, so a store that simply
             // opened the path could hang here.
             EXPECT_EQ(::mkfifo((d / "prefs.db").c_str(), 0600), 0);
             return d / "prefs.db";
         },
         [](const TempDir& d) { EXPECT_TRUE(fs::is_fifo(d / "prefs.db")); }},
        {"the log beside it is a symbolic link",
         [](const TempDir& d) {
             WriteFile(d / "elsewhere", "keep me");
             // This is the name SQLite gives its log, so following the link would send log writes
             // into "elsewhere".
             fs::create_symlink(d / "elsewhere", d / "prefs.db-wal");
             return d / "prefs.db";
         },
         [](const TempDir& d) { EXPECT_EQ(ReadFile(d / "elsewhere"), "keep me"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TempDir dir;
        const fs::path path = c.Make(dir);
        // Lists the names directly inside the folder. Comparing the sets from before and after
        // catches a stray database, log or ".bad" file.
        const auto entries = [&] {
            std::set<fs::path> names;
            for (const auto& entry : fs::directory_iterator(dir.Path())) names.insert(entry.path());
            return names;
        };
        const std::set<fs::path> before = entries();
        LogCapture log;
        {
            SqlitePlayerPrefs prefs(path);
            EXPECT_TRUE(log.Contains("[SqlitePlayerPrefs] Preferences are kept in memory only"));
            prefs.SetString("k", "v");
            EXPECT_EQ(prefs.GetString("k"), "v");
            // Drops the messages from opening, so the single error counted below belongs to Save.
            log.Clear();
            EXPECT_FALSE(prefs.Save());
            EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        }
        c.ExpectUntouched(dir);
        // Compared after the store has closed with "k" still unsaved, so the destructor must not
        // create anything either.
        EXPECT_EQ(entries(), before);
    }
}

// Links are refused at the file, not on the way to it: a data folder may be linked.
TEST(SqlitePlayerPrefs, AFolderReachedThroughALinkIsUsed) {
    TempDir dir;
    fs::create_directory(dir / "real");
    fs::create_directory_symlink(dir / "real", dir / "linked");
    {
        SqlitePlayerPrefs prefs(dir / "linked" / "prefs.db");
        prefs.SetInt("kept", 4);
        EXPECT_TRUE(prefs.Save());
    }
    // Read back through the real folder, to show that the file went to the link's target.
    SqlitePlayerPrefs reopened(dir / "real" / "prefs.db");
    EXPECT_EQ(reopened.GetInt("kept"), 4);
}

TEST(SqlitePlayerPrefs, AFailedSaveKeepsTheWritesForTheNextSave) {
    TempDir dir;
    const fs::path path = dir / "prefs.db";
    SqlitePlayerPrefs prefs(path);
    prefs.SetInt("kept", 1);
    prefs.SetString("kind", "text");
    ASSERT_TRUE(prefs.Save());

    // Three different changes wait for the save that will fail: a new key, a value changing its
    // kind, and a deletion.
    prefs.SetInt("new", 2);
    prefs.SetFloat("kind", 0.25f);
    prefs.DeleteKey("kept");
    {
        RawDb other(path);  // another writer holds the file
        // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write, so Save
        // can't commit until the rollback.
        ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
        LogCapture log;
        EXPECT_FALSE(prefs.Save());
        EXPECT_TRUE(log.Contains("[SqlitePlayerPrefs] Can't save"));
        EXPECT_EQ(prefs.GetInt("new"), 2);
        other.Exec("ROLLBACK");
    }
    {
        SqlitePlayerPrefs meanwhile(path);  // the failed save wrote nothing
        EXPECT_EQ(meanwhile.GetInt("kept"), 1);
        EXPECT_FALSE(meanwhile.HasKey("new"));
    }
    // Nothing was set again since the failure, so what this saves can only be the writes kept from
    // it.
    ASSERT_TRUE(prefs.Save());
    SqlitePlayerPrefs reopened(path);
    EXPECT_FALSE(reopened.HasKey("kept"));
    EXPECT_EQ(reopened.GetInt("new"), 2);
    EXPECT_EQ(reopened.GetFloat("kind"), 0.25f);
}

TEST(SqlitePlayerPrefs, ABackgroundSaveAnswersFromALaterCallAndClosingWaitsForIt) {
    TempDir dir;
    const fs::path path = dir / "prefs.db";
    // Declared outside the block because the listeners hold a reference to it and it is read after
    // the store is gone.
    std::vector<bool> answers;
    {
        SqlitePlayerPrefs prefs(path);
        prefs.SetInt("first", 1);
        prefs.SaveAsync([&](bool stored) { answers.push_back(stored); });
        EXPECT_TRUE(answers.empty()) << "the caller never waits for the commit";
        // Save waits for the earlier background commit and delivers its answer before returning,
        // which makes the next check independent of timing.
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(answers, std::vector<bool>{true});
        prefs.SetInt("pending.at.close", 2);
        prefs.SaveAsync([&](bool stored) { answers.push_back(stored); });
    }
    // The second listener stays silent, yet its value is in the file below: closing finishes the
    // commit but drops the answer.
    EXPECT_EQ(answers.size(), 1u) << "no listener is called from the store's destruction";
    SqlitePlayerPrefs reopened(path);
    EXPECT_EQ(reopened.GetInt("first"), 1);
    EXPECT_EQ(reopened.GetInt("pending.at.close"), 2);
}

TEST(SqlitePlayerPrefs, ATextEncodedLaterIsEncodedOnceWhereverItIsNeededFirst) {
    TempDir dir;
    const fs::path path = dir / "prefs.db";
    // Atomic because a background commit may run an encoder away from the test's thread. The
    // counters outlive the store, since the encoders refer to them.
    std::atomic<int> committed{0};
    std::atomic<int> read{0};
    std::atomic<int> replaced{0};
    {
        SqlitePlayerPrefs prefs(path);
        prefs.SetStringLater("committed", [&] { ++committed; return std::string("made on commit"); });
        prefs.SetStringLater("read", [&] { ++read; return std::string("made on read"); });
        prefs.SetStringLater("replaced", [&] { ++replaced; return std::string("never made"); });
        // Replaces the text before anything has asked for it, so its encoder must never run and
        // its count stays 0.
        prefs.SetString("replaced", "written over it");
        // The read comes before any save and forces the encoding. The commit then has to reuse
        // that text, or the count would reach 2.
        EXPECT_EQ(prefs.GetString("read"), "made on read");
        prefs.SaveAsync();
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(prefs.GetString("committed"), "made on commit");
        EXPECT_EQ(prefs.GetString("read"), "made on read");
        // A save with nothing new must not encode the texts again.
        ASSERT_TRUE(prefs.Save());
    }
    EXPECT_EQ(committed.load(), 1);
    EXPECT_EQ(read.load(), 1);
    EXPECT_EQ(replaced.load(), 0);
    SqlitePlayerPrefs reopened(path);
    EXPECT_EQ(reopened.GetString("committed"), "made on commit");
    EXPECT_EQ(reopened.GetString("read"), "made on read");
    EXPECT_EQ(reopened.GetString("replaced"), "written over it");
}

// Another writer holds the file, so the writer's commits fail (after SQLite's
// busy wait) until it lets go.
TEST(SqlitePlayerPrefs, AFailedBackgroundCommitIsLoggedOnceAndItsWritesGoIntoTheNext) {
    TempDir dir;
    const fs::path path = dir / "prefs.db";
    SqlitePlayerPrefs prefs(path);
    prefs.SetInt("a", 1);
    prefs.SetInt("gone", 1);
    ASSERT_TRUE(prefs.Save());
    std::vector<std::string> answers;
    // Builds a listener that records its name and result. The name is captured by value because
    // the parameter ends when this lambda returns.
    auto answer = [&](std::string name) { return [&answers, name](bool stored) { answers.push_back(name + (stored ? " stored" : " failed")); }; };
    LogCapture log;
    {
        RawDb other(path);
        ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
        prefs.SetInt("a", 2);
        prefs.SaveAsync(answer("first"));
        prefs.SetInt("b", 3);
        prefs.DeleteKey("gone");
        prefs.SaveAsync(answer("second"));
        // Waits for both queued commits and fails like them. By the time it returns, both
        // listeners have been answered, in the order of their calls.
        EXPECT_FALSE(prefs.Save());
        other.Exec("ROLLBACK");
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"first failed", "second failed"}));
    // Three saves failed in a row, but only the first failure is logged.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("[SqlitePlayerPrefs] Can't save"));
    {
        SqlitePlayerPrefs meanwhile(path);
        EXPECT_EQ(meanwhile.GetInt("a"), 1);
        EXPECT_FALSE(meanwhile.HasKey("b"));
    }

    prefs.SetInt("c", 4);
    prefs.SaveAsync(answer("third"));
    // Besides "c", this commit carries everything the failed ones left behind: a = 2, b = 3 and
    // the deletion of "gone".
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(answers.back(), "third stored");
    // The first success after a run of failures is logged too, so the log shows that the trouble
    // ended.
    EXPECT_TRUE(log.Contains("[SqlitePlayerPrefs] Saved " + path.string() + " again"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    SqlitePlayerPrefs reopened(path);
    EXPECT_EQ(reopened.GetInt("a"), 2);
    EXPECT_EQ(reopened.GetInt("b"), 3);
    EXPECT_EQ(reopened.GetInt("c"), 4);
    EXPECT_FALSE(reopened.HasKey("gone"));
}

TEST(SqlitePlayerPrefs, AClearAfterAFailedCommitIsNotUndoneByItsRetry) {
    TempDir dir;
    const fs::path path = dir / "prefs.db";
    SqlitePlayerPrefs prefs(path);
    prefs.SetInt("old", 1);
    ASSERT_TRUE(prefs.Save());
    {
        LogCapture quiet;
        RawDb other(path);
        ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
        prefs.SetInt("old", 2);
        prefs.SetInt("dropped", 5);
        EXPECT_FALSE(prefs.Save());
        other.Exec("ROLLBACK");
    }
    // At this point the file still holds old = 1, and the failed save has left old = 2 and dropped
    // = 5 to be retried. The clear has to cancel those as well, or the next save would bring both
    // keys back.
    prefs.DeleteAll();
    prefs.SetInt("new", 3);
    ASSERT_TRUE(prefs.Save());
    SqlitePlayerPrefs reopened(path);
    EXPECT_FALSE(reopened.HasKey("old"));
    EXPECT_FALSE(reopened.HasKey("dropped"));
    EXPECT_EQ(reopened.GetInt("new"), 3);
}

TEST(SqlitePlayerPrefs, RowsItDidNotWriteAreIgnored) {
    TempDir dir;
    const fs::path path = dir / "prefs.db";
    {
        SqlitePlayerPrefs prefs(path);
        // A real save first, so that the table exists in the store's own layout before the raw
        // rows go in.
        prefs.SetInt("good", 1);
        ASSERT_TRUE(prefs.Save());
    }
    {
        RawDb raw(path);
        // Each row is unreadable in its own way. For example, 1099511627776 is 2^40, beyond the
        // int32_t maximum of 2147483647; keeping just its low 32 bits would turn it into a
        // believable 0.
        ASSERT_EQ(raw.Exec("INSERT INTO prefs VALUES ('unknown.kind', 9, 'x'), ('int.as.text', 1, 'abc'), "
                           "('int.too.big', 1, 1099511627776), ('float.as.real', 2, 1.5), ('text.as.int', 0, 5)"),
                  SQLITE_OK);
    }
    LogCapture log;
    SqlitePlayerPrefs prefs(path);
    EXPECT_EQ(prefs.GetInt("good"), 1);
    for (const char* key : {"unknown.kind", "int.as.text", "int.too.big", "float.as.real", "text.as.int"}) {
        EXPECT_FALSE(prefs.HasKey(key)) << key;
    }
    // One message gives the total of five; the valid row "good" is not counted.
    EXPECT_TRUE(log.Contains("Ignored 5 unreadable entries"));
}

}  // namespace
}  // namespace tindrel::prefs
