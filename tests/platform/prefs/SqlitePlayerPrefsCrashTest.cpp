// What a killed process leaves behind. Each child opens its own store, reports
// over a pipe, and is killed with SIGKILL; the parent then opens the same file.
// Children leave only through _exit or the kill, never through the test
// framework's own exit path.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/core/Log.h"
#include "platform/prefs/SqlitePlayerPrefs.h"
#include "tests/platform/prefs/PrefsTestFiles.h"

namespace tindrel::prefs {
namespace {

namespace fs = std::filesystem;
using core::LogCapture;
using core::LogLevel;
using testing::TempDir;

class Child {
public:
    // Runs body in a child process; body reports through Report.
    explicit Child(const std::function<void(Child&)>& body) {
        int fds[2];
        if (::pipe(fds) != 0) {
            throw std::runtime_error("pipe failed");
        }
        _pid = ::fork();
        if (_pid < 0) {
            throw std::runtime_error("fork failed");
        }
        if (_pid == 0) {
            ::close(fds[0]);
            _write = fds[1];
            try {
                body(*this);
            } catch (...) {
                ::_exit(3);
            }
            for (;;) {
                ::pause();  // wait for the kill
            }
        }
        ::close(fds[1]);
        _read = fds[0];
    }
    ~Child() {
        if (_pid > 0 && !_reaped) {
            Kill();
        }
        if (_read >= 0) {
            ::close(_read);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // In the child.
    void Report(int32_t value) {
        if (::write(_write, &value, sizeof value) != static_cast<ssize_t>(sizeof value)) {
            ::_exit(4);
        }
    }
    [[noreturn]] void Fail() { ::_exit(5); }

    // In the parent: the next report, or nothing once the child is gone.
    std::optional<int32_t> Next() {
        int32_t value = 0;
        size_t got = 0;
        while (got < sizeof value) {
            ssize_t n = ::read(_read, reinterpret_cast<char*>(&value) + got, sizeof value - got);
            if (n <= 0) {
                return std::nullopt;
            }
            got += static_cast<size_t>(n);
        }
        return value;
    }

    // True when the child was still running when it was killed.
    bool Kill() {
        ::kill(_pid, SIGKILL);
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _reaped = true;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t _pid = -1;
    int _read = -1;
    int _write = -1;
    bool _reaped = false;
};

std::string TextValue(int i) { return "value '" + std::to_string(i) + "' ✓ \"q\""; }

TEST(SqlitePlayerPrefsCrash, SavedWritesSurviveAKillRightAfterSave) {
    TempDir dir;
    const fs::path path = dir / "prefs.db";
    constexpr int Count = 300;
    {
        Child child([&](Child& self) {
            SqlitePlayerPrefs prefs(path);
            for (int i = 0; i < Count; ++i) {
                prefs.SetString("text." + std::to_string(i), TextValue(i));
                prefs.SetInt("int." + std::to_string(i), i * -7919);
                prefs.SetFloat("float." + std::to_string(i), static_cast<float>(i) / 3.0f);
            }
            if (!prefs.Save()) {
                self.Fail();
            }
            self.Report(1);
        });
        ASSERT_EQ(child.Next(), std::optional<int32_t>(1));
        ASSERT_TRUE(child.Kill());
    }
    LogCapture log;
    SqlitePlayerPrefs prefs(path);
    for (int i = 0; i < Count; ++i) {
        ASSERT_EQ(prefs.GetString("text." + std::to_string(i)), TextValue(i)) << i;
        ASSERT_EQ(prefs.GetInt("int." + std::to_string(i)), i * -7919) << i;
        ASSERT_EQ(prefs.GetFloat("float." + std::to_string(i)), static_cast<float>(i) / 3.0f) << i;
    }
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u);
}

TEST(SqlitePlayerPrefsCrash, UnsavedWritesAreLostButTheSavedStateOpens) {
    TempDir dir;
    const fs::path path = dir / "prefs.db";
    {
        SqlitePlayerPrefs base(path);
        for (int i = 0; i < 50; ++i) {
            base.SetInt("base." + std::to_string(i), i);
        }
        ASSERT_TRUE(base.Save());
    }
    {
        Child child([&](Child& self) {
            SqlitePlayerPrefs prefs(path);
            for (int i = 0; i < 50; ++i) {
                prefs.SetString("base." + std::to_string(i), "changed");
            }
            prefs.DeleteAll();
            for (int i = 0; i < 3000; ++i) {
                prefs.SetString("new." + std::to_string(i), std::string(300, 'n'));
            }
            self.Report(1);
        });
        ASSERT_EQ(child.Next(), std::optional<int32_t>(1));
        ASSERT_TRUE(child.Kill());
    }
    LogCapture log;
    SqlitePlayerPrefs prefs(path);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(prefs.GetInt("base." + std::to_string(i), -1), i) << i;
    }
    EXPECT_FALSE(prefs.HasKey("new.0"));
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u);
}

// The child saves generation after generation; the kill lands at a different
// point of a save each round. Whatever it hits, the file opens and holds one
// whole generation, at least the last one the child saw saved.
// Saves one generation after another until killed: with Save, reporting each
// once it has returned; with SaveAsync, once its commit was acknowledged while
// the loop went on. What the kill leaves is one whole generation, never older
// than the last one reported.
void KillDuringSaves(bool inBackground) {
    constexpr int Rounds = 6;
    constexpr int Keys = 150;
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TempDir dir;
        const fs::path path = dir / "prefs.db";
        int32_t lastReported = 0;
        {
            Child child([&](Child& self) {
                SqlitePlayerPrefs prefs(path);
                for (int32_t generation = 1;; ++generation) {
                    const std::string text = std::to_string(generation) + std::string(100, 'g');
                    for (int i = 0; i < Keys; ++i) {
                        prefs.SetString("k." + std::to_string(i), text);
                    }
                    prefs.SetInt("generation", generation);
                    if (!inBackground) {
                        if (!prefs.Save()) self.Fail();
                        self.Report(generation);
                        continue;
                    }
                    prefs.SaveAsync([&self, generation](bool stored) {
                        if (!stored) self.Fail();
                        self.Report(generation);
                    });
                    prefs.CollectSaves();
                }
            });
            auto first = child.Next();
            ASSERT_TRUE(first.has_value());
            lastReported = *first;
            ::usleep(static_cast<useconds_t>(round * 1500));
            ASSERT_TRUE(child.Kill());
            while (auto more = child.Next()) {
                lastReported = *more;
            }
        }
        LogCapture log;
        SqlitePlayerPrefs prefs(path);
        EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u);
        const int32_t generation = prefs.GetInt("generation");
        EXPECT_GE(generation, lastReported);
        if (!inBackground) {
            EXPECT_LE(generation, lastReported + 1);  // saved, killed before it could report
        }
        const std::string text = std::to_string(generation) + std::string(100, 'g');
        int mismatched = 0;
        for (int i = 0; i < Keys; ++i) {
            mismatched += prefs.GetString("k." + std::to_string(i)) != text ? 1 : 0;
        }
        EXPECT_EQ(mismatched, 0);
    }
}

TEST(SqlitePlayerPrefsCrash, AKillDuringSaveLeavesOneWholeSavedState) { KillDuringSaves(false); }

TEST(SqlitePlayerPrefsCrash, AKillDuringBackgroundSavesKeepsTheLastAcknowledgedOne) { KillDuringSaves(true); }

// Another program's database, killed with its log still beside it: the log
// is part of what is moved aside, or it would be replayed into the new file.
TEST(SqlitePlayerPrefsCrash, TheLogOfABadFileIsMovedAsideWithIt) {
    TempDir dir;
    const fs::path path = dir / "prefs.db";
    {
        Child child([&](Child& self) {
            sqlite3* db = nullptr;
            if (sqlite3_open(path.c_str(), &db) != SQLITE_OK ||
                sqlite3_exec(db, "PRAGMA journal_mode = WAL; CREATE TABLE other (x); INSERT INTO other VALUES (42)",
                             nullptr, nullptr, nullptr) != SQLITE_OK) {
                self.Fail();
            }
            self.Report(1);
        });
        ASSERT_EQ(child.Next(), std::optional<int32_t>(1));
        ASSERT_TRUE(child.Kill());
    }
    ASSERT_TRUE(fs::exists(testing::Beside(path, "-wal")));
    {
        LogCapture log;
        SqlitePlayerPrefs prefs(path);
        EXPECT_TRUE(log.Contains("Moved the unreadable preferences"));
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
        prefs.SetInt("new", 1);
        EXPECT_TRUE(prefs.Save());
    }
    EXPECT_EQ(SqlitePlayerPrefs(path).GetInt("new"), 1);

    // The backup with its log still holds the other program's row.
    sqlite3* backup = nullptr;
    ASSERT_EQ(sqlite3_open(testing::Beside(path, ".bad").c_str(), &backup), SQLITE_OK);
    int value = 0;
    sqlite3_exec(
        backup, "SELECT x FROM other",
        [](void* out, int, char** row, char**) {
            *static_cast<int*>(out) = std::stoi(row[0]);
            return 0;
        },
        &value, nullptr);
    sqlite3_close(backup);
    EXPECT_EQ(value, 42);
}

}  // namespace
}  // namespace tindrel::prefs
