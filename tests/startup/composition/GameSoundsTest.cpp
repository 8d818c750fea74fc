/*
 * Checks sound at the back end, where a recording double lists what is sounding instead of playing
 * it. One test follows the soundtrack from entering the game scene to leaving it, the other swaps
 * the back end through a project installer and plays through AudioDevice to see that the swap took
 * effect.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "ecs/generated/Contexts.h"
#include "platform/di/Container.h"
#include "platform/ui/audio/AudioDevice.h"
#include "platform/ui/audio/RecordingAudioBackend.h"
#include "tests/startup/StartupRig.h"

namespace tindrel::testing {
namespace {

TEST(GameSoundsTest, TheGameSceneStartsItsSoundtrackLoopingAndLeavingItEndsItsSounds) {
    StartupRig rig;
    auto backend = std::dynamic_pointer_cast<ui::RecordingAudioBackend>(
        rig.Composition->ProjectContainer().Resolve<ui::IAudioBackend>());
    ASSERT_TRUE(backend);
    ASSERT_TRUE(rig.EnterGame());

    ASSERT_EQ(backend->Sounding().size(), 1u);
    // With exactly one sound asserted, begin() must be the music. The entry is read before the
    // menu is loaded, as leaving the scene removes it.
    const auto& music = backend->Sounding().begin()->second;
    EXPECT_EQ(music.Clip, "music_main");
    EXPECT_TRUE(music.Loop);
    EXPECT_FLOAT_EQ(music.Gain, 1.0f) << "a new player's music switch is on";

    ASSERT_TRUE(rig.Loading().LoadMenu());
    ASSERT_TRUE(rig.Until([&] { return rig.InMenu(); }));
    EXPECT_TRUE(backend->Sounding().empty());
}

// What the window's runner does to play through a real device.
class AudioBackendRebinding final : public di::Installer {
public:
    explicit AudioBackendRebinding(std::shared_ptr<ui::IAudioBackend> backend) : _backend(std::move(backend)) {}
    // Rebind replaces a binding that is already there, and FromInstance hands out the one device
    // the test keeps, so both sides see the same sounds.
    void InstallBindings(di::Container& container) override {
        container.Rebind<ui::IAudioBackend>().FromInstance(_backend);
    }

private:
    std::shared_ptr<ui::IAudioBackend> _backend;
};

TEST(GameSoundsTest, AProjectInstallerAboveTheStartupRebindsTheAudioBackEnd) {
    auto device = std::make_shared<ui::RecordingAudioBackend>();
    engine::Application application;
    CompositionExtensions extensions = TestExtensions(std::make_shared<RecordingValtorApiManager>(),
                                                      std::make_shared<ManualTimeProvider>(1'700'000'000'000));
    // The composition is given a factory, not an installer. The device is captured by value, so
    // each installer made from it shares the same back end.
    extensions.Project.push_back([device] { return std::make_unique<AudioBackendRebinding>(device); });
    CompositionSettings settings;
    settings.ContentFolder = ContentFolder();
    {
        GameComposition composition(application, settings, std::move(extensions));
        composition.Start();
        composition.ProjectContainer().Resolve<ui::AudioDevice>()->Play("music_main", "Music", true);
        EXPECT_EQ(device->Sounding().size(), 1u);
        // Torn down from the inside out while the composition still exists: the scenes first, then
        // the project they rest on.
        application.Scenes().UnloadAll();
        application.Project().Dispose();
    }
    // The contexts are shared by the whole process, so they are reset to keep this run's entities
    // out of the next test.
    Contexts::sharedInstance().Reset();
}

}  // namespace
}  // namespace tindrel::testing
