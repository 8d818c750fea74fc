/*
 * Runs two effects inside a fully entered game scene: the burst under a pointer press and the
 * experience trail taken from a pool. Both tests trigger the effect, step frames through the rig,
 * and read position, particle time or pool counts from the objects the game container resolves.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/di/Container.h"
#include "platform/ui/anim/ParticleSystem.h"
#include "platform/ui/scene/Node.h"
#include "tests/startup/StartupRig.h"
#include "ui/framework/effects/ExperienceFxPool.h"
#include "ui/framework/effects/IFxAnimation.h"
#include "ui/framework/effects/TouchFxView.h"
#include "ui/framework/stage/SceneCanvases.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/framework/windows/ECanvasId.h"

namespace tindrel::testing {
namespace {

// The game scene's effects as a player meets them.
class EffectsScene : public ::testing::Test {
protected:
    // A fatal failure here makes the test body be skipped, so the tests can dereference game
    // without checking it again.
    void SetUp() override {
        game = rig.EnterGame();
        ASSERT_TRUE(game);
    }

    StartupRig rig;
    di::Container* game = nullptr;
};

TEST_F(EffectsScene, ATapBurstsUnderThePointerOnce) {
    auto burst = game->Resolve<TouchFxView>();
    auto& events = rig.Composition->ProjectContainer().Resolve<UiStage>()->Events();
    // Press and release both arrive before the next frame, so this tap must burst although the
    // pointer is already up when the frame runs.
    events.PointerDown(0, {200.0f, 300.0f});
    events.PointerUp(0, {200.0f, 300.0f});
    rig.Frame();
    EXPECT_NEAR(burst->Node().WorldPosition().x, 200.0f, 1e-3f);
    EXPECT_NEAR(burst->Node().WorldPosition().y, 300.0f, 1e-3f);
    EXPECT_TRUE(burst->Particles().IsPlaying());
    // A burst restarted on each frame would show the same time again, so a larger value on the
    // next frame proves that it plays on.
    const float played = burst->Particles().Time();
    rig.Frame();
    EXPECT_GT(burst->Particles().Time(), played) << "played on, not replayed";

    // A press held down and moved bursts where it began, and only then.
    events.PointerDown(0, {500.0f, 900.0f});
    // This frame lets the burst start at the press point. The later move to x 520 must leave it at
    // 500.
    rig.Frame();
    events.PointerMove(0, {520.0f, 950.0f});
    rig.Frame();
    EXPECT_NEAR(burst->Node().WorldPosition().x, 500.0f, 1e-3f);
    events.PointerUp(0, {520.0f, 950.0f});
    rig.Frame();
}

TEST_F(EffectsScene, AnExperienceTrailFliesAcrossTheScreenAndGoesBackToItsPool) {
    auto pool = game->Resolve<ExperienceFxPool>();
    ui::Node& canvas = game->Resolve<SceneCanvases>()->Canvas(static_cast<int>(ECanvasId::Ui));
    game->Resolve<IFxAnimation>()->DOMove(*pool, {360.0f, 200.0f, 0.0f}, {100.0f, 1200.0f, 0.0f}, canvas, 1);
    // Checked before any frame runs: the trail is taken from the pool during the call itself.
    EXPECT_EQ(pool->NumActive(), 1u);
    EXPECT_TRUE(rig.Until([&] { return pool->NumActive() == 0u; }, 60));
    EXPECT_EQ(pool->NumTotal(), 20u);
}

}  // namespace
}  // namespace tindrel::testing
