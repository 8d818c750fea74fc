/*
 * Checks the way from a parsed audio document to a working mixer and clip library. Read validates
 * the document and throws an AssetException on the first thing it refuses; ApplyTo then creates
 * the groups and clips. As only ApplyTo is given the mixer and library, a refused document changes
 * neither.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/json/JsonText.h"
#include "platform/ui/assets/AssetException.h"
#include "platform/ui/audio/AudioAssets.h"
#include "platform/ui/audio/AudioMixer.h"

namespace tindrel::ui {
namespace {

TEST(AudioAssetsTest, GroupsMakeTheMixerTreeAndClipsAreTonesOfTheirLength) {
    // Voices exposes no parameter, so its volume can change only through its parent. The empty
    // sfx_tick takes the default values.
    const auto assets = AudioAssets::Read(json::Parse(R"({
        "groups": [{"name": "Effects", "exposed": "Sounds"}, {"name": "Voices", "parent": "Effects"}],
        "clips": {"sfx_thunder": {"length": 1.5, "frequency": 110}, "sfx_tick": {}}})"),
                                          "audio.json");
    AudioMixer mixer;
    AudioClipLibrary clips;
    assets.ApplyTo(mixer, clips);

    EXPECT_TRUE(mixer.HasGroup("Voices"));
    // Effects is exposed under another name, Sounds, and that is the name SetFloat needs.
    EXPECT_TRUE(mixer.SetFloat("Sounds", -80.0f));
    EXPECT_FLOAT_EQ(mixer.GroupGain("Voices"), 0.0f) << "a group follows its parent's volume";
    ASSERT_TRUE(clips.Contains("sfx_thunder"));
    EXPECT_FLOAT_EQ(clips.Find("sfx_thunder")->Length(), 1.5f);
    EXPECT_NEAR(clips.Find("sfx_tick")->Length(), ClipDescription{}.Length, 1e-3f);
    EXPECT_FALSE(clips.Find("sfx_tick")->IsPlaceholder);
}

TEST(AudioAssetsTest, ABadDocumentFailsNamingTheFileAndTheMember) {
    struct Case {
        const char* document;
        const char* path;
        const char* problem;
    };
    // Each row breaks one rule. The path names a group by its index but a clip by its name, so an
    // empty clip name leaves "clips." with nothing after the dot. A length of 0 and one of 600
    // meet the same message, which covers both ends of the range.
    const Case cases[] = {
        {R"({"clip": {}})", "clip", "unknown member"},
        {R"({"groups": {}})", "groups", "expected an array"},
        {R"({"groups": [{"name": "Music", "parent": "Sounds"}]})", "groups[0]", "is not listed before it"},
        {R"({"groups": [{"name": "Music"}, {"name": "Music"}]})", "groups[1]", "is listed twice"},
        {R"({"groups": [{"name": "../Music"}]})", "groups[0]", "not a valid group name"},
        {R"({"clips": {"a": {"length": 0}}})", "clips.a", "at most 10 seconds"},
        {R"({"clips": {"a": {"length": 600}}})", "clips.a", "at most 10 seconds"},
        {R"({"clips": {"a": {"frequency": 5}}})", "clips.a", "20 to 20000 hertz"},
        {R"({"clips": {"a": {"volume": 1}}})", "clips.a.volume", "unknown member"},
        {R"({"clips": {"": {}}})", "clips.", "not a valid clip name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        try {
            AudioAssets::Read(json::Parse(c.document), "audio.json");
            // Reached only when Read did not throw; the loop still goes on to the next case.
            ADD_FAILURE() << "accepted";
        } catch (const AssetException& error) {
            EXPECT_EQ(error.File(), "audio.json");
            EXPECT_EQ(error.Path(), c.path);
            EXPECT_NE(error.Problem().find(c.problem), std::string::npos) << error.Problem();
        }
    }
}

}  // namespace
}  // namespace tindrel::ui
