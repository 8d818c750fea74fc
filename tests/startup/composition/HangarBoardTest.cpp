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
#include "platform/ui/input/EventSystem.h"
#include "platform/ui/scene/Node.h"
#include "tests/startup/StartupRig.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/framework/windows/Window.h"
#include "ui/framework/windows/WindowController.h"

namespace tindrel::testing {
namespace {

// The game scene as it runs, its HUD window showing the board, played through the stage's pointer.
class HangarBoardInGame : public ::testing::Test {
protected:
    void SetUp() override {
        game = rig.EnterGame();
        ASSERT_TRUE(game);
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

    // Closes, as a player would, what a new level presents over the board (the
    // new cat, then each content it unlocks, closable after its delay), until
    // the board has been back in focus and taking input for two seconds.
    void BackToTheBoard() {
        auto windows = game->Resolve<WindowController>();
        auto& events = rig.Composition->ProjectContainer().Resolve<UiStage>()->Events();
        int calm = 0;
        for (int i = 0; i < 1200 && calm < 120; ++i) {
            const bool onBoard = windows->Stack().back()->Name() == "GameplayHud";
            calm = onBoard && events.IsEnabled() ? calm + 1 : 0;
            for (const char* close : {"UnlockedClose", "ContentUnlockedClose"}) {
                if (!onBoard && rig.Element(close)) {
                    rig.Click(close);
                    break;
                }
            }
            rig.Frame();
        }
        ASSERT_GE(calm, 120) << "the board did not come back";
    }

    std::shared_ptr<Unit> UnitIn(int slot) {
        const auto& item = profile->Hangars.at(static_cast<size_t>(slot))->GetItem();
        return item && item->Type() == ItemType::Unit ? std::static_pointer_cast<Unit>(item) : nullptr;
    }

    StartupRig rig;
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
    // The first cat of its level is presented over the board.
    ASSERT_TRUE(rig.Element("UnlockedClose"));
    BackToTheBoard();
    ASSERT_TRUE(rig.Drag("DragHangar2", "Runway"));
    EXPECT_TRUE(merged->IsWorking);
    ASSERT_TRUE(rig.Click("DragHangar2"));
    EXPECT_FALSE(merged->IsWorking);
}

}  // namespace
}  // namespace tindrel::testing
