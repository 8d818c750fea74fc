/*
 * Checks how DeviceInfo makes, stores, repairs and refuses its id, where the default id path lies,
 * and how a locale string becomes a language. The id tests run on real files in a temporary folder
 * made afresh for each test, and most build a new DeviceInfo for a second look, so a value seen
 * again has to outlive the object that made it. The path and language tests change environment
 * variables of the whole process and rely on ScopedEnv to put them back.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <regex>
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/engine/DeviceInfo.h"

namespace tindrel::engine {
namespace {

namespace fs = std::filesystem;

// Neither "data" nor "data/tindrel" exists when a test starts. A test that needs something at path
// creates the folders itself; the first test leaves that to DeviceInfo and checks the modes it
// gives them.
class DeviceInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the real name over the six X's, so the pattern has to be a writable
        // string, and root can be taken from it only after the call.
        std::string pattern = (fs::path(::testing::TempDir()) / "engine-device-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        path = root / "data" / "tindrel" / "device-id";
    }
    void TearDown() override { fs::remove_all(root); }

    // Language and platform are fixed, so the id tests do not vary with the machine's locale.
    DeviceInfo Make() const { return DeviceInfo(DeviceInfoOptions{path, SystemLanguage::English, "Linux"}); }
    // The mask 0777 drops the file type bits, which stat puts in the same field, so results
    // compare directly with values like 0600.
    static mode_t ModeOf(const fs::path& file) {
        struct stat info {};
        EXPECT_EQ(::stat(file.c_str(), &info), 0);
        return info.st_mode & 0777;
    }
    // A file that cannot be opened reads as an empty string, so a missing file shows up as a text
    // mismatch.
    static std::string Read(const fs::path& file) {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path root;
    fs::path path;
};

TEST_F(DeviceInfoTest, TheIdIsMadeOnceKeptOwnerOnlyAndStableAcrossInstances) {
    // With a mask of 0 the system removes no bits: a folder requested with 0777 would keep 0777
    // and fail the checks for 0700. The mask belongs to the process, so it is put back before
    // anything else runs.
    const mode_t oldMask = ::umask(0);  // the modes must not depend on a permissive umask
    std::string first = Make().DeviceUniqueIdentifier();
    ::umask(oldMask);

    EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{32}"))) << first;
    EXPECT_EQ(ModeOf(path), 0600u);
    EXPECT_EQ(ModeOf(path.parent_path()), 0700u);
    EXPECT_EQ(ModeOf(path.parent_path().parent_path()), 0700u);
    // The newline is stored but is not part of the id: 32 digits in memory, 33 bytes on disk.
    EXPECT_EQ(Read(path), first + "\n");

    // The first call on the new object shows that the id was kept outside the old one; the second
    // shows that asking again changes nothing.
    DeviceInfo second = Make();
    EXPECT_EQ(second.DeviceUniqueIdentifier(), first);
    EXPECT_EQ(second.DeviceUniqueIdentifier(), first);

    // Another location is another device as far as the id goes.
    DeviceInfo elsewhere(DeviceInfoOptions{root / "other" / "device-id", SystemLanguage::English, "Linux"});
    EXPECT_NE(elsewhere.DeviceUniqueIdentifier(), first);
}

TEST_F(DeviceInfoTest, AnUnreadableStoredIdIsKeptAsideAndReplaced) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "not an id\n";
    core::LogCapture log;

    std::string id = Make().DeviceUniqueIdentifier();

    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}")));
    // The old content survives next to the new file, here as "device-id.bad".
    EXPECT_EQ(Read(fs::path(path.string() + ".bad")), "not an id\n");
    // A further instance gives the same id, so the replacement was stored and not made up for one
    // call.
    EXPECT_EQ(Make().DeviceUniqueIdentifier(), id);
    EXPECT_TRUE(log.Contains("[DeviceInfo] The stored device id is not valid"));
}

// A FIFO would block the read for ever and a link would be read through; each is
// renamed aside as it is, and what a link points to is left alone.
TEST_F(DeviceInfoTest, WhatIsNotARegularFileIsRenamedAsideUnreadAndReplaced) {
    const fs::path aside = fs::path(path.string() + ".bad");
    const fs::path target = root / "someone-elses-id";
    // Well formed on purpose: if the link were followed, this id would be accepted and returned,
    // and the EXPECT_NE below would catch it.
    const std::string targetId = "0123456789abcdef0123456789abcdef";
    // Make puts the object at path and hides nothing of the fixture's Make(), which builds the
    // DeviceInfo. IsKind judges what was moved aside.
    struct Case {
        const char* Name;
        std::function<void()> Make;
        std::function<bool(const fs::path&)> IsKind;
    };
    // symlink_status looks at the link itself, where status would report the regular file behind
    // it. The ASSERT leaves just its lambda, not the test.
    const Case cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
         [](const fs::path& p) { return fs::is_fifo(fs::symlink_status(p)); }},
        {"a link to a file holding an id",
         [&] {
             std::ofstream(target) << targetId << "\n";
             fs::create_symlink(target, path);
         },
         [](const fs::path& p) { return fs::is_symlink(fs::symlink_status(p)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Clears the ".bad" entry of the previous case too. The link's target lies directly under
        // root and is not touched.
        fs::remove_all(root / "data");
        fs::create_directories(path.parent_path());
        c.Make();
        core::LogCapture log;

        // A thread of its own turns a blocked read into a reported failure. The async policy
        // matters: a deferred task would not start until get(), and wait_for would never see it
        // ready.
        auto made = std::async(std::launch::async, [this] { return Make().DeviceUniqueIdentifier(); });
        if (made.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
            // Not fatal, so control goes on to release the thread. Returning early would still
            // hang, as the future's destructor waits for the task.
            ADD_FAILURE() << "reading the device id blocked";
            // Lets a blocked open of the FIFO return, so the test ends.
            ::close(::open(path.c_str(), O_WRONLY | O_NONBLOCK));
        }
        const std::string id = made.get();

        EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
        EXPECT_NE(id, targetId);
        EXPECT_TRUE(c.IsKind(aside));
        EXPECT_EQ(Read(path), id + "\n");
        EXPECT_EQ(Make().DeviceUniqueIdentifier(), id);
        EXPECT_TRUE(log.Contains("[DeviceInfo] The stored device id is not valid"));
    }
    EXPECT_EQ(Read(target), targetId + "\n");
}

TEST_F(DeviceInfoTest, AnIdFileOthersCouldReadIsNarrowedAndKept) {
    fs::create_directories(path.parent_path());
    const std::string stored = "0123456789abcdef0123456789abcdef";
    // The mode a stream gives a new file depends on the umask, so the chmod sets 0644 outright.
    std::ofstream(path) << stored << "\n";
    ::chmod(path.c_str(), 0644);

    EXPECT_EQ(Make().DeviceUniqueIdentifier(), stored);
    EXPECT_EQ(ModeOf(path), 0600u);
}

TEST_F(DeviceInfoTest, NoPlaceToKeepTheIdIsAnError) {
    fs::create_directories(root / "data");
    // A regular file in the folder's place defeats folder creation even for a superuser, which
    // withdrawn permissions would not.
    std::ofstream(root / "data" / "tindrel") << "a file where the folder should be";
    EXPECT_THROW(Make().DeviceUniqueIdentifier(), core::Exception);
}

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    // A null value unsets the variable. The old value is copied because setenv may invalidate what
    // getenv returned, and an empty optional tells "was unset" from "was empty". The name is kept
    // as a pointer and must outlive the object.
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { _old ? ::setenv(_name, _old->c_str(), 1) : ::unsetenv(_name); }

private:
    const char* _name;
    std::optional<std::string> _old;
};

TEST(DeviceInfoPathTest, TheDefaultPathFollowsTheDataHomeRules) {
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv data("XDG_DATA_HOME", "/srv/data");
        EXPECT_EQ(DeviceInfo::DefaultDeviceIdPath(), fs::path("/srv/data/tindrel/device-id"));
    }
    {
        ScopedEnv data("XDG_DATA_HOME", "relative/data");  // ignored, as the rules say
        EXPECT_EQ(DeviceInfo::DefaultDeviceIdPath(), fs::path("/home/player/.local/share/tindrel/device-id"));
    }
    {
        ScopedEnv data("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(DeviceInfo::DefaultDeviceIdPath(), fs::path("/home/player/.local/share/tindrel/device-id"));
    }
}

TEST(DeviceInfoLanguageTest, TheLocaleGivesTheSystemLanguage) {
    // Either "_" or "-" may follow the language, and an encoding or "@latin" does not change the
    // result. For Chinese the later parts decide: zh_CN and zh-Hans are simplified, zh_TW and
    // zh_Hant_HK traditional, and a bare zh is neither.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"ru_RU.UTF-8", SystemLanguage::Russian},
        {"be_BY", SystemLanguage::Belarusian},
        {"pt-BR", SystemLanguage::Portuguese},
        {"en", SystemLanguage::English},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"id_ID", SystemLanguage::Indonesian},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh-Hans", SystemLanguage::ChineseSimplified},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh_Hant_HK", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"C", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"xx_YY", SystemLanguage::Unknown},
    };
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(SystemLanguageFromLocale(locale), language) << locale;
    }

    // LC_ALL overrides the other two under POSIX, so a value from the machine running the test has
    // to go. German then shows that LC_MESSAGES wins over LANG, which would give French.
    ScopedEnv all("LC_ALL", nullptr);
    ScopedEnv messages("LC_MESSAGES", "de_DE.UTF-8");
    ScopedEnv lang("LANG", "fr_FR.UTF-8");
    EXPECT_EQ(DeviceInfo::LanguageFromEnvironment(), SystemLanguage::German);
    EXPECT_EQ(DeviceInfo().Language(), SystemLanguage::German);
    EXPECT_FALSE(DeviceInfo().PlatformName().empty());
}

}  // namespace
}  // namespace tindrel::engine
