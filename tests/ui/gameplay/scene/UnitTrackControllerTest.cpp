/*
 * Drives the track's controller through the signal bus and the income manager, then reads the
 * outcome back from an instantiated UnitTrack screen: the row of places, the counter text and the
 * tints. The fixture sets up the economy first, then the stage, the view and the controller, and
 * tunes the profile so that the track holds five units. The tests change the track or the profile
 * and compare what the view shows. A change of the bought places is followed by a SignalLevelUp,
 * which is what brings the controller to look at the maximum again.
 */
#include "ui/gameplay/scene/UnitTrackController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "economy/track/IncomeManager.h"
#include "foundation/content/economy/IncomeSettings.h"
#include "foundation/content/economy/ItemsDatabase.h"
#include "foundation/items/Unit.h"
#include "foundation/records/LocationStyleVo.h"
#include "foundation/signals/SignalLevelUp.h"
#include "foundation/signals/SignalLocationSettings.h"
#include "foundation/signals/SignalTrackUnit.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/json/JsonRecord.h"
#include "platform/ui/widgets/Text.h"
#include "tests/support/economy/EconomyWorld.h"
#include "tests/support/ui/ManualApplication.h"
#include "ui/framework/stage/UiStage.h"

namespace tindrel {
namespace {

// The track places over the game's own screens and a small economy whose
// track takes five units.
struct TrackPlaces : ::testing::Test {
    TrackPlaces() {
        world.bus->DeclareSignal<SignalLocationSettings>();
        // Room for eight places, so that the bought places decide the row.
        json::FromText(R"({"_maxPlaces": 8})", *world.income);
        world.InitializeServices();
        // With nothing bought, GetMaxPlace gives the places the player has anyway, and the next
        // line buys just the rest. If it gave 2, BoughtPlaces would become 3 and the maximum 5.
        // The tests' "0/5" therefore holds whatever the economy grants at the start.
        world.profile->BoughtPlaces = 0;
        world.profile->BoughtPlaces = 5 - world.incomeManager->GetMaxPlace(*world.profile);
        container.Bind<UiStage>().FromInstance(stage);
        auto canvas = stage->AddCanvas("Canvas", 0);
        auto view = std::make_shared<UnitTrackView>(stage->Screens().Instantiate("UnitTrack", canvas.get()),
                                                    std::make_shared<TrackPlaceFactory>(container, "TrackPlace"),
                                                    std::make_shared<testing::ManualApplication>());
        controller = std::make_shared<UnitTrackController>(view, world.bus, world.incomeManager, world.profile);
        controller->Initialize();
        // The local view hides the member of the same name, so without this-> the line would
        // assign the local to itself and leave the member null.
        this->view = view;
    }

    void PutOnTrack(int count) {
        for (int i = 0; i < count; ++i) {
            // The counter lives in the fixture, so ids run on over several calls and no two units
            // of a test share one.
            auto unit = std::make_shared<Unit>(Uid(++uid), world.items->GetByLevel(1), false);
            world.incomeManager->Add(*world.profile, unit);
        }
    }

    // The row from left to right: B for a busy place, . for a free one.
    std::string Row() const {
        std::string row;
        for (const auto& place : view->TrackPlaceCollection.GetItems()) row += place->Busy.Enabled() ? "B" : ".";
        return row;
    }

    static LocationStyleVo Style(float r, float g, float b) {
        LocationStyleVo style;
        style.TrackPlaceColor = {r, g, b, 1.0f};
        return style;
    }

    testing::EconomyWorld world;
    std::shared_ptr<UiStage> stage =
        std::make_shared<UiStage>(std::filesystem::path(TINDREL_SOURCE_DIR) / "content", nullptr);
    di::Container container;
    std::shared_ptr<UnitTrackView> view;
    std::shared_ptr<UnitTrackController> controller;
    int32_t uid = 0;
};

TEST_F(TrackPlaces, TheBusyPlacesAreTheLastOnesOfTheRow) {
    EXPECT_EQ(view->CountPlaces->Text(), "0/5");
    EXPECT_EQ(Row(), ".....");
    PutOnTrack(3);
    EXPECT_EQ(view->CountPlaces->Text(), "3/5");
    EXPECT_EQ(Row(), "..BBB");

    // Taking off the first working unit frees a place at the left end of the busy ones, whichever
    // unit it was: "..BBB" becomes "...BB".
    world.incomeManager->Remove(*world.profile, *world.profile->WorkingUnits[0]->Unit);
    EXPECT_EQ(view->CountPlaces->Text(), "2/5");
    EXPECT_EQ(Row(), "...BB");
}

TEST_F(TrackPlaces, ALevelUpAddsPlacesInTheCurrentColourAndALocationRecoloursEverything) {
    EXPECT_EQ(controller->PlaceColor().a, 0.0f) << "no colour before the first location";
    world.bus->Fire(SignalLocationSettings({}, Style(0.2f, 0.4f, 0.6f)));
    PutOnTrack(3);

    // The profile is changed before the signal because the handler reads the new maximum from it:
    // 5 places become 6, with three units still on the track.
    ++world.profile->BoughtPlaces;
    world.bus->Fire(SignalLevelUp{});
    ASSERT_EQ(view->TrackPlaceCollection.Count(), 6);
    EXPECT_EQ(view->CountPlaces->Text(), "3/6");
    EXPECT_EQ(Row(), "...BBB");
    // The three channels of the style differ, so a colour with swapped channels would fail here.
    EXPECT_FLOAT_EQ(view->TrackPlaceCollection.GetItems().back()->Busy.TintColor.b, 0.6f) << "the new place";
    EXPECT_FLOAT_EQ(view->TrackPlaceCollection.GetItems().back()->BusyOutline.TintColor.g, 0.4f);

    world.bus->Fire(SignalLocationSettings({}, Style(0.9f, 0.1f, 0.0f)));
    for (const auto& place : view->TrackPlaceCollection.GetItems()) {
        EXPECT_FLOAT_EQ(place->Busy.TintColor.r, 0.9f);
        EXPECT_FLOAT_EQ(place->BusyOutline.TintColor.r, 0.9f);
    }
    EXPECT_FLOAT_EQ(view->CountPlaces->Widget()->TintColor.r, 0.9f);

    // Places never go: a smaller maximum keeps the row as it is.
    world.profile->BoughtPlaces -= 3;
    // The maximum has dropped from 6 to 3 by now, and the signal makes the controller compare it
    // with the six places it has.
    world.bus->Fire(SignalLevelUp{});
    EXPECT_EQ(view->TrackPlaceCollection.Count(), 6);
}

TEST_F(TrackPlaces, ATrackSignalOfNoKnownTypeIsLoggedAndSkipped) {
    PutOnTrack(1);
    core::LogCapture log;
    // The unit is null as well, so an unknown type has to be passed over without reading the unit.
    EXPECT_NO_THROW(world.bus->Fire(SignalTrackUnit(nullptr, static_cast<TrackActionType>(7))));
    EXPECT_EQ(view->CountPlaces->Text(), "1/5");
    EXPECT_TRUE(log.Contains("unknown type 7"));
}

}  // namespace
}  // namespace tindrel
