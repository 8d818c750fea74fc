#include <gtest/gtest.h>

#include <memory>

#include "platform/di/Container.h"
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
    const auto& music = backend->Sounding().begin()->second;
    EXPECT_EQ(music.Clip, "music_main");
    EXPECT_TRUE(music.Loop);
    EXPECT_FLOAT_EQ(music.Gain, 1.0f) << "a new player's music switch is on";

    ASSERT_TRUE(rig.Loading().LoadMenu());
    ASSERT_TRUE(rig.Until([&] { return rig.InMenu(); }));
    EXPECT_TRUE(backend->Sounding().empty());
}

}  // namespace
}  // namespace tindrel::testing
