/*
 * Checks that the localization table has a non-empty English text for the keys that the sources
 * and the content files use. Two regex scans, one over .h and .cpp files and one over the JSON
 * files in content, collect the used keys into sets. The test then parses
 * localization_config.json, gathers the names that have English text and compares both sets with
 * them. The files are read below TINDREL_SOURCE_DIR at run time, so the test needs the source tree
 * where it runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "ui/framework/services/LocalizationData.h"

namespace tindrel::testing {
namespace {

namespace fs = std::filesystem;

const fs::path Root{TINDREL_SOURCE_DIR};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Keys as the code writes them: string literals of the Ui and Error domains.
std::set<std::string> KeysInCode() {
    // The closing quote must directly follow the key, so "Ui.Shop.Title" matches but a sentence
    // such as "Ui.Shop is closed" does not. Group 1 leaves the quotes out.
    static const std::regex literal(R"re("((?:Ui|Error)\.[A-Za-z0-9_.]+)")re");
    std::set<std::string> keys;
    for (const char* folder : {"webapi", "foundation", "ecs", "economy", "progression", "backend", "ui", "monetisation",
                               "startup", "app"}) {
        if (!fs::exists(Root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(Root / folder)) {
            const std::string ending = entry.path().extension().string();
            if (ending != ".h" && ending != ".cpp") continue;
            const std::string text = ReadFile(entry.path());
            for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) keys.insert((*it)[1]);
        }
    }
    return keys;
}

// Keys the content tables name in their localization members.
std::set<std::string> KeysInContent() {
    static const std::regex member(
        R"re("(?:[A-Za-z]*DescriptionKey|NameKey|[A-Za-z]*LocalizationKey|Localization|LocalizeName|LocalizeDescription)"\s*:\s*"([^"]+)")re");
    std::set<std::string> keys;
    for (const auto& entry : fs::directory_iterator(Root / "content")) {
        // The table itself is skipped, since its rows define keys rather than use them.
        if (entry.path().extension() != ".json" || entry.path().filename() == "localization_config.json") continue;
        const std::string text = ReadFile(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), member), end; it != end; ++it) keys.insert((*it)[1]);
    }
    return keys;
}

TEST(LocalizationKeysTest, TheEnglishTableHoldsEveryKeyTheCodeAndTheContentUse) {
    const auto table = LocalizationData::ReadJson(ReadFile(Root / "content" / "localization_config.json"));
    std::set<std::string> english;
    for (const LocalizationKey& row : table->Keys) {
        for (const LocalizationValue& value : row.Values) {
            // A row whose English text is empty counts as missing.
            if (value.Language == Language::English && !value.Text.empty()) english.insert(row.Name);
        }
    }

    const std::set<std::string> inCode = KeysInCode();
    const std::set<std::string> inContent = KeysInContent();
    // An empty set would pass the comparison below unnoticed, for instance after a pattern stopped
    // matching.
    ASSERT_FALSE(inCode.empty());
    ASSERT_FALSE(inContent.empty());
    // Gathers the missing keys so that one failure lists them together.
    std::string missing;
    for (const auto* used : {&inCode, &inContent}) {
        for (const std::string& key : *used) {
            if (!english.contains(key)) missing += key + "\n";
        }
    }
    EXPECT_EQ(missing, "");
}

}  // namespace
}  // namespace tindrel::testing
