#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/board/HangarsManager.h"
#include "foundation/interfaces/IItemFactories.h"
#include "foundation/interfaces/IProfileManager.h"
#include "foundation/items/Hangar.h"
#include "foundation/items/Unit.h"
#include "foundation/profile/PlayerProfile.h"
#include "platform/di/Container.h"
#include "tests/startup/StartupRig.h"
#include "ui/framework/windows/IUiController.h"
#include "ui/gameplay/board/DragableHangarController.h"
#include "ui/gameplay/board/HangarBoardInstaller.h"
#include "ui/gameplay/board/HangarsController.h"

namespace tindrel::testing {
namespace {

// The game scene as it runs, with the board and the drag picture installed and its two controllers
// shown as the HUD window shows them, played through the stage's pointer.
class HangarBoardInGame : public ::testing::Test {
protected:
    void SetUp() override {
        game = rig.EnterGame();
        ASSERT_TRUE(game);
        for (const auto& controller : {std::static_pointer_cast<IUiController>(game->Resolve<DragableHangarController>()),
                                       std::static_pointer_cast<IUiController>(game->Resolve<HangarsController>())}) {
            controller->SetState(UiControllerState{true, true, 0});
        }
        profile = game->Resolve<PlayerProfile>();
        hangars = game->Resolve<HangarsManager>();
        while (profile->Hangars.size() < 4) hangars->Add(*profile);
        rig.Frame();
    }

    std::shared_ptr<Unit> Place(int modelId, int slot) {
        auto unit = game->Resolve<IUnitFactory>()->Create(modelId);
        game->Resolve<IProfileManager>()->AddItem(*profile, unit);
        hangars->Occupy(*profile, slot, unit, HangarItemAddType::Add);
        rig.Frame();
        return unit;
    }

    std::shared_ptr<Unit> UnitIn(int slot) {
        const auto& item = profile->Hangars.at(static_cast<size_t>(slot))->GetItem();
        return item && item->Type() == ItemType::Unit ? std::static_pointer_cast<Unit>(item) : nullptr;
    }

    StartupRig rig{true, {Installer([](di::Container& scene) { InstallHangarBoardViews(scene); })}};
    di::Container* game = nullptr;
    std::shared_ptr<PlayerProfile> profile;
    std::shared_ptr<HangarsManager> hangars;
};

TEST_F(HangarBoardInGame, APlayerMergesTwoCatsRacesTheResultAndTakesItBack) {
    ASSERT_TRUE(rig.Element("DragHangar1"));
    ASSERT_TRUE(rig.Element("SelectHangar4"));
    const int level = Place(1, 0)->Model->Level;
    Place(1, 1);
    ASSERT_TRUE(rig.Drag("DragHangar1", "DragHangar2"));
    ASSERT_TRUE(UnitIn(1));
    EXPECT_FALSE(UnitIn(0));
    EXPECT_EQ(UnitIn(1)->Model->Level, level + 1);

    auto merged = UnitIn(1);
    // The merged cat lands before it can be dragged again.
    for (int i = 0; i < 30; ++i) rig.Frame();
    ASSERT_TRUE(rig.Drag("DragHangar2", "Runway"));
    EXPECT_TRUE(merged->IsWorking);
    ASSERT_TRUE(rig.Click("DragHangar2"));
    EXPECT_FALSE(merged->IsWorking);
}

}  // namespace
}  // namespace tindrel::testing
