#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/sdl/SdlMixerAudioBackend.h"
#include "platform/ui/audio/AudioDevice.h"
#include "platform/ui/audio/ToneSynth.h"

namespace tindrel::render {
namespace {

// No sound card: the dummy driver consumes the mix on its own thread, at the
// device's pace, so chunks end and loops repeat as they would on real output.
void UseAudioDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }

// Waits (at most a few seconds, so a fault fails instead of hanging) until the voice is silent.
bool WaitUntilSilent(const SdlMixerAudioBackend& backend, int voice) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (backend.IsSounding(voice)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

TEST(SdlMixerAudioBackendTest, VoicesStartTakeTheirGainAndStop) {
    UseAudioDriver("dummy");
    SdlMixerAudioBackend backend;
    ASSERT_TRUE(backend.IsOpen());
    const ui::AudioClip tone = ui::SynthesiseTone("Earning", 2.0f);

    struct Case {
        int Voice;
        float Gain;
        int Volume;
    };
    const Case cases[] = {{0, 1.0f, MIX_MAX_VOLUME}, {1, 0.5f, 64}, {63, 0.0f, 0}, {2, 3.0f, MIX_MAX_VOLUME}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Voice);
        backend.Start(c.Voice, tone, false, c.Gain);
        EXPECT_TRUE(backend.IsSounding(c.Voice));
        EXPECT_EQ(backend.VolumeOf(c.Voice), c.Volume);
    }
    backend.SetGain(1, 0.25f);
    EXPECT_EQ(backend.VolumeOf(1), 32);
    EXPECT_EQ(backend.VolumeOf(0), MIX_MAX_VOLUME) << "a gain reaches only its own voice";

    backend.Stop(1);
    EXPECT_FALSE(backend.IsSounding(1));
    EXPECT_TRUE(backend.IsSounding(0));
    backend.Stop(1);  // twice is harmless

    // A restarted voice plays the new clip; the old chunk is let go.
    backend.Start(0, ui::SynthesiseTone("Short", 0.05f), false, 1.0f);
    EXPECT_TRUE(WaitUntilSilent(backend, 0));

    // Voices the mixer does not have are ignored.
    backend.Start(64, tone, false, 1.0f);
    backend.Start(-1, tone, false, 1.0f);
    EXPECT_FALSE(backend.IsSounding(64));
    EXPECT_EQ(backend.VolumeOf(64), -1);
}

TEST(SdlMixerAudioBackendTest, ALoopRepeatsUntilStoppedOrTurnedOff) {
    UseAudioDriver("dummy");
    SdlMixerAudioBackend backend;
    ASSERT_TRUE(backend.IsOpen());
    const ui::AudioClip tone = ui::SynthesiseTone("Click", 0.1f);

    // All four start together; the one-shot ending marks one pass.
    backend.Start(0, tone, false, 1.0f);
    backend.Start(1, tone, true, 1.0f);
    backend.Start(2, tone, false, 1.0f);
    backend.SetLoop(2, true);  // a one-shot turned into a loop while it sounds
    backend.Start(3, tone, true, 1.0f);
    ASSERT_TRUE(WaitUntilSilent(backend, 0));
    EXPECT_TRUE(backend.IsSounding(1));
    EXPECT_TRUE(backend.IsSounding(2));
    EXPECT_TRUE(backend.IsSounding(3));

    backend.SetLoop(3, false);  // finishes its pass, then ends
    EXPECT_TRUE(WaitUntilSilent(backend, 3));
    EXPECT_TRUE(backend.IsSounding(1));

    backend.Stop(1);
    backend.Stop(2);
    EXPECT_FALSE(backend.IsSounding(1));
    EXPECT_FALSE(backend.IsSounding(2));
}

TEST(SdlMixerAudioBackendTest, TheDevicePlaysThroughItsGroupsOnTheMixer) {
    UseAudioDriver("dummy");
    auto backend = std::make_shared<SdlMixerAudioBackend>();
    ASSERT_TRUE(backend->IsOpen());
    auto clips = std::make_shared<ui::AudioClipLibrary>();
    const std::vector<ui::ClipDescription> descriptions{{"MainSoundtrack", 1.0f, 0.0f}};
    clips->Load(descriptions);
    ui::AudioDevice device(backend, clips);
    device.Mixer().AddGroup("Music", "Music");

    const auto music = device.Play("MainSoundtrack", "Music", true);
    EXPECT_TRUE(backend->IsSounding(0));
    device.Mixer().SetFloat("Music", -6.0f);
    EXPECT_EQ(backend->VolumeOf(0), 64);
    device.Stop(music);
    EXPECT_FALSE(backend->IsSounding(0));
}

TEST(SdlMixerAudioBackendTest, ADeviceThatWillNotOpenIsLoggedOnceAndPlaysNothing) {
    const ui::AudioClip tone = ui::SynthesiseTone("Earning", 1.0f);
    auto playEverything = [&](SdlMixerAudioBackend& backend) {
        backend.Start(0, tone, true, 1.0f);
        backend.SetGain(0, 0.5f);
        backend.SetLoop(0, false);
        backend.Start(1, tone, false, 1.0f);
        backend.Stop(0);
        EXPECT_FALSE(backend.IsSounding(0));
        EXPECT_FALSE(backend.IsSounding(1));
        EXPECT_EQ(backend.VolumeOf(1), -1);
    };

    {
        core::LogCapture log;
        UseAudioDriver("tindrel-no-such-driver");
        SdlMixerAudioBackend backend;
        EXPECT_FALSE(backend.IsOpen());
        playEverything(backend);
        EXPECT_EQ(log.Count(core::LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains("[SdlMixerAudio] No audio"));
    }

    UseAudioDriver("dummy");
    SdlMixerAudioBackend first;
    ASSERT_TRUE(first.IsOpen());
    {
        core::LogCapture log;
        SdlMixerAudioBackend second;
        EXPECT_FALSE(second.IsOpen()) << "the mixer's channels belong to the first";
        playEverything(second);
        EXPECT_EQ(log.Count(core::LogLevel::Error), 1u);
    }
    first.Start(0, tone, false, 1.0f);
    EXPECT_TRUE(first.IsSounding(0)) << "the second one closing leaves the first one's device open";
}

}  // namespace
}  // namespace tindrel::render
