// The tindrel executable's local saves, run as a player runs it: a child
// process against the local backend served in this process over loopback. A
// data folder it cannot write, or a disk that fills, fails the run; a kill
// during play keeps the last save the game acknowledged.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "foundation/storage/StoredKeys.h"
#include "platform/core/Log.h"
#include "platform/prefs/SqlitePlayerPrefs.h"
#include "tests/local-backend/LocalBackendFixture.h"

namespace tindrel::testing {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The content's web API settings name application 1; the key is the run's own.
constexpr std::int32_t RunAppId = 1;
constexpr const char* RunKey = "executable-test-key";
// No run may hang the suite.
constexpr auto RunLimit = std::chrono::seconds(120);

fs::path SourceContent() { return fs::path(TINDREL_SOURCE_DIR) / "content"; }

// FNV-1a, 64 bits, as the game logs each stored save document.
std::string Digest(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

// What the child does between fork and exec: only calls that are safe there.
struct ChildLimits {
    std::optional<rlim_t> FileSize;
    // Root writes through mode bits; without these capabilities it keeps to them.
    bool WithoutOverride = false;
};

// One run of the executable, its log read line by line as it comes.
class GameProcess {
public:
    GameProcess(const std::vector<std::string>& arguments, const ChildLimits& limits) {
        std::vector<char*> argv;
        std::string program = TINDREL_EXECUTABLE;
        argv.push_back(program.data());
        std::vector<std::string> copies = arguments;
        for (auto& argument : copies) argv.push_back(argument.data());
        argv.push_back(nullptr);
        int fds[2];
        if (::pipe(fds) != 0) return;
        _pid = ::fork();
        if (_pid == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            ::dup2(fds[1], STDERR_FILENO);
            ::close(fds[0]);
            ::close(fds[1]);
            if (limits.FileSize) {
                // A write past the limit fails with EFBIG, as on a full disk, instead of ending the process.
                ::signal(SIGXFSZ, SIG_IGN);
                rlimit limit{*limits.FileSize, *limits.FileSize};
                if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(120);
            }
            if (limits.WithoutOverride) {
                for (int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
                    if (::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0) ::_exit(121);
                }
            }
            ::setenv("TINDREL_WEBAPI_KEY", RunKey, 1);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        _read = fds[0];
    }
    ~GameProcess() {
        if (_pid > 0 && !_status) Kill();
        if (_read >= 0) ::close(_read);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool Started() const { return _pid > 0; }

    // The next whole line, or none once the output has ended or the run's time is up.
    std::optional<std::string> NextLine() {
        for (;;) {
            if (auto end = _buffer.find('\n'); end != std::string::npos) {
                std::string line = _buffer.substr(0, end);
                _buffer.erase(0, end + 1);
                Lines.push_back(line);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(_deadline - Clock::now());
            if (_read < 0 || left.count() <= 0) return std::nullopt;
            pollfd ready{_read, POLLIN, 0};
            if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
            char chunk[4096];
            const ssize_t got = ::read(_read, chunk, sizeof chunk);
            if (got <= 0) {
                ::close(_read);
                _read = -1;
                continue;
            }
            _buffer.append(chunk, static_cast<std::size_t>(got));
        }
    }

    // Reads to the end of the output and waits for the exit code (none when it did not exit).
    std::optional<int> Finish() {
        while (NextLine()) {
        }
        if (!_status) {
            if (_read >= 0) return std::nullopt;  // the time ran out
            int status = 0;
            ::waitpid(_pid, &status, 0);
            _status = status;
        }
        return WIFEXITED(*_status) ? std::optional<int>(WEXITSTATUS(*_status)) : std::nullopt;
    }

    // SIGKILL; then the rest of what it wrote.
    void Kill() {
        ::kill(_pid, SIGKILL);
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _status = status;
        while (NextLine()) {
        }
    }

    bool Logged(const std::string& text) const {
        for (const auto& line : Lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    std::string Log() const {
        std::string all;
        for (const auto& line : Lines) all += line + "\n";
        return all;
    }

    std::vector<std::string> Lines;

private:
    pid_t _pid = -1;
    int _read = -1;
    std::string _buffer;
    std::optional<int> _status;
    Clock::time_point _deadline = Clock::now() + RunLimit;
};

class ExecutableSave : public ::testing::Test {
protected:
    TempFolder Work;
    RunningBackend Backend{Work.Path() / "backend.db", {}, DemoContent(), {RunAppId, RunKey}};

    std::vector<std::string> Arguments(const fs::path& data, std::int64_t frames, const fs::path& content = SourceContent()) {
        return {"--headless", "--backend", Backend.Domain(), "--data", data.string(), "--content", content.string(),
                "--frames", std::to_string(frames), "--accept-privacy-policy",
                // The periodic saves wait while a new player's tutorial runs.
                "--skip-tutorial"};
    }
};

// A data folder that a first run filled, then made read-only by the owner's
// mode bits; root runs the game without the capabilities that write through them.
TEST_F(ExecutableSave, ARunOnAReadOnlyDataFolderFails) {
    const fs::path data = Work.Path() / "data";
    {
        GameProcess first(Arguments(data, 300), {});
        ASSERT_TRUE(first.Started());
        ASSERT_EQ(first.Finish(), std::optional<int>(0)) << first.Log();
    }
    ChildLimits limits;
    limits.WithoutOverride = ::geteuid() == 0;
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
    GameProcess game(Arguments(data, 300), limits);
    ASSERT_TRUE(game.Started());
    const auto code = game.Finish();
    fs::permissions(data, fs::perms::owner_all);
    ASSERT_TRUE(code.has_value()) << game.Log();
    EXPECT_NE(*code, 0) << game.Log();
    EXPECT_TRUE(game.Logged("[tindrel] The local save could not be stored; the run failed")) << game.Log();
    EXPECT_FALSE(game.Logged("Saved; the run ends")) << game.Log();
}

// A full disk, made honestly: the run's file size limit (RLIMIT_FSIZE) lets the
// store open and take the start's first writes, and refuses the log's growth
// once the game saves.
TEST_F(ExecutableSave, ARunWhoseDiskFillsFails) {
    const fs::path data = Work.Path() / "data";
    fs::create_directories(data);
    ChildLimits limits;
    limits.FileSize = 48 * 1024;
    GameProcess game(Arguments(data, 300), limits);
    ASSERT_TRUE(game.Started());
    const auto code = game.Finish();
    ASSERT_TRUE(code.has_value()) << game.Log();
    EXPECT_NE(*code, 0) << game.Log();
    EXPECT_TRUE(game.Logged("[SqlitePlayerPrefs] Can't save")) << game.Log();
    EXPECT_TRUE(game.Logged("[tindrel] The local save could not be stored; the run failed")) << game.Log();
}

// The preferences file the run keeps in its data folder.
fs::path StoreFile(const fs::path& data) {
    for (const auto& entry : fs::directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.starts_with("prefs.") && name.find('-') == std::string::npos) {
            return entry.path();
        }
    }
    return data / "prefs.db";
}

// The content with a local save every second of play, so a run saves often.
fs::path ContentSavingEverySecond(const fs::path& folder) {
    fs::copy(SourceContent(), folder, fs::copy_options::recursive);
    const fs::path settings = folder / "game_settings_config.json";
    nlohmann::ordered_json table;
    {
        std::ifstream in(settings);
        table = nlohmann::ordered_json::parse(in);
    }
    std::function<void(nlohmann::ordered_json&)> setFrequency = [&](nlohmann::ordered_json& node) {
        if (node.is_object()) {
            for (auto& [key, value] : node.items()) {
                if (key == "GameSaveFrequency") value = 1;
                setFrequency(value);
            }
        } else if (node.is_array()) {
            for (auto& value : node) setFrequency(value);
        }
    };
    setFrequency(table);
    std::ofstream(settings) << table.dump(2);
    return folder;
}

TEST_F(ExecutableSave, AKillDuringPlayKeepsTheLastAcknowledgedSave) {
    const fs::path data = Work.Path() / "data";
    const fs::path content = ContentSavingEverySecond(Work.Path() / "content");
    const std::regex stored(R"(\[LocalPlayerMigratableDao\] The save document is stored \((\d+) bytes, digest ([0-9a-f]{16})\))");
    std::mt19937 random(std::random_device{}());
    // Killed right after an acknowledgement, and somewhere within the next save's second.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<std::string> acknowledged;
        {
            GameProcess game(Arguments(data, 1'000'000, content), {});
            ASSERT_TRUE(game.Started());
            int seen = 0;
            while (auto line = game.NextLine()) {
                std::smatch match;
                if (std::regex_search(*line, match, stored) && ++seen == 3) break;
            }
            ASSERT_EQ(seen, 3) << game.Log();
            if (round > 0) std::this_thread::sleep_for(std::chrono::milliseconds(random() % 1000));
            game.Kill();
            for (const auto& line : game.Lines) {
                std::smatch match;
                if (std::regex_search(line, match, stored)) acknowledged.push_back(match[2]);
            }
        }
        core::LogCapture log;
        prefs::SqlitePlayerPrefs prefs(StoreFile(data));
        EXPECT_EQ(log.Count(core::LogLevel::Warning) + log.Count(core::LogLevel::Error), 0u);
        const std::string text = prefs.GetString(StoredKeys::DataProfile);
        ASSERT_FALSE(text.empty());
        EXPECT_TRUE(nlohmann::json::accept(text));
        const std::string digest = Digest(text);
        // The last acknowledged save, or one whose commit ended after the last
        // line was written: never an older one.
        if (digest != acknowledged.back()) {
            for (std::size_t i = 0; i + 1 < acknowledged.size(); ++i) {
                EXPECT_NE(digest, acknowledged[i]) << "an older save than the last acknowledged one";
            }
        }
    }
}

}  // namespace
}  // namespace tindrel::testing
