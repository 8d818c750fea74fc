/*
 * Drives the settings service against an in-memory preferences store and checks both the settings
 * object and the stored JSON. Every test gets a fresh fixture in which the service and the test
 * body share the same prefs and settings objects, so a test can plant text under the settings key,
 * call Load and read the flags straight back. The cases cover a first run, a full round trip,
 * documents with an old or missing version, and text that does not parse.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "foundation/storage/DataService.h"
#include "foundation/storage/SettingsService.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/core/Log.h"
#include "platform/json/JsonRecord.h"
#include "platform/prefs/MemoryPlayerPrefs.h"

namespace tindrel {
namespace {

class SettingsServiceTest : public ::testing::Test {
protected:
    // Members are initialised from top to bottom, and store and service are built from the ones
    // above them, so this order has to stay.
    std::shared_ptr<prefs::MemoryPlayerPrefs> prefs = std::make_shared<prefs::MemoryPlayerPrefs>();
    std::shared_ptr<DataService> store = std::make_shared<DataService>(prefs);
    std::shared_ptr<SettingsVo> settings = std::make_shared<SettingsVo>();
    SettingsService service{settings, std::make_shared<SettingsSerialization>(std::make_shared<SettingsWriter>()),
                            store};
};

TEST_F(SettingsServiceTest, FirstRunStoresTheDefaultsAtOnce) {
    service.Initialize();
    EXPECT_TRUE(settings->Sounds);
    EXPECT_TRUE(settings->AutoMerge);
    ASSERT_TRUE(prefs->HasKey(StoredKeys::Settings));
    EXPECT_GE(prefs->SaveCount(), 1);
    auto stored = json::Parse(prefs->GetString(StoredKeys::Settings));
    EXPECT_EQ(stored["__version"], 1);
    EXPECT_EQ(stored["Sounds"], true);

    // Changed in memory only and not saved, so a true flag afterwards shows that Load overwrote
    // it.
    settings->Sounds = false;
    service.Load();
    EXPECT_TRUE(settings->Sounds) << "the second load reads the stored defaults";
}

TEST_F(SettingsServiceTest, TheSettingsDocumentRoundTripsThroughTheStore) {
    std::ifstream file(std::string(TINDREL_SOURCE_DIR) + "/tests/fixtures/foundation/settings_v1.json");
    std::stringstream text;
    text << file.rdbuf();
    prefs->SetString(StoredKeys::Settings, text.str());
    service.Load();
    EXPECT_TRUE(settings->Sounds);
    EXPECT_FALSE(settings->Music);
    EXPECT_TRUE(settings->FingerHelper);
    EXPECT_FALSE(settings->DropBoxes);
    EXPECT_TRUE(settings->ShowLowLevelCats);
    EXPECT_FALSE(settings->DontShowSurveys);
    EXPECT_TRUE(settings->DontShowAd);
    EXPECT_FALSE(settings->AutoMerge);

    service.Save();
    // Compares parsed documents, so key order and spacing in the fixture file need not match what
    // Save writes.
    EXPECT_EQ(json::Parse(prefs->GetString(StoredKeys::Settings)), json::Parse(text.str()));
}

TEST_F(SettingsServiceTest, FlagsLoadWhateverTheVersionSaysAndMissingFlagsAreFalse) {
    for (const char* text : {R"({"__version":0,"Music":true})", R"({"Music":true})"}) {
        SCOPED_TRACE(text);
        // Starts from the defaults, so a false flag after Load shows that a missing key clears the
        // flag instead of leaving its old value.
        settings->SetDefault();
        prefs->SetString(StoredKeys::Settings, text);
        service.Load();
        EXPECT_TRUE(settings->Music);
        EXPECT_FALSE(settings->Sounds);
        EXPECT_FALSE(settings->AutoMerge);
    }
}

TEST_F(SettingsServiceTest, UnreadableSettingsAreLoggedAndReplacedByDefaults) {
    core::LogCapture log;
    // The object breaks off after the colon, so it cannot be parsed.
    prefs->SetString(StoredKeys::Settings, "{\"Music\":");
    service.Load();
    EXPECT_TRUE(settings->Music);
    EXPECT_TRUE(log.Contains("[SettingsService]"));
    // The broken text is replaced in the store too, not just in memory.
    EXPECT_EQ(json::Parse(prefs->GetString(StoredKeys::Settings))["Music"], true);
}

}  // namespace
}  // namespace tindrel
