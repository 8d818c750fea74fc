/*
 * Checks that the notification settings are read from a content folder, and that a text which
 * breaks a rule is refused as a whole. A refused load returns null and logs that local
 * notifications are off, and the installer, given null, binds no manager. Texts are tried by
 * writing them into a temporary folder and loading that.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/content/ContentLoader.h"
#include "monetisation/MonetisationInstallers.h"
#include "monetisation/notifications/INotificationsManager.h"
#include "monetisation/notifications/NotificationSettings.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include <unistd.h>

namespace tindrel::testing {
namespace {

// A valid text with an entry for kind 2 alone, so the lookup of another kind can be seen to throw.
constexpr const char* Good = R"({"Settings":[{"Type":2,"HeaderKey":"h","DescriptionKey":"d"}],
    "NotificationOffsetInSeconds":5,"Icon":1,"Vibration":[0,100],"LightColor":[1,0.5,0,1],
    "TournamentCloseAlertOffsetInMinutes":-120})";

// A content folder holding the one asset.
std::shared_ptr<NotificationSettings> LoadFrom(const std::string& text) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("tindrel-notifications-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // loader reads it.
    std::ofstream(folder / "notification_settings_config.json") << text;
    auto settings = LoadNotificationSettings(ContentLoader(folder));
    std::filesystem::remove_all(folder);
    return settings;
}

TEST(NotificationSettings, TheContentPacksSettingsLoadWithAnEntryForEveryKind) {
    core::LogCapture log;
    // Loads the content in the source tree, so an entry missing there fails this test.
    auto settings = LoadNotificationSettings(ContentLoader(std::filesystem::path(TINDREL_SOURCE_DIR) / "content"));
    ASSERT_TRUE(settings);
    for (AlertType type : {AlertType::FreeSpinsAvailable, AlertType::QuestsUpdated, AlertType::OffileEarningsMaxedOut,
                           AlertType::TournamentClosing}) {
        EXPECT_NO_THROW(settings->Get(type)) << ToString(type);
    }
}

TEST(NotificationSettings, SettingsThatDoNotParseAreRefusedAtLoadAndNotificationsAreOff) {
    struct Case {
        const char* Name;
        std::string Text;
    };
    // Each row breaks one rule. Most rows leave the other fields out, so the refusal comes from
    // the value named and not from what is missing.
    const Case cases[] = {
        {"not JSON", "{\"Settings\": ["},
        {"a type outside the four kinds", R"({"Settings":[{"Type":4,"HeaderKey":"h","DescriptionKey":"d"}]})"},
        {"a number given as a word", R"({"NotificationOffsetInSeconds":"soon"})"},
        {"an entry that is no object", R"({"Settings":[3]})"},
        {"an empty key", R"({"Settings":[{"Type":1,"HeaderKey":"","DescriptionKey":"d"}]})"},
        {"a colour of three components", R"({"LightColor":[1,1,1]})"},
        {"a colour component past 1", R"({"LightColor":[1,1,2,1]})"},
        {"a negative vibration step", R"({"Vibration":[100,-5]})"},
        {"an icon the stand-in does not have", R"({"Icon":9})"},
    };
    for (const Case& c : cases) {
        core::LogCapture log;
        EXPECT_EQ(LoadFrom(c.Text), nullptr) << c.Name;
        EXPECT_TRUE(log.Contains("[NotificationsIntaller] Local notifications are off")) << c.Name;
    }
    auto good = LoadFrom(Good);
    ASSERT_TRUE(good);
    EXPECT_EQ(good->NotificationOffsetInSeconds, 5);
    EXPECT_EQ(good->Get(AlertType::OffileEarningsMaxedOut).DescriptionKey, "d");
    // The text loads without an entry for this kind; the gap shows only when the kind is asked
    // for.
    EXPECT_THROW(good->Get(AlertType::QuestsUpdated), core::Exception);

    di::Container project;
    InstallNotifications(project, nullptr);
    EXPECT_EQ(project.TryResolve<INotificationsManager>(), nullptr) << "refused settings bind nothing";
}

}  // namespace
}  // namespace tindrel::testing
