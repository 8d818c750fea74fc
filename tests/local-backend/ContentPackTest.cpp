/*
 * Loads content packs from disk and checks what ContentPack::Load takes from the files and what it
 * refuses. PackWith builds a pack by copying the source tree's content folder into a temporary one
 * and overwriting one file, so the source tree stays untouched. One test reads replaced tables
 * back through the loaded pack; the other feeds one bad file per load and expects an exception
 * that names it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "local-backend/content/ContentPack.h"
#include "platform/json/JsonText.h"
#include "tests/local-backend/LocalBackendFixture.h"

namespace tindrel::testing {
namespace {

namespace fs = std::filesystem;

// A copy of the demo pack with one file replaced.
fs::path PackWith(const TempFolder& folder, const std::string& file, const std::string& text) {
    // The copy must come first, since the stream creates a missing file but no missing folder: a
    // name such as "local-backend/exchanges.json" relies on the copied subfolder.
    fs::path pack = folder.Path() / "content";
    fs::copy(fs::path(TINDREL_SOURCE_DIR) / "content", pack, fs::copy_options::recursive);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a caller loads the pack.
    std::ofstream(pack / file, std::ios::binary | std::ios::trunc) << text;
    return pack;
}

TEST(ContentPackTest, TheServerTablesAndTheLocationCountComeFromThePack) {
    TempFolder folder;
    fs::path pack = PackWith(folder, "level_locations_config.json",
                             R"({"_locations":[{"Id":1,"Condition":1},{"Id":2,"Condition":4}]})");
    // A second table is replaced in the same pack, which has to happen before Load reads it.
    std::ofstream(pack / "local-backend" / "exchanges.json", std::ios::trunc)
        << R"({"_exchanges":[{"Key":"only","SciencePrice":7,"TimesPerDay":2,"HardReward":1}]})";
    localbackend::ContentPack content = localbackend::ContentPack::Load(pack);
    EXPECT_EQ(content.LastLocation, 2);
    ASSERT_EQ(content.Exchanges.size(), 1u);
    // Fatal on null, because the next line dereferences the result.
    ASSERT_NE(content.FindExchange("only"), nullptr);
    EXPECT_EQ(content.FindExchange("only")->SciencePrice, 7);
    EXPECT_EQ(content.FindExchange("science_to_hard_small"), nullptr);
}

TEST(ContentPackTest, ABadTableIsRefusedNamingItsFile) {
    struct Case {
        const char* Name;
        std::string File;
        std::string Text;
    };
    const Case cases[] = {
        {"reward kind out of range", "local-backend/daily_tasks.json",
         R"({"_tasks":[{"Key":"k","Reward":1,"RewardType":7,"LifeType":2,"Count":1}]})"},
        {"counter life out of range", "local-backend/achievements.json",
         R"({"_achievements":[{"Key":"k","Reward":1,"RewardType":1,"LifeType":-1,"Count":1}]})"},
        {"not JSON", "local-backend/exchanges.json", "{"},
        {"an offer reward's amount that is no number", "skills_variables_config.json",
         R"({"variables":[{"skillId":616,"level":1,"variables":[{"key":"CurrencyType","value":"1"},)"
         R"({"key":"Amount","value":"50 coins"}]}]})"},
        {"past the reader's bound", "level_locations_config.json",
         "{\"_locations\":[],\"pad\":\"" + std::string(json::MaxTextBytes, 'x') + "\"}"},
    };
    // Each case gets its own folder and fresh copy, so a bad file from one case can't cause the
    // refusal in the next.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        TempFolder folder;
        fs::path pack = PackWith(folder, test.File, test.Text);
        try {
            localbackend::ContentPack::Load(pack);
            // Reached only when Load returns. The failure is not fatal, so the remaining cases
            // still run; an exception not derived from std::runtime_error would instead end the
            // loop and fail the test.
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& error) {
            // Only the last path component is looked for: "local-backend/daily_tasks.json" needs
            // just "daily_tasks.json" in the message.
            EXPECT_NE(std::string(error.what()).find(fs::path(test.File).filename().string()), std::string::npos)
                << error.what();
        }
    }
}

}  // namespace
}  // namespace tindrel::testing
