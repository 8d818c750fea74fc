#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/engine/DeviceInfo.h"

namespace tindrel::engine {
namespace {

namespace fs = std::filesystem;

class DeviceInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::path(::testing::TempDir()) / "engine-device-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        path = root / "data" / "tindrel" / "device-id";
    }
    void TearDown() override { fs::remove_all(root); }

    DeviceInfo Make() const { return DeviceInfo(DeviceInfoOptions{path, SystemLanguage::English, "Linux"}); }
    static mode_t ModeOf(const fs::path& file) {
        struct stat info {};
        EXPECT_EQ(::stat(file.c_str(), &info), 0);
        return info.st_mode & 0777;
    }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path root;
    fs::path path;
};

TEST_F(DeviceInfoTest, TheIdIsMadeOnceKeptOwnerOnlyAndStableAcrossInstances) {
    const mode_t oldMask = ::umask(0);  // the modes must not depend on a permissive umask
    std::string first = Make().DeviceUniqueIdentifier();
    ::umask(oldMask);

    EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{32}"))) << first;
    EXPECT_EQ(ModeOf(path), 0600u);
    EXPECT_EQ(ModeOf(path.parent_path()), 0700u);
    EXPECT_EQ(ModeOf(path.parent_path().parent_path()), 0700u);
    EXPECT_EQ(Read(path), first + "\n");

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
    EXPECT_EQ(Read(fs::path(path.string() + ".bad")), "not an id\n");
    EXPECT_EQ(Make().DeviceUniqueIdentifier(), id);
    EXPECT_TRUE(log.Contains("[DeviceInfo] The stored device id is not valid"));
}

TEST_F(DeviceInfoTest, AnIdFileOthersCouldReadIsNarrowedAndKept) {
    fs::create_directories(path.parent_path());
    const std::string stored = "0123456789abcdef0123456789abcdef";
    std::ofstream(path) << stored << "\n";
    ::chmod(path.c_str(), 0644);

    EXPECT_EQ(Make().DeviceUniqueIdentifier(), stored);
    EXPECT_EQ(ModeOf(path), 0600u);
}

TEST_F(DeviceInfoTest, NoPlaceToKeepTheIdIsAnError) {
    fs::create_directories(root / "data");
    std::ofstream(root / "data" / "tindrel") << "a file where the folder should be";
    EXPECT_THROW(Make().DeviceUniqueIdentifier(), core::Exception);
}

// Sets an environment variable for one scope.
class ScopedEnv {
public:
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

    ScopedEnv all("LC_ALL", nullptr);
    ScopedEnv messages("LC_MESSAGES", "de_DE.UTF-8");
    ScopedEnv lang("LANG", "fr_FR.UTF-8");
    EXPECT_EQ(DeviceInfo::LanguageFromEnvironment(), SystemLanguage::German);
    EXPECT_EQ(DeviceInfo().Language(), SystemLanguage::German);
    EXPECT_FALSE(DeviceInfo().PlatformName().empty());
}

}  // namespace
}  // namespace tindrel::engine
