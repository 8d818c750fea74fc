/*
 * Pins which of the eight flags are on after construction, after SetDefault and after reading
 * stored JSON, and the exact text written out. Flags turns a settings object into one array, so
 * each check also covers the flags that should not have moved.
 */
#include "foundation/settings/SettingsVo.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/json/JsonRecord.h"

namespace tindrel {
namespace {

// Sounds, Music, FingerHelper, DropBoxes, ShowLowLevelCats, DontShowSurveys, DontShowAd, AutoMerge
std::array<bool, 8> Flags(const SettingsVo& s) {
    return {s.Sounds, s.Music, s.FingerHelper, s.DropBoxes, s.ShowLowLevelCats, s.DontShowSurveys, s.DontShowAd,
            s.AutoMerge};
}

TEST(SettingsVoTest, ConstructorAndDefaults) {
    SettingsVo built;
    EXPECT_EQ(Flags(built), (std::array<bool, 8>{false, false, false, false, false, false, false, true}));

    // Four flags start opposite to the expected result, so SetDefault has to clear as well as set:
    // DontShowAd goes from true to false, AutoMerge from false to true.
    SettingsVo changed;
    changed.ShowLowLevelCats = true;
    changed.DontShowSurveys = true;
    changed.DontShowAd = true;
    changed.AutoMerge = false;
    changed.SetDefault();
    EXPECT_EQ(Flags(changed), (std::array<bool, 8>{true, true, true, true, false, false, false, true}));
}

TEST(SettingsVoTest, StoredFormKeepsTheEightFlagsInOrder) {
    SettingsVo settings;
    settings.SetDefault();
    settings.DontShowAd = true;
    const std::string text = json::ToText(settings);
    EXPECT_EQ(text, R"({"Sounds":true,"Music":true,"FingerHelper":true,"DropBoxes":true,"ShowLowLevelCats":false,)"
                    R"("DontShowSurveys":false,"DontShowAd":true,"AutoMerge":true})");

    // A key missing from the text keeps its constructed value, not the SetDefault one: Sounds
    // stays false, while the stored AutoMerge replaces the constructed true.
    SettingsVo read;
    json::FromText(R"({"Music":true,"AutoMerge":false})", read);
    EXPECT_EQ(Flags(read), (std::array<bool, 8>{false, true, false, false, false, false, false, false}));
}

}  // namespace
}  // namespace tindrel
