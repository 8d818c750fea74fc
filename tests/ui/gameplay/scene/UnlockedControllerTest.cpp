/*
 * Announces a new best unit over the bus and checks the bars that the Unlocked screen then shows.
 * The economy has just two unit levels, and the announced unit is the upper one, which leaves no
 * next unit to present.
 */
#include "ui/gameplay/scene/UnlockedController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "foundation/content/economy/ItemsDatabase.h"
#include "foundation/items/Unit.h"
#include "foundation/signals/SignalNewUnitLevel.h"
#include "foundation/signals/SignalShareInSocialNetwork.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/di/SignalBus.h"
#include "tests/support/economy/EconomyWorld.h"
#include "ui/framework/stage/UiStage.h"

namespace tindrel {
namespace {

// A best unit that does not move: its speed is no measure, and the bar shows full.
TEST(UnlockedControllerTest, ABestUnitWithoutSpeedShowsTheSpeedBarFull) {
    testing::EconomyWorld world({{1, "5", "10", 1000, 2}, {2, "0", "25", 2000, 4}});
    world.bus->DeclareSignal<SignalWindowBack>();
    world.bus->DeclareSignal<SignalShareInSocialNetwork>();
    auto stage = std::make_shared<UiStage>(std::filesystem::path(TINDREL_SOURCE_DIR) / "content", nullptr);
    auto canvas = stage->AddCanvas("Canvas", 0);
    auto view = std::make_shared<UnlockedView>(stage->Screens().Instantiate("Unlocked", canvas.get()));
    UnlockedController controller(view, world.bus, world.items, world.sprites, world.sounds);
    controller.Initialize();

    world.bus->Fire(SignalNewUnitLevel(std::make_shared<Unit>(Uid(2), world.items->GetByLevel(2), false)));
    // Dividing zero by zero in floating point gives NaN, which compares equal to nothing, so a bar
    // filled by the plain quotient would fail this check.
    EXPECT_FLOAT_EQ(view->Speed.Value(), 1.0f) << "not the share of nothing in nothing";
    EXPECT_FLOAT_EQ(view->Earnings.Value(), 1.0f);
    // Level 2 is the last row of the table above, so the panel for the following unit is hidden.
    EXPECT_FALSE(view->NextUnit.ActiveSelf());
    controller.Dispose();
}

}  // namespace
}  // namespace tindrel
