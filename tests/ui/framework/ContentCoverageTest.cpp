/*
 * Cross-checks the shipped content against the names that refer to it, working on the files of the
 * source tree. The first test gathers sprite names from the screens and tables through Collect and
 * looks them up in the sprite catalogue. The second gathers icon names from loaded databases and
 * from the text of the reward sources, and looks them up in the icons table. Both fill a set of
 * missing names and report it at once through Listed, after asserting that a known name was found,
 * so that a search that finds nothing cannot pass. The third instantiates two screens and checks
 * the nodes at fixed paths.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/content/ContentLoader.h"
#include "foundation/content/settings/IconsDatabase.h"
#include "foundation/content/settings/SpinRewardsDatabase.h"
#include "foundation/content/skills/StatusesDatabase.h"
#include "platform/ui/art/SpriteCatalogue.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/screens/ScreenLibrary.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

namespace tindrel::testing {
namespace {

namespace fs = std::filesystem;

const fs::path Content = fs::path(TINDREL_SOURCE_DIR) / "content";

// A file that cannot be opened gives an empty text, on which parse throws. A missing or misspelt
// table therefore fails the test and does not count as one without sprites.
nlohmann::json ReadJson(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

// Every text under one of the keys, at any depth.
void Collect(const nlohmann::json& node, const std::set<std::string>& keys, std::set<std::string>& names) {
    // Plain values end the recursion, since they are neither object nor array.
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            // The key must match exactly and its value must be a string: {"Sprite": "a"} yields
            // "a", while {"Sprite": ["a"]} yields nothing, because an array's items have no key of
            // their own. The walk goes on into the value in either case, so records nested under a
            // matching key are still searched.
            if (value.is_string() && keys.count(key) != 0) names.insert(value.get<std::string>());
            Collect(value, keys, names);
        }
    } else if (node.is_array()) {
        for (const auto& item : node) Collect(item, keys, names);
    }
}

// The content tables' members that hold a sprite (the Sprite fields of their records).
struct SpriteFields {
    // Relative to the content folder.
    const char* File;
    // Compared as whole names, so "Sprite" does not cover "SpriteTop" and a new sprite field must
    // be added here before its names are checked.
    std::set<std::string> Keys;
};
const std::vector<SpriteFields> TableSprites = {
    {"icons_config.json", {"Sprite"}},
    {"shop_icons_config.json", {"Sprite"}},
    {"sprite_units_config.json", {"Sprite", "SpriteTop"}},
    {"level_location_settings_config.json", {"LocationSprite"}},
    {"lootboxes_style_config.json",
     {"LeftLootboxSprite", "RightLootboxSprite", "RewardIcon", "RewardHaveIcon", "UnavailableLootboxButtonSprite",
      "BuyLootboxButtonSprite", "OpenLootboxButtonSprite"}},
    {"statuses_membership_view_config.json",
     {"_offerBackground", "StatusIcon", "DailyRewardImage", "ImmediateRewardImage", "OfferImage", "OfferMenuImage"}},
};

// Joins the names with commas, so {"a", "b"} becomes "a, b". The set is sorted, which keeps the
// message the same from run to run.
std::string Listed(const std::set<std::string>& names) {
    std::string text;
    for (const auto& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

// Names from screens and tables go into one set, so a sprite used in many places is looked up and
// reported once.
TEST(ContentCoverage, TheSpriteCatalogueDrawsEverySpriteTheScreensAndTablesName) {
    ui::SpriteCatalogue sprites;
    sprites.LoadFile(Content / "art" / "sprites.json", "art/sprites.json");

    std::set<std::string> named;
    // The iterator does not go down into subfolders, so a screen has to lie directly in this
    // folder to be covered.
    for (const auto& entry : fs::directory_iterator(Content / "screens")) {
        if (entry.path().extension() == ".json") Collect(ReadJson(entry.path()), {"sprite"}, named);
    }
    for (const SpriteFields& table : TableSprites) Collect(ReadJson(Content / table.File), table.Keys, named);
    // One known name from either source guards against a walk that silently collects nothing, for
    // example after a key is renamed.
    ASSERT_TRUE(named.count("ui/panel")) << "the walk finds the screens' sprites";
    ASSERT_TRUE(named.count("unit_1")) << "the walk finds the tables' sprites";

    std::set<std::string> missing;
    for (const auto& name : named) {
        // An empty name is passed over and does not count as a missing sprite.
        if (!name.empty() && !sprites.Has(name)) missing.insert(name);
    }
    EXPECT_TRUE(missing.empty()) << "no placeholder in art/sprites.json for: " << Listed(missing);
}

// The icon names the code looks up in the icons table, by where they come from.
TEST(ContentCoverage, TheIconsTableHoldsEveryIconTheCodeLooksUp) {
    const ContentLoader loader(Content);
    const auto icons = loader.Load<IconsDatabase>();
    std::set<std::string> looked;
    // StatusManager: the icon of the player's membership status.
    const auto statuses = loader.Load<StatusesDatabase>();
    // The icon name is taken as it stands in the record, with no suffix, unlike the wheel rewards
    // below.
    for (const StatusVo& status : statuses->Statuses()) looked.insert(status.Icon);
    // The congratulation pop-up's picture: an icon name each reward service
    // hands on (SignalRewardClaim), written in its source...
    const std::regex written(R"re((?:image = |ShowCongratulation\([^,]+, )"(\w+)")re");
    // The sources are read as text while the test runs. The pattern takes the quoted word after
    // "image = " or in the second argument of ShowCongratulation, so image = "QuestHard" yields
    // QuestHard. A name that reaches the call through some other expression is not seen by this
    // scan.
    for (const auto& entry : fs::directory_iterator(fs::path(TINDREL_SOURCE_DIR) / "economy" / "rewards")) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        // The iterator points into source, so the text must be a named variable that outlives the
        // loop. Group 1 is the bare word without its quotes, as the alternatives before it are in
        // a group that does not capture.
        for (std::sregex_iterator it(source.begin(), source.end(), written), end; it != end; ++it) looked.insert((*it)[1]);
    }
    // Fails early if the sources move or change their wording so far that the pattern no longer
    // matches.
    ASSERT_TRUE(looked.count("QuestHard")) << "the scan finds the reward services' icon names";
    // ...and the fortune wheel's reward icon followed by "Win".
    const auto spins = loader.Load<SpinRewardsDatabase>();
    for (const SpinRewardsListVo& list : spins->Settings) {
        // A reward with the icon "Gem" would need a row named "GemWin"; a row named "Gem" alone
        // would not do.
        for (const SpinRewardVo& reward : list.Rewards) looked.insert(reward.Icon + "Win");
    }

    std::set<std::string> missing;
    for (const auto& name : looked) {
        // Searches the rows one by one for an equal name, which is case-sensitive.
        const bool found = std::any_of(icons->Sprites.begin(), icons->Sprites.end(),
                                       [&](const IconsVo& row) { return row.Name == name; });
        if (!found) missing.insert(name);
    }
    EXPECT_TRUE(missing.empty()) << "no row in icons_config.json for: " << Listed(missing);
}

// The generated plain screens carry the members their views bind.
TEST(ContentCoverage, TheGeneratedScreensHoldTheirViewsMembers) {
    // The screens are built without a parent or stage, which is enough to look at their nodes and
    // components.
    ui::ScreenLibrary library(Content);
    auto error = library.Instantiate("ErrorMessage");
    ASSERT_TRUE(error);
    for (const char* button : {"Panel/Ok", "Panel/UrlButton"}) {
        // Stops the test when the node is absent, because the next line calls through the result
        // of the same Find.
        ASSERT_TRUE(error->Find(button)) << button;
        EXPECT_TRUE(error->Find(button)->GetComponent<ui::Button>()) << button;
    }
    for (const char* text : {"Panel/Message", "Panel/UrlSignature", "Panel/UrlButton/UrlText", "Panel/Header/Title"}) {
        ASSERT_TRUE(error->Find(text)) << text;
        EXPECT_TRUE(error->Find(text)->GetComponent<ui::Text>()) << text;
    }
    // Compares the key and not the displayed text, so the check does not depend on a language.
    EXPECT_EQ(error->Find("Panel/Header/Title")->GetComponent<ui::Text>()->LocalizationKey, "Ui.ErrorMessage.Title");
    EXPECT_EQ(error->Find("Panel/Ok/Label")->GetComponent<ui::Text>()->LocalizationKey, "Ui.ErrorMessage.Ok");

    auto waiting = library.Instantiate("Waiting");
    // The screen is tested first, so Find is not called on an empty pointer, and the assertion
    // covers the title that the next line reads.
    ASSERT_TRUE(waiting && waiting->Find("Panel/Header/Title"));
    EXPECT_EQ(waiting->Find("Panel/Header/Title")->GetComponent<ui::Text>()->LocalizationKey, "Ui.Waiting.Title");
}

}  // namespace
}  // namespace tindrel::testing
