/*
 * Plays a location map inside a running game scene with taps, drags and bus signals, and checks
 * what the views, the window stack and the backend stub then show. A test picks the map's size,
 * the current location and whether the next move is possible; the fixture binds tables made from
 * these in the scene's container and then resolves the view and controller to inspect. Signals
 * heard on the scene's bus are collected in vectors, so the subscriptions are cleared before that
 * scene goes. Scrolls and openings need frames to play out, hence the frame counts and waits
 * between an input and its check.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/locations/ICurrentLocationHolder.h"
#include "economy/locations/ILocationStatsHolder.h"
#include "foundation/content/economy/ILevelLocationSettingsDatabase.h"
#include "foundation/content/economy/ILevelLocationsDatabase.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/signals/SignalAdventureMapLevelUp.h"
#include "foundation/signals/SignalChestOpened.h"
#include "foundation/signals/SignalChestPreviewRequest.h"
#include "foundation/signals/SignalContentUnlocked.h"
#include "foundation/signals/SignalLocationClick.h"
#include "foundation/signals/SignalShareInSocialNetwork.h"
#include "foundation/signals/SignalValtorApiError.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/core/Format.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/rx/Disposable.h"
#include "platform/ui/scene/Node.h"
#include "tests/startup/StartupRig.h"
#include "ui/framework/locations/LevelLocationViews.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/framework/windows/Window.h"
#include "ui/framework/windows/WindowController.h"
#include "ui/shop/locations/LevelLocationsController.h"
#include "webapi/ValtorApiErrorCode.h"

namespace tindrel::testing {
namespace {

// A map of `count` locations: location n is "Name<n>", multiplies by n and
// needs a cat of level n, except the one after the current, which needs
// level 1 (the board's lowest) when the move is to be possible.
class LocationTables final : public ILevelLocationsDatabase, public ILevelLocationSettingsDatabase {
public:
    // Ids run from 1 to count without a gap and both vectors are filled in that order. The lookups
    // by id rely on it, since they turn an id into an index by subtracting one.
    LocationTables(int count, int current, bool canMove) {
        for (int id = 1; id <= count; ++id) {
            LocationVo location;
            location.Id = id;
            location.Name = "Name" + std::to_string(id);
            location.Multiply = id;
            // With current 3 the player's level is 3 as well, so location 4 gets condition 1,
            // which is met, or 99, which is not. Location 5 keeps condition 5 and stays out of
            // reach either way. When current equals count no id matches, and canMove changes
            // nothing.
            location.Condition = id == current + 1 ? (canMove ? 1 : 99) : id;
            _locations.push_back(location);
            LocationSettingVo setting;
            setting.LocationId = id;
            // Three sprites take turns: location 3 gets island_3 and location 4 starts over with
            // island_1, because 1 + 3 % 3 is 1. Tests compare these names, so a change to the
            // cycle must be carried over to them.
            setting.LocationSprite = Sprite("island_" + std::to_string(1 + (id - 1) % 3));
            // Even locations sit at +140 and odd ones at -140, so neighbours lie on opposite sides
            // of the map and the chest goes to the side away from its island.
            setting.IslandXPosition = id % 2 == 0 ? 140.0f : -140.0f;
            setting.ChestPosition = {id % 2 == 0 ? -120.0f : 120.0f, -60.0f};
            // The way starts at the x of the previous island, which is the negated x of this one,
            // crosses the middle and ends at this island's x. For location 4 the x values run
            // -140, 0, 140.
            setting.WayPointsPath = {{-setting.IslandXPosition, -335.0f}, {0.0f, -210.0f},
                                     {setting.IslandXPosition, -85.0f}};
            _settings.push_back(setting);
        }
        // How long an opening plays depends on these times. The test that starts a second opening
        // after 12 frames counts on the first still being under way, so shorter times here may end
        // it too early.
        _animation.TimeBeforeClosingMap = 0.2f;
        _animation.PathDrawingTime = 0.5f;
        _animation.LaneSpacing = 30.0f;
        _animation.DurationScrollWithPath = 0.3f;
        _animation.DurationScrollBeforePath = 0.2f;
        _animation.TimeBeforeDrawingPath = 0.1f;
    }

    const std::vector<LocationVo>& GetLocations() const override { return _locations; }
    // The bounds-checked access throws std::out_of_range for an id of 0 or one above the count, so
    // a wrong id stops the test instead of reading a neighbour's memory.
    const LocationVo& GetLocationById(int32_t id) const override { return _locations.at(static_cast<size_t>(id - 1)); }
    const LocationVo& GetLastLocation() const override { return _locations.back(); }
    const LocationSettingVo& GetLocationSettingById(int32_t id) const override {
        return _settings.at(static_cast<size_t>(id - 1));
    }
    const LocationOpenAnimationSettingVo& GetLocationOpenAnimationSetting() const override { return _animation; }
    // Counts the settings, which the constructor adds in step with the locations, so both tables
    // give the same number.
    int32_t GetLocationCount() const override { return static_cast<int32_t>(_settings.size()); }

private:
    std::vector<LocationVo> _locations;
    std::vector<LocationSettingVo> _settings;
    LocationOpenAnimationSettingVo _animation;
};

// Reports one unchanging cat level. The fixture passes the number of the current location, which
// meets that location's own condition and falls short of the conditions further on, apart from the
// one the tables set for the next location.
class FixedLocationStats final : public ILocationStatsHolder {
public:
    explicit FixedLocationStats(int32_t level) : _level(level) {}
    int32_t Level() const override { return _level; }

private:
    int32_t _level;
};

// The game scene of a player at a location of a map of the test's own,
// every tap going through the stage's event system.
class LocationScreens : public ::testing::Test {
protected:
    // Builds the tables, starts a game with them and gathers what the tests inspect. It has to run
    // before the other helpers, which use game, map and controller without checking them.
    void Enter(int count, int current, bool canMove) {
        auto tables = std::make_shared<LocationTables>(count, current, canMove);
        auto stats = std::make_shared<FixedLocationStats>(current);
        // Emplacing destroys a rig left from an earlier call before the new one is built. The
        // installer holds copies of both shared pointers, so the tables live on after this
        // function returns.
        rig.emplace(RigTutorial::Done, std::vector<engine::InstallerFactory>{Installer([tables, stats](di::Container& scene) {
                        // Both database interfaces are bound to the same object, which keeps the
                        // locations and their settings in agreement.
                        scene.Rebind<ILevelLocationsDatabase>().FromInstance(
                            std::static_pointer_cast<ILevelLocationsDatabase>(tables));
                        scene.Rebind<ILevelLocationSettingsDatabase>().FromInstance(
                            std::static_pointer_cast<ILevelLocationSettingsDatabase>(tables));
                        scene.Rebind<ILocationStatsHolder>().FromInstance(
                            std::static_pointer_cast<ILocationStatsHolder>(stats));
                    })});
        game = rig->EnterGame();
        ASSERT_TRUE(game);
        map = game->Resolve<LevelLocationsView>();
        controller = game->Resolve<LevelLocationsController>();
        // The bus belongs to this scene, so a second call of Enter has to subscribe anew. The
        // vectors are not emptied here and would keep the clicks of an earlier scene.
        subscriptions += game->Bus().Subscribe<SignalLocationClick>(
            [this](const SignalLocationClick& s) { locationClicks.push_back(s.LocationLevel); });
        subscriptions += game->Bus().Subscribe<SignalChestPreviewRequest>(
            [this](const SignalChestPreviewRequest& s) { chestPreviews.push_back(s.ChestLevel); });
    }

    // Ends the subscriptions while the rig and the vectors their handlers write to still exist.
    void TearDown() override { subscriptions.Clear(); }

    // The last entry of the stack is the window on top.
    std::string TopWindow() { return game->Resolve<WindowController>()->Stack().back()->Name(); }
    void Frames(int frames) {
        for (int i = 0; i < frames; ++i) rig->Frame();
    }
    // Back to the HUD alone, whatever is open over it.
    void CloseAll() {
        // Six tries bound the loop, so a window that ignores the back signal ends in a failed
        // assertion below and not in an endless wait. Each signal gets a frame to take effect.
        for (int i = 0; i < 6 && TopWindow() != "GameplayHud"; ++i) {
            game->Bus().Fire(SignalWindowBack());
            rig->Frame();
        }
        ASSERT_EQ(TopWindow(), "GameplayHud");
    }
    // The map as the player opens it: the HUD's map button, once the map's content is there.
    void OpenMap() {
        CloseAll();
        // The map counts as locked content until this signal names it, and the HUD's map button is
        // pressed only afterwards.
        GameContentVo content;
        content.Key = GameContentType::Map;
        game->Bus().Fire(SignalContentUnlocked(content));
        // The HUD takes taps a moment after it has the focus again; a queued
        // offer of the move comes first.
        for (int i = 0; i < 3; ++i) {
            // Each round waits first and looks second, because an offer may come up during the
            // wait. A window found on top gets a back signal, and the next round waits for the HUD
            // to regain focus.
            Frames(100);
            if (TopWindow() == "GameplayHud") break;
            game->Bus().Fire(SignalWindowBack());
        }
        ASSERT_TRUE(rig->Click("GameplayHudMap"));
        Frames(100);
        ASSERT_EQ(TopWindow(), "LevelLocations");
    }
    std::shared_ptr<LevelLocationItemView> Row(int level) {
        // Searches by level, not by index, because the collection starts with the last location.
        // The result is null when no row has the level.
        for (const auto& row : map->Collection.GetItems()) {
            if (row->Level == level) return row;
        }
        return nullptr;
    }
    // A tap, then the half second the map takes to scroll.
    void Tap(const std::string& element) {
        // Clicking by name fails when the element cannot be reached, so tests have to scroll one
        // island at a time to a distant location.
        ASSERT_TRUE(rig->Click(element)) << element << " is not on screen";
        Frames(40);
    }
    // A press on the island, `distance` canvas pixels of vertical drag and a
    // release; the scroll position where the finger let go.
    float DragFrom(const std::string& element, float distance) {
        // A function that returns a value cannot use the ASSERT macros, so a missing element is
        // reported with EXPECT and the drag is given up with 0.
        ui::Node* node = rig->Element(element);
        EXPECT_TRUE(node) << element;
        if (!node) return 0.0f;
        const ui::Vector2 start = node->WorldRect().Center();
        auto& events = game->Resolve<UiStage>()->Events();
        events.PointerDown(0, start);
        rig->Frame();
        // Five equal steps with a frame after each let the scroll view follow the finger. For a
        // distance of 60 the pointer moves to offsets 12, 24, 36, 48 and 60.
        for (int i = 1; i <= 5; ++i) {
            events.PointerMove(0, {start.x, start.y + distance * static_cast<float>(i) / 5.0f});
            rig->Frame();
        }
        // Read before the release, because letting go makes the map settle on a location and the
        // dragged position would be lost.
        const float released = map->VerticalScrollRectView.VerticalNormalizedPosition();
        events.PointerUp(0, {start.x, start.y + distance});
        Frames(40);
        return released;
    }

    // Declared first and so destroyed last: the views, the controller and the subscriptions below
    // are let go before the game they came from.
    std::optional<StartupRig> rig;
    di::Container* game = nullptr;
    std::shared_ptr<LevelLocationsView> map;
    std::shared_ptr<LevelLocationsController> controller;
    rx::CompositeDisposable subscriptions;
    std::vector<int> locationClicks;
    std::vector<int> chestPreviews;
};

// Runs the same map twice, with and without a possible move. The two runs should differ in one
// thing only, the notification on location 4.
TEST_F(LocationScreens, TheMapLightsTheReachedIslandsDrawsTheirWayAndKeepsTheChestsAhead) {
    for (bool canMove : {false, true}) {
        SCOPED_TRACE(canMove ? "the move is possible" : "the move is not possible");
        Enter(10, 3, canMove);
        OpenMap();

        ASSERT_EQ(map->Collection.Count(), 10);
        EXPECT_EQ(map->Collection.GetItems().front()->Level, 10) << "the last location on top, the first at the bottom";
        // Ten locations leave nine gaps, so the normalized scroll range from 0 to 1 is split into
        // steps of 1/9. The index beside it counts from 0, which makes location 3 index 2.
        EXPECT_FLOAT_EQ(controller->LocationSpace(), 1.0f / 9.0f);
        EXPECT_EQ(controller->LevelIndex(), 2) << "the current location is centred";
        for (int level = 1; level <= 10; ++level) {
            SCOPED_TRACE(level);
            const auto row = Row(level);
            ASSERT_TRUE(row);
            const bool reached = level <= 3;
            EXPECT_EQ(row->IsCastleShown(), !reached);
            EXPECT_EQ(row->IslandEffectFactor(), reached ? 0.0f : 1.0f);
            EXPECT_EQ(row->ChestEffectFactor(), reached ? 0.0f : 1.0f);
            EXPECT_EQ(row->IsChestShown(), !reached);
            EXPECT_EQ(row->HasClickTransition(), !reached);
            EXPECT_EQ(row->DollyPath.Transform().ChildCount() > 0, level == 2 || level == 3)
                << "the way is drawn to each reached location but the first";
            EXPECT_EQ(row->IsNotificationShown(), canMove && level == 4);
            EXPECT_EQ(row->LocationName(), std::to_string(level) + ". Name" + std::to_string(level));
        }
        // Shown again, the next island still shows it can be entered.
        CloseAll();
        OpenMap();
        EXPECT_EQ(Row(4)->IsNotificationShown(), canMove);
        // The bus lives in the scene, so the subscriptions go first and the rig second; the next
        // round then enters a fresh game.
        subscriptions.Clear();
        rig.reset();
    }
}

// Follows the two-step rule of the map: a tap first centres an island, and a tap on the centred
// one opens its window if it is still ahead of the player.
TEST_F(LocationScreens, TappingAnIslandScrollsToItAndTheCentredLaterOneOpensItsInformation) {
    Enter(10, 3, true);
    OpenMap();
    auto localization = game->Resolve<ILocalizationProvider>();
    auto info = game->Resolve<LocationInfoView>();

    Tap("LocationLevel4");
    EXPECT_EQ(TopWindow(), "LevelLocations") << "a tap on an island not centred only scrolls";
    EXPECT_EQ(controller->LevelIndex(), 3);
    EXPECT_NEAR(map->VerticalScrollRectView.VerticalNormalizedPosition(), 3.0f / 9.0f, 1e-4f);
    // The click is reported before the scroll, with the location centred at that moment. Tapping 4
    // while 3 is centred gives 3, and the next tap on 4 gives 4.
    EXPECT_EQ(locationClicks, std::vector<int>{3}) << "the click counts the centred location";

    Tap("LocationLevel4");
    ASSERT_EQ(TopWindow(), "LocationInfoWindow");
    EXPECT_EQ(locationClicks, (std::vector<int>{3, 4}));
    EXPECT_EQ(info->LocationName->Text(), "Name4");
    // Location 4 shows the first sprite of the cycle again, and its multiplier equals its number.
    EXPECT_EQ(info->LocationImage.Sprite, "island_1");
    EXPECT_EQ(info->ProfitValueText->Text(), "x4");
    EXPECT_TRUE(info->SubmitButton.Interactable) << "the next location can be entered";
    EXPECT_FALSE(info->IsGrayscale());
    EXPECT_EQ(info->SubmitButtonText->Text(), localization->Find("Ui.LocationInfo.Submit"));
    Tap("LocationInfoClose");
    ASSERT_EQ(TopWindow(), "LevelLocations");

    // Two ahead it cannot be entered yet: its condition is shown.
    Tap("LocationLevel5");
    // The first tap brought location 5 to the centre, so this second one opens the window. The
    // same view object is checked again with new content.
    Tap("LocationLevel5");
    ASSERT_EQ(TopWindow(), "LocationInfoWindow");
    EXPECT_FALSE(info->SubmitButton.Interactable);
    EXPECT_TRUE(info->IsGrayscale());
    EXPECT_EQ(info->SubmitButtonText->Text(),
              core::Format(localization->Find("Ui.LocationInfo.NotEnoughCatLevel"), {5}));
    Tap("LocationInfoClose");

    // A reached location, centred, has nothing to show.
    Tap("LocationLevel4");
    // The way back goes through the neighbours, since a distant island is not on screen to be
    // tapped.
    Tap("LocationLevel3");
    Tap("LocationLevel2");
    ASSERT_EQ(controller->LevelIndex(), 1);
    Tap("LocationLevel2");
    EXPECT_EQ(TopWindow(), "LevelLocations");

    Tap("LevelLocationsClose");
    EXPECT_EQ(TopWindow(), "GameplayHud");
}

// Chests follow the same two steps as islands, but the second tap asks for a preview. Location n
// carries chest n - 1, as the way from one location to the next ends at it.
TEST_F(LocationScreens, TappingAChestScrollsToItsLocationAndTheCentredOneIsPreviewed) {
    Enter(10, 3, false);
    OpenMap();

    Tap("LocationChest4");
    EXPECT_EQ(controller->LevelIndex(), 3);
    EXPECT_TRUE(chestPreviews.empty());
    EXPECT_EQ(TopWindow(), "LevelLocations");

    Tap("LocationChest4");
    EXPECT_EQ(chestPreviews, std::vector<int>{3}) << "the chest of location 4 is chest 3";
    EXPECT_EQ(TopWindow(), "ChestPreviewWindow");
}

TEST_F(LocationScreens, AShortDragMovesOneLocationInItsDirectionAndNeverBeyondTheMap) {
    Enter(10, 3, false);
    OpenMap();
    // Starting from index 2, these three drags go one way once and the other way twice, so the
    // index stays well inside 0 to 9 and each of them has a location to move to.
    for (float distance : {60.0f, -60.0f, -60.0f}) {
        SCOPED_TRACE(distance);
        const int before = controller->LevelIndex();
        const float centred = controller->Position();
        const float released = DragFrom("LocationLevel" + std::to_string(before + 1), distance);
        ASSERT_NE(released, centred) << "the drag moved the map";
        // Rounding gives back the old index, so the finger let go less than half a step from the
        // centre. Settling on the nearest location would return there; the move by one must come
        // from the direction.
        EXPECT_NEAR(std::nearbyint(released / controller->LocationSpace()), before, 0.0f) << "a short drag";
        EXPECT_EQ(controller->LevelIndex(), before + (released > centred ? 1 : -1));
        EXPECT_NEAR(map->VerticalScrollRectView.VerticalNormalizedPosition(), controller->Position(), 1e-4f)
            << "the map settles on the new location";
    }

    // At the first location a drag towards the bottom finds no location beyond it.
    // Down the map one island at a time: only the neighbours of the centred one are on screen.
    for (int i = 0; i < 10 && controller->LevelIndex() > 0; ++i) Tap("LocationLevel" + std::to_string(controller->LevelIndex()));
    // The loop above taps the level equal to the zero-based index, which is the island below the
    // centred one: at index 2, location 3 is centred and location 2 gets the tap.
    ASSERT_EQ(controller->LevelIndex(), 0);
    for (float distance : {60.0f, -60.0f}) {
        const float released = DragFrom("LocationLevel1", distance);
        // Only the drag that leaves the scroll at or below 0 is checked, as the other one has
        // location 2 to go to. The tap afterwards brings location 1 back to the centre for the
        // next round.
        if (released <= 0.0f) {
            EXPECT_EQ(controller->LevelIndex(), 0) << distance;
        }
        Tap("LocationLevel1");
    }
}

// With one location there are no gaps, and 1 / (count - 1) would divide by zero. The space is 0
// instead, and the scroll position has to remain a number after a drag.
TEST_F(LocationScreens, AMapOfOneLocationHasNoSpaceAndADragLeavesItInPlace) {
    Enter(1, 1, false);
    OpenMap();
    EXPECT_EQ(controller->LocationSpace(), 0.0f);
    DragFrom("LocationLevel1", 60.0f);
    EXPECT_EQ(controller->LevelIndex(), 0);
    EXPECT_EQ(controller->Position(), 0.0f);
    EXPECT_FALSE(std::isnan(map->VerticalScrollRectView.VerticalNormalizedPosition()));
}

// Follows one move from the offer through the waiting window and the map's animation to the chest,
// and checks at each stage what the player may do.
TEST_F(LocationScreens, TheMoveIsAskedOnceAndTheBackendsYesPlaysItOnTheMapAndEndsOnTheChest) {
    Enter(10, 3, true);
    auto holder = game->Resolve<ICurrentLocationHolder>();
    ASSERT_TRUE(rig->Until([&] { return TopWindow() == "LevelLocationConfirm"; }))
        << "a possible move is offered at once";
    auto confirm = game->Resolve<LevelLocationConfirmView>();
    EXPECT_EQ(confirm->CurrentLevel.Sprite, "island_3");

    // The handler refers to this local vector. No signal is fired between the end of the test body
    // and TearDown, which ends the subscription.
    std::vector<SignalShareInSocialNetwork> shares;
    subscriptions += game->Bus().Subscribe<SignalShareInSocialNetwork>(
        [&](const SignalShareInSocialNetwork& s) { shares.push_back(s); });
    ASSERT_TRUE(rig->Click("LevelLocationConfirmShare"));
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].SocialNetworkType, SocialNetworkType::Facebook);
    EXPECT_EQ(shares[0].ContentType, ContentType::ReferralLink);
    ASSERT_EQ(TopWindow(), "LevelLocationConfirm") << "sharing leaves the offer open";

    // Counted before the presses, so later checks compare against this number whatever the
    // start-up has sent.
    const size_t sent = rig->Api->Count("LocationLevelUp");
    ASSERT_TRUE(rig->Click("LevelLocationConfirmNext"));
    ASSERT_TRUE(rig->Click("LevelLocationConfirmNext"));
    EXPECT_EQ(rig->Api->Count("LocationLevelUp"), sent) << "the exit animation plays first";
    ASSERT_TRUE(rig->Until([&] { return TopWindow() == "Waiting"; }));
    Frames(60);
    EXPECT_EQ(rig->Api->Count("LocationLevelUp"), sent + 1) << "two quick presses ask once";

    // The backend's yes, and the chest that comes with it.
    game->Bus().Fire(SignalAdventureMapLevelUp());
    // Both signals arrive before the next frame, yet the map plays first and the chest window
    // waits for it to end.
    game->Bus().Fire(SignalChestOpened(50));
    rig->Frame();
    EXPECT_EQ(holder->Level().Value(), 4);
    ASSERT_EQ(TopWindow(), "LevelLocations");
    EXPECT_FALSE(Row(4)->IsNotificationShown());

    // Taps are held while it plays.
    rig->Click("LevelLocationsClose");
    EXPECT_EQ(TopWindow(), "LevelLocations") << "the map cannot be closed during the opening";

    ASSERT_TRUE(rig->Until([&] { return TopWindow() == "ChestOpen"; }));
    EXPECT_GT(Row(4)->DollyPath.Transform().ChildCount(), 0u) << "the way to the new location is drawn";
    EXPECT_FALSE(Row(4)->IsCastleShown());
    EXPECT_FALSE(Row(4)->IsChestShown());
    EXPECT_EQ(Row(4)->IslandEffectFactor(), 0.0f);

    // Taps come back with the chest: it opens.
    ASSERT_TRUE(rig->Until([&] { return rig->Element("ChestOpenForeground") != nullptr; }));
    Frames(60);
    ASSERT_TRUE(rig->Click("ChestOpenForeground"));
    ASSERT_TRUE(rig->Until([&] { return TopWindow() != "ChestOpen"; }));

    // The same level once more plays nothing.
    CloseAll();
    // Level 4 is already the current one, so setting it again must not count as a move and the HUD
    // stays on top.
    holder->SetLevel(4);
    rig->Frame();
    EXPECT_EQ(TopWindow(), "GameplayHud");
}

TEST_F(LocationScreens, ARefusedMoveLeavesTheOfferForAnotherTryAndTheLocationAsItWas) {
    Enter(10, 3, true);
    auto holder = game->Resolve<ICurrentLocationHolder>();
    ASSERT_TRUE(rig->Until([&] { return TopWindow() == "LevelLocationConfirm"; }));
    const size_t sent = rig->Api->Count("LocationLevelUp");
    ASSERT_TRUE(rig->Click("LevelLocationConfirmNext"));
    ASSERT_TRUE(rig->Until([&] { return TopWindow() == "Waiting"; }));

    // An error while waiting takes the place of the backend's yes: the offer returns and the
    // holder keeps location 3.
    game->Bus().Fire(SignalValtorApiError(ValtorApiErrorCode(-1)));
    ASSERT_TRUE(rig->Until([&] { return TopWindow() == "LevelLocationConfirm"; })) << "on top: " << TopWindow();
    EXPECT_EQ(holder->Level().Value(), 3);

    ASSERT_TRUE(rig->Click("LevelLocationConfirmNext"));
    ASSERT_TRUE(rig->Until([&] { return TopWindow() == "Waiting"; }));
    // The count was taken before the first press, so the refused request and the repeated one add
    // up to 2.
    EXPECT_EQ(rig->Api->Count("LocationLevelUp"), sent + 2) << "the player asks again";
}

TEST_F(LocationScreens, AnOpeningStartedOverARunningOneStillGivesTheTapsBack) {
    Enter(10, 3, false);
    OpenMap();
    auto holder = game->Resolve<ICurrentLocationHolder>();
    holder->SetLevel(4);
    Frames(12);  // the way to location 4 is being drawn
    // Interrupts the opening of location 4. Both openings hold back the taps, and each has to give
    // back its own hold, or the map would stay deaf to the player.
    holder->SetLevel(5);
    ASSERT_TRUE(rig->Until([&] { return TopWindow() == "ChestOpen"; }));
    // The chest window may come up before both ways are finished, so more frames pass before the
    // paths are counted.
    Frames(120);
    EXPECT_GT(Row(4)->DollyPath.Transform().ChildCount(), 0u) << "the first way is drawn to its end";
    EXPECT_GT(Row(5)->DollyPath.Transform().ChildCount(), 0u);
    EXPECT_FALSE(Row(4)->IsCastleShown()) << "the first opening completed too";

    // The map opens again from the HUD: taps reach the screens.
    OpenMap();
    Tap("LevelLocationsClose");
    EXPECT_EQ(TopWindow(), "GameplayHud");
}

}  // namespace
}  // namespace tindrel::testing
