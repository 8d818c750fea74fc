/*
 * Tests how the pool manager hands out audio sources, ends plays and takes the sources back,
 * mostly over simulated real time. PoolRig wires the manager to a small table, a scheduler,
 * scripted random numbers and a device on a recording back end. Nothing moves on until
 * RealSeconds, or a test itself, updates the scheduler and the device. The checks then compare
 * three views of the same state: the manager's playing entries, the pool's idle sources and the
 * voices sounding at the back end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/content/settings/SoundsDatabase.h"
#include "platform/core/Log.h"
#include "platform/rx/Scheduler.h"
#include "platform/ui/audio/AudioDevice.h"
#include "platform/ui/audio/RecordingAudioBackend.h"
#include "tests/support/core/ScriptedRandom.h"
#include "ui/framework/services/sound/AudioSourcePool.h"
#include "ui/framework/services/sound/SoundsPoolsPoolManager.h"

namespace tindrel::testing {
namespace {

using Kind = ui::RecordingAudioBackend::Kind;

// The pool manager over a recording device: a 1.5 s effect, a 0.5 s one, two
// merge effects and a 2 s soundtrack, each under a clip asset of its own.
struct PoolRig {
    std::shared_ptr<ui::RecordingAudioBackend> backend = std::make_shared<ui::RecordingAudioBackend>();
    std::shared_ptr<ui::AudioClipLibrary> clips = std::make_shared<ui::AudioClipLibrary>();
    // The device and the pool stay null until the constructor body, which loads the clips, makes
    // the device from them, the pool from the device, and the manager last from all of these.
    std::shared_ptr<ui::AudioDevice> device;
    std::shared_ptr<AudioSourcePool> pool;
    std::shared_ptr<rx::Scheduler> scheduler = std::make_shared<rx::Scheduler>();
    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
    std::shared_ptr<SoundsPoolsPoolManager> sounds;

    PoolRig() {
        const std::vector<ui::ClipDescription> descriptions{{"sfx_openbox", 1.5f},
                                                            {"sfx_earning", 0.5f},
                                                            {"sfx_merge1", 0.3f},
                                                            {"sfx_merge2", 0.3f},
                                                            {"music_main", 2.0f}};
        clips->Load(descriptions);
        device = std::make_shared<ui::AudioDevice>(backend, clips);
        device->Mixer().AddGroup("Music", "Music");
        device->Mixer().AddGroup("Sound", "Sounds");
        pool = std::make_shared<AudioSourcePool>(device);
        auto database = SoundsDatabase::ReadJson(R"({"AudioMixerMusic": "Music", "AudioMixerSound": "Sound",
            "SFX": [{"Name": "OpenBox", "Clip": "sfx_openbox"}, {"Name": "Earning", "Clip": "sfx_earning"},
                    {"Name": "Merge1", "Clip": "sfx_merge1"}, {"Name": "Merge2", "Clip": "sfx_merge2"}],
            "Soundtracks": [{"Name": "MainSoundtrack", "Clip": "music_main"}]})");
        sounds = std::make_shared<SoundsPoolsPoolManager>(database, pool, clips, scheduler, random);
    }

    // Frames of real time while the game's time scale is 0.
    void RealSeconds(float seconds, float step = 0.25f) {
        // Runs in whole steps, so 1.25 s takes five frames of 0.25 and 0.3 s would take two. The
        // small margin keeps rounding in the running sum from adding a frame too many.
        for (float done = 0.0f; done + 1e-4f < seconds; done += step) {
            // The scheduler gets 0 scaled seconds and a full step of unscaled time, so only work
            // timed on real time comes due. The device follows with the same step, to keep the
            // voices and the scheduled ends together.
            scheduler->Update(0.0f, step);
            device->Update(step);
        }
    }
    // The clips sounding now, by voice.
    std::vector<std::string> Sounding() const {
        std::vector<std::string> names;
        for (const auto& [voice, sounding] : backend->Sounding()) names.push_back(sounding.Clip);
        return names;
    }
};

TEST(SoundsPoolsPoolManagerTest, EffectsAndMusicPlayThroughTheirGroupsAtFullVolume) {
    PoolRig rig;
    // Called through the interface on purpose: default arguments are chosen by the static type, so
    // the loop defaults checked below are the interface's.
    ISoundsPoolManager& sounds = *rig.sounds;
    sounds.PlaySound("OpenBox");
    sounds.PlayMusic("MainSoundtrack");
    ASSERT_EQ(rig.sounds->Playing().size(), 2u);
    const auto& effect = *rig.sounds->Playing()[0]->Source();
    const auto& music = *rig.sounds->Playing()[1]->Source();
    EXPECT_EQ(effect.Output(), "Sound");
    EXPECT_FALSE(effect.Loop());
    EXPECT_EQ(music.Output(), "Music");
    EXPECT_TRUE(music.Loop()) << "music loops unless told otherwise";
    EXPECT_FLOAT_EQ(music.Volume(), 1.0f);

    // The level changes after both clips have started, so voices already playing must follow their
    // group.
    rig.device->Mixer().SetFloat("Music", -80.0f);
    EXPECT_FLOAT_EQ(rig.backend->GainOf("music_main"), 0.0f);
    EXPECT_FLOAT_EQ(rig.backend->GainOf("sfx_openbox"), 1.0f);
}

TEST(SoundsPoolsPoolManagerTest, TheSameEffectTwiceTakesTwoSourcesAndStopEndsTheOneStartedFirst) {
    PoolRig rig;
    rig.sounds->PlaySound("Earning", false);
    // The second play starts halfway through the 0.5 s clip, so the two overlap and cannot share a
    // source.
    rig.RealSeconds(0.25f);
    rig.sounds->PlaySound("Earning", false);
    // Pointers of the test's own, because StopSound removes the first entry from the playing list
    // and the source is still compared after that.
    const auto first = rig.sounds->Playing()[0]->Source();
    const auto second = rig.sounds->Playing()[1]->Source();
    EXPECT_NE(first, second);
    EXPECT_EQ(rig.Sounding().size(), 2u);

    rig.sounds->StopSound("Earning");
    ASSERT_EQ(rig.sounds->Playing().size(), 1u);
    EXPECT_EQ(rig.sounds->Playing()[0]->Source(), second);
    EXPECT_TRUE(second->IsPlaying());
    // The idle list holds the very source of the earlier play, so a stop by name goes by starting
    // order and returns that source at once.
    EXPECT_EQ(rig.pool->Idle(), (std::vector<std::shared_ptr<ui::AudioSource>>{first}));

    rig.sounds->StopSound("OpenBox");  // not playing: nothing happens
    EXPECT_EQ(rig.sounds->Playing().size(), 1u);
}

TEST(SoundsPoolsPoolManagerTest, AnEffectsSourceIsBackAfterItsLengthOfRealTimeWhileTheGameIsPaused) {
    PoolRig rig;
    rig.sounds->PlaySound("OpenBox", false);
    // Five frames bring the 1.5 s clip to 1.25 s, one frame short of its end. The next 0.25 s
    // reaches the length exactly.
    rig.RealSeconds(1.25f);
    EXPECT_EQ(rig.sounds->Playing().size(), 1u);
    EXPECT_TRUE(rig.pool->Idle().empty());
    rig.RealSeconds(0.25f);
    EXPECT_TRUE(rig.sounds->Playing().empty());
    EXPECT_EQ(rig.pool->Idle().size(), 1u);
    EXPECT_TRUE(rig.Sounding().empty());
}

TEST(SoundsPoolsPoolManagerTest, StopAllFreesEverySourceAndALoopOnlyEndsWhenStopped) {
    PoolRig rig;
    rig.sounds->PlaySound("OpenBox", false);
    rig.sounds->PlaySound("Earning", true);
    rig.sounds->PlayMusic("MainSoundtrack", true);
    // In 5 s the 1.5 s effect ends and gives its source back, while the 0.5 s loop goes round
    // about ten times.
    rig.RealSeconds(5.0f);
    EXPECT_EQ(rig.sounds->Playing().size(), 2u) << "the loops play on";
    // Takes the source the first OpenBox left idle, which is why the pool ends up with three
    // sources and not four.
    rig.sounds->PlaySound("OpenBox", false);

    rig.sounds->StopAll();
    EXPECT_TRUE(rig.sounds->Playing().empty());
    EXPECT_EQ(rig.pool->Idle().size(), 3u);
    EXPECT_TRUE(rig.Sounding().empty());
    // A source at rest also has its scene object switched off.
    for (const auto& source : rig.pool->Idle()) EXPECT_FALSE(rig.pool->ObjectOf(*source)->IsActive());
    // Longer than the 1.5 s the second OpenBox would have played, so an end left in the scheduler
    // would come due here and could return a source twice.
    rig.RealSeconds(2.0f);  // the ended entries' scheduled ends are gone with them
    EXPECT_EQ(rig.pool->Idle().size(), 3u);
}

TEST(SoundsPoolsPoolManagerTest, AStoppedLoopFinishesItsPassAndThenGivesItsSourceBack) {
    PoolRig rig;
    rig.sounds->PlaySound("Earning", true);
    rig.RealSeconds(0.75f);  // 0.25 s into the second pass
    rig.sounds->StopLoop("Earning");
    // The last thing the back end heard is the loop flag going off: the voice is told not to
    // repeat, and is not cut short.
    EXPECT_EQ(rig.backend->Events().back().What, Kind::Loop);
    EXPECT_FALSE(rig.backend->Events().back().Loop);

    // Stepped by hand because a 0.25 s frame would land right on the end. The stop came 0.25 s
    // into a 0.5 s pass, so after 0.2 s there is 0.05 s left.
    rig.scheduler->Update(0.0f, 0.2f);
    rig.device->Update(0.2f);
    EXPECT_EQ(rig.sounds->Playing().size(), 1u) << "the pass is not over";
    rig.RealSeconds(0.25f);
    EXPECT_TRUE(rig.sounds->Playing().empty());
    EXPECT_EQ(rig.pool->Idle().size(), 1u);
    EXPECT_TRUE(rig.Sounding().empty());
}

TEST(SoundsPoolsPoolManagerTest, ARandomSoundIsOneOfTheListAndAnEmptyListPlaysNothing) {
    PoolRig rig;
    // The scripted draws are indexes into the list: 1 picks Merge2 for the first call and 0 picks
    // Merge1 for the second.
    rig.random->Ints({1, 0});
    rig.sounds->PlayRandomSound({"Merge1", "Merge2"});
    rig.sounds->PlayRandomSound({"Merge1", "Merge2"});
    EXPECT_EQ(rig.Sounding(), (std::vector<std::string>{"sfx_merge2", "sfx_merge1"}));
    EXPECT_FALSE(rig.sounds->Playing()[0]->Source()->Loop());

    rig.sounds->PlayRandomSound({});
    EXPECT_EQ(rig.sounds->Playing().size(), 2u);
    // The script held two draws, and the two filled lists used them up.
    EXPECT_TRUE(rig.random->Exhausted());
}

TEST(SoundsPoolsPoolManagerTest, ANameTheTableLacksIsLoggedOncePlaysAPlaceholderAndCanBeStopped) {
    PoolRig rig;
    // Has to exist before the first play, since the lines are compared in full at the end.
    core::LogCapture log;
    EXPECT_NO_THROW(rig.sounds->PlaySound("Thunder", true));
    EXPECT_NO_THROW(rig.sounds->PlaySound("Thunder", false));
    EXPECT_NO_THROW(rig.sounds->PlayMusic("Battle", true));
    ASSERT_EQ(rig.sounds->Playing().size(), 3u);
    // A placeholder has no clip asset from the table, so the back end gets the requested name in
    // its place.
    EXPECT_TRUE(rig.backend->Events()[0].Placeholder);
    EXPECT_EQ(rig.backend->Events()[0].Clip, "Thunder");

    EXPECT_NO_THROW(rig.sounds->StopLoop("Thunder"));
    // StopSound ends one play per call, so two calls are needed to clear both Thunder entries.
    EXPECT_NO_THROW(rig.sounds->StopSound("Thunder"));
    EXPECT_NO_THROW(rig.sounds->StopSound("Thunder"));
    EXPECT_EQ(rig.sounds->Playing().size(), 1u) << "both Thunder plays were stopped, the music plays";
    EXPECT_NO_THROW(rig.sounds->StopSound("Lightning"));
    // Thunder is played twice and stopped by name three times, yet has a single line. Lightning
    // was never played: a stop looks the name up as well, and that is enough to log it. Effects
    // and soundtracks are worded apart.
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{
                  "[SoundsPoolsPoolManager] No effect 'Thunder' in the sound table: a placeholder plays instead",
                  "[SoundsPoolsPoolManager] No soundtrack 'Battle' in the sound table: a placeholder plays instead",
                  "[SoundsPoolsPoolManager] No effect 'Lightning' in the sound table: a placeholder plays instead"}));
}

}  // namespace
}  // namespace tindrel::testing
