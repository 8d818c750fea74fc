/*
 * Runs the audio device against a backend that records what would sound and at which gain.
 * AudioRig joins the backend, the clips and a clock; Frames moves the clock and then ticks the
 * device, and it is on those ticks that finished sounds are noticed and their sources go back to
 * the pool. Play returns a number for the sound, or 0 when nothing was played. The tone generator
 * is checked separately at the end, without a device.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/EngineTime.h"
#include "platform/ui/audio/AudioDevice.h"
#include "platform/ui/audio/RecordingAudioBackend.h"
#include "platform/ui/audio/ToneSynth.h"

namespace tindrel::ui {
namespace {

// A device on the recorder with the game's two exposed groups and three clips:
// a 1.5 s effect, a 0.5 s effect and a 2 s soundtrack.
struct AudioRig {
    // Shared with the device, so a test can still read the record after the device is destroyed.
    std::shared_ptr<RecordingAudioBackend> backend = std::make_shared<RecordingAudioBackend>();
    std::shared_ptr<AudioClipLibrary> clips = std::make_shared<AudioClipLibrary>();
    std::shared_ptr<engine::EngineTime> time = std::make_shared<engine::EngineTime>();
    std::unique_ptr<AudioDevice> device;

    AudioRig() {
        const std::vector<ClipDescription> descriptions{
            {"OpenBox", 1.5f, 0.0f}, {"Earning", 0.5f, 0.0f}, {"MainSoundtrack", 2.0f, 0.0f}};
        clips->Load(descriptions);
        // Made last, when the clips it is to play are loaded. It is held by pointer so that a test
        // can destroy it early.
        device = std::make_unique<AudioDevice>(backend, clips, time);
        // Each group is exposed under its own name: "Music" both routes a sound and sets the
        // volume of that route.
        device->Mixer().AddGroup("Music", "Music");
        device->Mixer().AddGroup("Sounds", "Sounds");
    }
    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            // The clock has to move before the tick, or the device would work with the previous
            // frame's time.
            time->BeginFrame(dt);
            device->Tick();
        }
    }
};

TEST(AudioDeviceTest, ExposedGroupVolumesInDecibelsSetTheGainsOfWhatPlaysThroughThem) {
    AudioRig rig;
    rig.device->Play("MainSoundtrack", "Music", true);
    rig.device->Play("Earning", "Sounds");
    EXPECT_FLOAT_EQ(rig.backend->GainOf("MainSoundtrack"), 1.0f);

    struct Case {
        const char* parameter;
        float decibels;
        float music;
        float sounds;
    };
    // A gain is 10 to the power of decibels / 20, so -6 gives 0.501. By that formula -80 would be
    // 0.0001, but it counts as full silence. The rows build on each other: Music is back at 0
    // before Sounds is moved.
    const Case cases[] = {{"Music", -80.0f, 0.0f, 1.0f},
                          {"Music", 0.0f, 1.0f, 1.0f},
                          {"Sounds", -6.0f, 1.0f, 0.50118723f},
                          {"Sounds", -200.0f, 1.0f, 0.0f},  // clamped to silence
                          {"Sounds", 0.0f, 1.0f, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.parameter) + " " + std::to_string(c.decibels));
        EXPECT_TRUE(rig.device->Mixer().SetFloat(c.parameter, c.decibels));
        EXPECT_NEAR(rig.backend->GainOf("MainSoundtrack"), c.music, 1e-6f);
        EXPECT_NEAR(rig.backend->GainOf("Earning"), c.sounds, 1e-6f);
    }
    // Starts at a value other than the expected 0, which proves that GetFloat wrote to it.
    float decibels = 1.0f;
    EXPECT_TRUE(rig.device->Mixer().GetFloat("Music", decibels));
    EXPECT_FLOAT_EQ(decibels, 0.0f);

    core::LogCapture log;
    EXPECT_FALSE(rig.device->Mixer().SetFloat("Voices", 0.0f));
    EXPECT_FALSE(rig.device->Mixer().GetFloat("Voices", decibels));
    EXPECT_TRUE(log.Contains("[AudioMixer] No exposed parameter 'Voices'"));
}

TEST(AudioDeviceTest, AOneShotEndsAfterItsLengthOnRealTimeAndALoopOnlyWhenStopped) {
    AudioRig rig;
    rig.time->SetTimeScale(0.0f);  // a paused game does not hold sounds back
    const auto effect = rig.device->Play("OpenBox", "Sounds");
    const auto music = rig.device->Play("MainSoundtrack", "Music", true);
    // 1.25 s of the 1.5 s clip; the sixth frame reaches its end exactly.
    rig.Frames(5, 0.25f);
    EXPECT_TRUE(rig.device->IsPlaying(effect));
    rig.Frames(1, 0.25f);
    EXPECT_FALSE(rig.device->IsPlaying(effect));
    EXPECT_EQ(rig.backend->Sounding().size(), 1u);
    // Five more seconds take the 2 s loop through further passes.
    rig.Frames(20, 0.25f);
    EXPECT_TRUE(rig.device->IsPlaying(music));
    rig.device->Stop(music);
    // Stopping a sound twice is allowed and must not put its source into the pool twice: the pool
    // ends with 2.
    rig.device->Stop(music);
    EXPECT_FALSE(rig.device->IsPlaying(music));
    EXPECT_TRUE(rig.backend->Sounding().empty());
    EXPECT_EQ(rig.device->IdlePooledSources(), 2u);
}

TEST(AudioDeviceTest, TurningALoopOffLetsTheCurrentPassFinish) {
    AudioRig rig;
    auto source = rig.device->CreateSource();
    source->SetClip(rig.clips->Get("Earning"));
    source->SetOutput("Sounds");
    source->SetLoop(true);
    source->Play();
    rig.Frames(3, 0.2f);  // 0.1 s into the second pass
    source->SetLoop(false);
    // The backend is told of the change at once, as an event of its own, while the sound goes on.
    EXPECT_EQ(rig.backend->Events().back().What, RecordingAudioBackend::Kind::Loop);
    // 0.8 s in all, still inside the second pass of the 0.5 s clip. The next frame reaches 1.0 s,
    // where that pass ends.
    rig.Frames(1, 0.2f);
    EXPECT_TRUE(source->IsPlaying());
    rig.Frames(1, 0.2f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioDeviceTest, TheSameEffectTwiceTakesTwoSourcesAndAnOldNumberNeverStopsANewerSound) {
    AudioRig rig;
    const auto first = rig.device->Play("Earning", "Sounds");
    const auto second = rig.device->Play("Earning", "Sounds");
    EXPECT_NE(first, second);
    EXPECT_EQ(rig.device->VoicesInUse(), 2u);
    // The clip's whole length, so both sounds end and free their sources.
    rig.Frames(1, 0.5f);
    EXPECT_EQ(rig.device->IdlePooledSources(), 2u);
    const auto third = rig.device->Play("OpenBox", "Sounds");  // on a pooled source again
    // The source that played the first sound may now be playing the third. The number belongs to a
    // sound, not to a source, so the old one must find nothing to stop.
    rig.device->Stop(first);
    EXPECT_TRUE(rig.device->IsPlaying(third));
    rig.device->StopAll();
    EXPECT_EQ(rig.device->VoicesInUse(), 0u);
    EXPECT_EQ(rig.device->IdlePooledSources(), 2u);
}

TEST(AudioDeviceTest, AMissingClipPlaysThePlaceholderAndIsLoggedOnce) {
    AudioRig rig;
    core::LogCapture log;
    rig.device->Play("Thunder", "Sounds");
    rig.device->Play("Thunder", "Sounds");
    // Both plays reach the backend under the name asked for; only the log line is limited to one
    // per clip.
    ASSERT_EQ(rig.backend->Events().size(), 2u);
    EXPECT_EQ(rig.backend->Events()[0].Clip, "Thunder");
    EXPECT_TRUE(rig.backend->Events()[0].Placeholder);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                               "[AudioClipLibrary] Missing clip 'Thunder': a placeholder plays instead"}));
}

TEST(AudioDeviceTest, InactiveSourcesAreSilentAndSourcesMayOutliveTheDevice) {
    AudioRig rig;
    auto source = rig.device->CreateSource();
    source->SetClip(rig.clips->Get("OpenBox"));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    source->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    // An inactive source ignores Play instead of remembering it for later.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    source->SetActive(true);
    // Sounding again, so that destroying the device has something to silence.
    source->Play();
    rig.device.reset();
    EXPECT_TRUE(rig.backend->Sounding().empty());
    // The source does not keep its device alive; calls made after the device is gone have no
    // effect.
    source->Play();
    source->SetVolume(0.5f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioDeviceTest, SoundsBeyondTheVoicesAreLoggedAndNotPlayed) {
    AudioRig rig;
    core::LogCapture log;
    // Takes every voice. Each number must differ from 0, the answer for a sound that was not
    // played.
    for (int i = 0; i < AudioDevice::MaximumVoices; ++i) EXPECT_NE(rig.device->Play("Earning", "Sounds"), 0u);
    EXPECT_EQ(rig.device->Play("Earning", "Sounds"), 0u);
    EXPECT_TRUE(log.Contains("voices are busy"));
    // All of them are 0.5 s long and end in this frame, so a voice is free again.
    rig.Frames(1, 0.5f);
    EXPECT_NE(rig.device->Play("Earning", "Sounds"), 0u);
}

TEST(ToneSynthTest, TonesHaveTheirLengthAFadedStartAndAPitchOfTheirName) {
    const auto tone = SynthesiseTone("Earning", 0.5f);
    // 0.5 s at 22050 samples a second.
    EXPECT_EQ(tone.Samples.size(), 11025u);
    EXPECT_FLOAT_EQ(tone.Length(), 0.5f);
    // The fade starts from silence, so the tone does not begin with a click.
    EXPECT_EQ(tone.Samples.front(), 0);
    int16_t loudest = 0;
    for (const auto sample : tone.Samples) loudest = std::max<int16_t>(loudest, sample);
    EXPECT_GT(loudest, 9000);
    // The same name and length give the same samples each time, with nothing random in them.
    EXPECT_EQ(SynthesiseTone("Earning", 0.5f).Samples, tone.Samples);
    const float pitch = ToneFrequencyOf("Earning");
    // Pitches taken from names stay within two octaves, from 220 up to but not including 880.
    EXPECT_GE(pitch, 220.0f);
    EXPECT_LT(pitch, 880.0f);
    EXPECT_FALSE(tone.IsPlaceholder);

    const auto missing = SynthesiseMissingClip("Thunder");
    EXPECT_TRUE(missing.IsPlaceholder);
    EXPECT_NEAR(missing.Length(), 0.2f, 1e-3f);
}

}  // namespace
}  // namespace tindrel::ui
