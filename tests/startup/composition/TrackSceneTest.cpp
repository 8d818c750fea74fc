/*
 * Puts one unit on the track through the income manager and checks that the scene's track shows it
 * at the path point of its progress, then drops it on removal.
 */
#include <gtest/gtest.h>

#include <memory>

#include "economy/track/IncomeManager.h"
#include "foundation/content/economy/ItemsDatabase.h"
#include "foundation/interfaces/IItemFactories.h"
#include "foundation/profile/PlayerProfile.h"
#include "platform/di/Container.h"
#include "tests/startup/StartupRig.h"
#include "ui/framework/stage/SceneCanvases.h"
#include "ui/gameplay/track/TrackView.h"

namespace tindrel::testing {
namespace {

// The game scene's track follows the track income: a unit the income manager
// puts on the track runs the path on the track's canvas, and leaves with it.
TEST(TrackSceneTest, AUnitOnTheTrackRunsThePathAndLeavesWithIt) {
    StartupRig rig;
    di::Container* game = rig.EnterGame();
    ASSERT_TRUE(game);
    auto track = game->Resolve<CurveTrackBehavior>();
    ASSERT_TRUE(game->Resolve<SceneCanvases>()->Has(CurveTrackBehavior::CanvasKey));
    std::shared_ptr<PlayerProfile> profile = rig.Composition->ProjectContainer().Resolve<PlayerProfile>();
    auto unit = game->Resolve<IUnitFactory>()->Create(game->Resolve<ItemsDatabase>()->GetItems().front());
    auto income = game->Resolve<IncomeManager>();

    income->Add(*profile, unit);
    ASSERT_EQ(track->Units().size(), 1u);
    rig.Frame();
    // Refers to an object in the track's own list, so it must not be used after the removal below.
    const auto& view = *track->Units().front();
    // Read after the frame, so the expected point comes from the progress the view was just placed
    // by.
    const float progress = view.WorkingUnit()->Progress;
    const ui::Vector3 expected = track->Path().EvaluatePositionAtUnit(
        track->Path().StandardizeUnit(progress, ui::PathUnits::Normalized), ui::PathUnits::Normalized);
    EXPECT_NEAR(view.Node().Transform().AnchoredPosition.x, expected.x, 1e-3f);
    EXPECT_NEAR(view.Node().Transform().AnchoredPosition.y, expected.y, 1e-3f);

    income->Remove(*profile, *unit);
    // No frame runs in between: the view has to go during the Remove call itself.
    EXPECT_TRUE(track->Units().empty());
}

}  // namespace
}  // namespace tindrel::testing
