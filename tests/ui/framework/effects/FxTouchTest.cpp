#include "ui/framework/effects/FxTouch.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/anim/ParticleSystem.h"
#include "platform/ui/input/EventSystem.h"
#include "platform/ui/scene/Node.h"
#include "ui/framework/effects/TouchFxView.h"

namespace tindrel {
namespace {

// A frame as the application runs it: input first, then the tick, then the end of the frame.
struct FxTouchFixture : ::testing::Test {
    FxTouchFixture() {
        ui::ParticleSettings burst;
        burst.Looping = false;
        burst.RateOverTime = 0.0f;
        burst.Bursts = {{0.0f, 4}};
        particles = std::make_shared<ui::ParticleSystem>(burst);
        view = std::make_shared<TouchFxView>(canvas->AddChild("TouchFx").shared_from_this(), particles);
        touch = std::make_unique<FxTouch>(events, view);
    }

    // Plays the burst on for a while, so a replay shows as its time going back to 0.
    void Frame(float seconds = 0.25f) {
        touch->Tick();
        particles->Update(seconds);
        events.EndFrame();
    }
    ui::Vector3 At() const { return view->Node().WorldPosition(); }

    ui::EventSystem events;
    std::shared_ptr<ui::Node> canvas = ui::Node::Create("EffectsCanvas");
    std::shared_ptr<ui::ParticleSystem> particles;
    std::shared_ptr<TouchFxView> view;
    std::unique_ptr<FxTouch> touch;
};

TEST_F(FxTouchFixture, APressPlaysTheBurstUnderItFromItsStart) {
    events.PointerDown(0, {120.0f, 340.0f});
    touch->Tick();
    EXPECT_FLOAT_EQ(At().x, 120.0f);
    EXPECT_FLOAT_EQ(At().y, 340.0f);
    EXPECT_EQ(At().z, 0.0f);
    EXPECT_TRUE(particles->IsPlaying());
    EXPECT_FLOAT_EQ(particles->Time(), 0.0f);
}

TEST_F(FxTouchFixture, OnlyTheFirstTouchsBeganPhaseReplaysIt) {
    events.PointerDown(0, {100.0f, 100.0f});
    Frame();
    const float played = particles->Time();
    ASSERT_GT(played, 0.0f);

    // Held still, then moved: nothing replays.
    Frame();
    events.PointerMove(0, {150.0f, 160.0f});
    Frame();
    EXPECT_FLOAT_EQ(At().x, 100.0f);
    EXPECT_GT(particles->Time(), played);

    // A second finger while the first stays down replays nothing either.
    events.PointerDown(1, {400.0f, 500.0f});
    Frame();
    EXPECT_FLOAT_EQ(At().x, 100.0f);

    // With the first lifted, the second is the first touch, but it began long ago.
    events.PointerUp(0, {150.0f, 160.0f});
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(At().x, 100.0f);
    EXPECT_EQ(events.Touches().size(), 1u);
}

TEST_F(FxTouchFixture, AQuickTapWithinOneFramePlaysOnceAndThenNothing) {
    events.PointerDown(0, {300.0f, 700.0f});
    events.PointerUp(0, {300.0f, 700.0f});
    touch->Tick();
    EXPECT_FLOAT_EQ(At().x, 300.0f);
    EXPECT_FLOAT_EQ(particles->Time(), 0.0f);
    particles->Update(0.1f);
    events.EndFrame();
    EXPECT_TRUE(events.Touches().empty());
    touch->Tick();
    EXPECT_GT(particles->Time(), 0.0f);
}

}  // namespace
}  // namespace tindrel
