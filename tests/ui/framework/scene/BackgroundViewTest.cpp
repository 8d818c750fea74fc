/*
 * Runs the background view through its life on a test rig: it gets its own canvas, takes its
 * sprite from a location signal fired on the bus, starts and stops the coin particles, and leaves
 * the bus when destroyed.
 */
#include "ui/framework/scene/BackgroundView.h"

#include <gtest/gtest.h>

#include <memory>

#include "foundation/records/LocationStyleVo.h"
#include "foundation/signals/SignalLocationSettings.h"
#include "platform/di/SignalBus.h"
#include "platform/ui/anim/ParticleSystem.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Image.h"
#include "tests/support/ui/StageRig.h"
#include "ui/framework/stage/SceneCanvases.h"

namespace tindrel {
namespace {

TEST(BackgroundViewTest, FollowsTheLocationsBackdropOnItsOwnCanvasAndPlaysTheCoinsOnRequest) {
    testing::StageRig rig;
    auto bus = std::make_shared<di::SignalBus>();
    bus->DeclareSignal<SignalLocationSettings>();
    auto view = std::make_unique<BackgroundView>(rig.Stage, rig.Canvases, bus);
    ASSERT_TRUE(rig.Canvases->Has(BackgroundView::CanvasKey)) << "the scene's end takes the canvas away";
    EXPECT_FALSE(view->Background().RaycastTarget) << "the backdrop never takes a tap";

    LocationStyleVo style;
    style.GameLocationBackground = Sprite("ui/panel");
    bus->Fire(SignalLocationSettings({}, style));
    EXPECT_EQ(view->Background().Sprite, "ui/panel");

    view->IncomeParticle(true);
    EXPECT_TRUE(view->IncomeParticleSystem().IsPlaying());
    view->IncomeParticle(false);
    // Emission is checked, not IsPlaying, because particles already out may live on after the
    // stop.
    EXPECT_FALSE(view->IncomeParticleSystem().IsEmitting());

    // Gone with the view: a later location reaches nothing.
    view.reset();
    // A subscription left on the bus would call into the destroyed view here.
    EXPECT_NO_THROW(bus->Fire(SignalLocationSettings({}, style)));
}

}  // namespace
}  // namespace tindrel
