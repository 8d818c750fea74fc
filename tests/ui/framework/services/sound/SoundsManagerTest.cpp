/*
 * Checks that the two sound switches reach the mixer's volumes, the live settings object and the
 * stored JSON. SwitchRig joins a settings service on in-memory preferences to an audio device on a
 * recording back end. It keeps one clip playing in each mixer group, so a volume change can be
 * read as a gain. Each test initializes the settings service before the manager, whose starting
 * state comes from it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/storage/DataService.h"
#include "foundation/storage/SettingsService.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/json/JsonText.h"
#include "platform/prefs/MemoryPlayerPrefs.h"
#include "platform/ui/audio/AudioDevice.h"
#include "platform/ui/audio/RecordingAudioBackend.h"
#include "ui/framework/services/sound/SoundsManager.h"

namespace tindrel::testing {
namespace {

// The switches over the settings service on an in-memory store, and a mixer
// whose "Sounds" and "Music" volumes a playing effect and soundtrack follow.
struct SwitchRig {
    std::shared_ptr<prefs::MemoryPlayerPrefs> prefs = std::make_shared<prefs::MemoryPlayerPrefs>();
    std::shared_ptr<SettingsVo> settings = std::make_shared<SettingsVo>();
    std::shared_ptr<SettingsService> service = std::make_shared<SettingsService>(
        settings, std::make_shared<SettingsSerialization>(std::make_shared<SettingsWriter>()),
        std::make_shared<DataService>(prefs));
    std::shared_ptr<ui::RecordingAudioBackend> backend = std::make_shared<ui::RecordingAudioBackend>();
    std::shared_ptr<ui::AudioDevice> device =
        std::make_shared<ui::AudioDevice>(backend, std::make_shared<ui::AudioClipLibrary>());
    // Points at the device's own mixer but shares ownership of the device: whoever holds this
    // pointer keeps the device alive, and the mixer is never deleted by itself. The device must
    // therefore be declared above.
    std::shared_ptr<ui::AudioMixer> mixer{device, &device->Mixer()};

    SwitchRig() {
        mixer->AddGroup("Music", "Music");
        // The group comes first and its volume parameter second. Here they differ by one letter:
        // clips play through "Sound", while the level is set on "Sounds".
        mixer->AddGroup("Sound", "Sounds");
        device->Play("Earning", "Sound", true);
        device->Play("MainSoundtrack", "Music", true);
    }
    float Decibels(const char* parameter) const {
        // Starts at 1, which is neither of the levels the tests expect (0 and -80), so a failed
        // read cannot pass for a right one.
        float decibels = 1.0f;
        EXPECT_TRUE(mixer->GetFloat(parameter, decibels));
        return decibels;
    }
    json::Json Stored() const { return json::Parse(prefs->GetString(StoredKeys::Settings)); }
};

TEST(SoundsManagerTest, InitializeReadsTheStoredSwitchesSetsTheVolumesAndSaves) {
    SwitchRig rig;
    // A new player has the music on, so the false expected below can only have come from this
    // stored text.
    rig.prefs->SetString(StoredKeys::Settings, R"({"__version": 1, "Sounds": true, "Music": false, "AutoMerge": true})");
    rig.service->Initialize();
    SoundsManager manager(rig.service, rig.mixer);
    manager.Initialize();

    EXPECT_TRUE(manager.GetSettings().Sounds);
    EXPECT_FALSE(manager.GetSettings().Music);
    EXPECT_FLOAT_EQ(rig.Decibels("Sounds"), 0.0f);
    EXPECT_FLOAT_EQ(rig.Decibels("Music"), -80.0f);
    EXPECT_FLOAT_EQ(rig.backend->GainOf("Earning"), 1.0f);
    EXPECT_FLOAT_EQ(rig.backend->GainOf("MainSoundtrack"), 0.0f);
    EXPECT_GE(rig.prefs->SaveCount(), 1);
}

TEST(SoundsManagerTest, EachSwitchSetsItsOwnVolumeAndIsStoredAtOnce) {
    SwitchRig rig;
    rig.service->Initialize();  // a new player: both on
    SoundsManager manager(rig.service, rig.mixer);
    manager.Initialize();
    ASSERT_TRUE(manager.GetSettings().Music);

    struct Step {
        const char* what;
        bool sound;
        bool value;
        float sounds;
        float music;
    };
    // The rows build on one another, since the manager is not reset between them: "sounds off"
    // still expects the music at -80 from the row before, and the last row has both back at 0.
    const Step steps[] = {{"music off", false, false, 0.0f, -80.0f},
                          {"sounds off", true, false, -80.0f, -80.0f},
                          {"music on", false, true, -80.0f, 0.0f},
                          {"sounds on", true, true, 0.0f, 0.0f}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // As the settings screen flips a switch.
        if (step.sound) {
            manager.SetSound(!manager.GetSettings().Sounds);
        } else {
            manager.SetMusic(!manager.GetSettings().Music);
        }
        EXPECT_EQ(step.sound ? manager.GetSettings().Sounds : manager.GetSettings().Music, step.value);
        EXPECT_FLOAT_EQ(rig.Decibels("Sounds"), step.sounds);
        EXPECT_FLOAT_EQ(rig.Decibels("Music"), step.music);
        // An expected 0 dB means on and -80 means off, so the volume columns also give the stored
        // booleans. Nothing is saved by hand between the switch and this read.
        EXPECT_EQ(rig.Stored()["Sounds"], step.sounds == 0.0f);
        EXPECT_EQ(rig.Stored()["Music"], step.music == 0.0f);
        // This is the object the rig handed to the service, so the switch has to change it too and
        // not only the stored text.
        EXPECT_EQ(rig.settings->Music, step.music == 0.0f);
    }
}

}  // namespace
}  // namespace tindrel::testing
