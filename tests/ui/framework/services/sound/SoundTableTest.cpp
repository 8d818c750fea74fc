/*
 * Tests the real sound data and the container wiring against the content folder instead of a
 * made-up table. The first test follows each name from the sound table to a clip asset, and from
 * there to the clip library filled from audio.json. InstalledSounds then builds a parent container
 * for the audio and a child for the scene's sounds. Its test plays through the resolved services
 * and reads the outcome at the recording back end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/content/ContentLoader.h"
#include "foundation/content/settings/SoundsDatabase.h"
#include "foundation/storage/DataService.h"
#include "foundation/storage/SettingsService.h"
#include "platform/core/IRandom.h"
#include "platform/core/SeededRandom.h"
#include "platform/di/Container.h"
#include "platform/engine/EngineTime.h"
#include "platform/prefs/MemoryPlayerPrefs.h"
#include "platform/rx/Scheduler.h"
#include "platform/ui/audio/AudioAssets.h"
#include "platform/ui/audio/AudioDevice.h"
#include "platform/ui/audio/RecordingAudioBackend.h"
#include "ui/framework/services/sound/AudioSourcePool.h"
#include "ui/framework/services/sound/SoundInstallers.h"
#include "ui/framework/services/sound/SoundsManager.h"
#include "ui/framework/services/sound/SoundsPoolsPoolManager.h"

namespace tindrel::testing {
namespace {

const std::filesystem::path Content = std::filesystem::path(TINDREL_SOURCE_DIR) / "content";

// Every clip the game plays by name, and the list it is played from.
const std::vector<std::string> Effects = {"TrackUnit",  "OfflineEarning", "CatLevelUp",     "OpenBox",  "Merge1",
                                          "Merge2",     "Merge",          "LevelUp",        "BuyUnit",  "Earning",
                                          "LootboxLanding", "Thunder",    "CardLanding",    "CardOut",  "ValtorSound",
                                          "Bottle1",    "Reward"};
const std::vector<std::string> Soundtracks = {"MainSoundtrack"};

TEST(SoundTableTest, EveryClipTheGamePlaysIsInTheTableAndIsAToneOfTheAudioAssets) {
    const auto table = ContentLoader(Content).Load<SoundsDatabase>();
    ui::AudioMixer mixer;
    ui::AudioClipLibrary clips;
    ui::AudioAssets::ReadFile(Content / "audio" / "audio.json", "audio/audio.json").ApplyTo(mixer, clips);

    for (const auto& name : Effects) {
        SCOPED_TRACE(name);
        const std::string* asset = table->FindSFXClip(name);
        // An ASSERT because the next lines dereference the pointer. A name the table lacks ends
        // the test here, and the trace tells which one it was.
        ASSERT_NE(asset, nullptr);
        ASSERT_TRUE(clips.Contains(*asset)) << *asset;
        EXPECT_GT(clips.Find(*asset)->Length(), 0.0f);
    }
    for (const auto& name : Soundtracks) {
        SCOPED_TRACE(name);
        const std::string* asset = table->FindSoundtracksClip(name);
        ASSERT_NE(asset, nullptr);
        EXPECT_TRUE(clips.Contains(*asset)) << *asset;
    }
    // The switches' volumes and the groups the table plays through.
    float decibels = 1.0f;
    // What counts is the return value, that is, whether the mixer has the parameter at all. The
    // level read into decibels is not looked at.
    EXPECT_TRUE(mixer.GetFloat(SoundsManager::SoundsParameter, decibels));
    EXPECT_TRUE(mixer.GetFloat(SoundsManager::MusicParameter, decibels));
    EXPECT_TRUE(mixer.HasGroup(table->AudioMixerSound()));
    EXPECT_TRUE(mixer.HasGroup(table->AudioMixerMusic()));
}

// The project's audio and the game scene's sounds as the installers bind them,
// over the recording back end and the content pack.
struct InstalledSounds {
    di::Container project;
    // Must stay below project: members are built in the order they are declared, and this one is
    // made by calling CreateChild on the other.
    di::Container& game = project.CreateChild();
    std::shared_ptr<ui::RecordingAudioBackend> backend = std::make_shared<ui::RecordingAudioBackend>();
    std::shared_ptr<engine::EngineTime> time = std::make_shared<engine::EngineTime>();
    std::shared_ptr<rx::Scheduler> scheduler = std::make_shared<rx::Scheduler>();

    InstalledSounds() {
        // The back end, clock and scheduler are bound as ready instances that the rig also keeps,
        // so a test can move time and read gains on the same objects the services use.
        project.Bind<ui::IAudioBackend>().FromInstance(backend);
        project.Bind<engine::ITime>().FromInstance(time);
        project.Bind<rx::Scheduler>().FromInstance(scheduler);
        // A fixed seed keeps the random pick the same from run to run.
        project.Bind<core::IRandom>().FromInstance(std::make_shared<core::SeededRandom>(3u));
        project.Bind<ISettingsService>().FromInstance(std::make_shared<SettingsService>(
            std::make_shared<SettingsVo>(), std::make_shared<SettingsSerialization>(std::make_shared<SettingsWriter>()),
            std::make_shared<DataService>(std::make_shared<prefs::MemoryPlayerPrefs>())));
        InstallAudio(project, Content);
        game.Bind<SoundsDatabase>().FromInstance(ContentLoader(Content).Load<SoundsDatabase>());
        InstallSounds(game);
        // The settings are loaded before either container starts, and the parent with the audio
        // starts before the child that plays through it.
        project.Resolve<ISettingsService>()->Load();
        project.Start();
        game.Start();
    }
    ~InstalledSounds() { project.Dispose(); }

    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            // The clock moves first because the scheduler is fed from its deltas. Scaled and
            // unscaled time go in separately, so a time scale of 0 holds back the first and not
            // the second.
            time->BeginFrame(dt);
            scheduler->Update(time->DeltaTime(), time->UnscaledDeltaTime());
            project.Tick();
        }
    }
};

TEST(SoundTableTest, InstalledStopAllFreesEverySourceAndMusicOffSilencesItsGroup) {
    InstalledSounds installed;
    auto sounds = installed.game.Resolve<ISoundsPoolManager>();
    auto pool = installed.game.Resolve<AudioSourcePool>();
    auto switches = installed.game.Resolve<SoundsManager>();
    ASSERT_TRUE(switches->GetSettings().Music) << "a new player's defaults, applied at initialization";

    sounds->PlayMusic("MainSoundtrack");
    sounds->PlaySound("Thunder", true);
    sounds->PlayRandomSound({"Merge1", "Merge2"});
    // Three voices: the soundtrack, the looping Thunder and whichever merge clip was picked.
    EXPECT_EQ(installed.backend->Sounding().size(), 3u);
    EXPECT_FLOAT_EQ(installed.backend->GainOf("music_main"), 1.0f);

    switches->SetMusic(!switches->GetSettings().Music);
    float decibels = 0.0f;
    ASSERT_TRUE(installed.project.Resolve<ui::AudioMixer>()->GetFloat("Music", decibels));
    // The music group drops to -80 dB, which the back end sees as a gain of 0. The effect plays
    // through the other group and keeps its gain of 1.
    EXPECT_FLOAT_EQ(decibels, -80.0f);
    EXPECT_FLOAT_EQ(installed.backend->GainOf("music_main"), 0.0f);
    EXPECT_FLOAT_EQ(installed.backend->GainOf("sfx_thunder"), 1.0f);

    installed.time->SetTimeScale(0.0f);
    installed.Frames(10, 0.1f);  // the merge sound has ended on real time
    // Ten frames of 0.1 s make one real second, enough for the merge clip to end. The two left are
    // the looping Thunder and the music, which is silent but still playing.
    EXPECT_EQ(installed.backend->Sounding().size(), 2u);
    EXPECT_EQ(pool->Idle().size(), 1u);

    sounds->StopAll();
    EXPECT_TRUE(installed.backend->Sounding().empty());
    EXPECT_EQ(pool->Idle().size(), 3u);
    // One source was idle already and StopAll freed two more. All three stay under the holder for
    // reuse, and none is destroyed.
    EXPECT_EQ(pool->Holder().ChildCount(), 3u);
}

}  // namespace
}  // namespace tindrel::testing
