/*
 * Drives an EventSystem with scripted presses, moves, releases and cancels, and checks which
 * handlers run and in what order. PointerRig builds a small scene whose three recorders append
 * "Name:event" lines to one shared list, so a whole gesture compares as one sequence. A test that
 * needs a handler to interfere names an event in On and puts an action in Then, which runs while
 * that event is being delivered; both are set before the gesture that triggers them. The button
 * test counts clicks through a subscription instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/ui/input/EventSystem.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "tests/platform/ui/UiTestKit.h"

namespace tindrel::ui {
namespace {

using testing::AddBox;
using testing::CanvasRig;
using testing::EventRecorder;
using Lines = std::vector<std::string>;

// A box's position is its centre, measured from its parent's lower-left corner. In canvas
// coordinates Back spans x 0..200 and y 0..300, Card x 60..140 and y 110..190, Icon x 90..110 and
// y 140..160, and Target x 250..350 and y 100..200. The points used in the tests depend on these
// edges: (100, 150) is on the icon, (130, 150) only on the card and the back, (150, 150) only on
// the back.
struct PointerRig {
    PointerRig() : canvas(events) {
        Node& back = AddBox(*canvas.Root, "Back", {100, 150}, {200, 300});
        Node& card = AddBox(back, "Card", {100, 150}, {80, 80});
        Node& icon = AddBox(card, "Icon", {40, 40}, {20, 20});
        // Makes the icon itself the topmost hit at (100, 150), so events there have to climb to
        // the card to find a handler.
        icon.GetComponent<Image>()->RaycastTarget = true;
        AddBox(*canvas.Root, "Target", {300, 150}, {100, 100});
        backRecorder = &back.AddComponent<EventRecorder>(lines);
        cardRecorder = &card.AddComponent<EventRecorder>(lines);
        targetRecorder = &canvas.Root->Find("Target")->AddComponent<EventRecorder>(lines);
    }

    // Declared before canvas because members are built in declaration order and canvas receives
    // events in its constructor.
    EventSystem events;
    CanvasRig canvas;
    Lines lines;
    EventRecorder* backRecorder = nullptr;
    EventRecorder* cardRecorder = nullptr;
    EventRecorder* targetRecorder = nullptr;
};

TEST(PointerEventsTest, APressAndReleaseInPlaceIsAClickOnTheNearestHandler) {
    PointerRig rig;
    // The icon has no handler: its card, the nearest one above it, takes the events.
    rig.events.PointerDown(0, {100, 150});
    // Two pixels across and one up is still inside the icon and too short a move to count as a
    // drag.
    rig.events.PointerUp(0, {102, 151});
    EXPECT_EQ(rig.lines, (Lines{"Card:enter", "Back:enter", "Card:down", "Card:up", "Card:click"}));
}

TEST(PointerEventsTest, ADragRunsBeginDragEndAndNoClickWhereverItEnds) {
    PointerRig rig;
    rig.events.PointerDown(0, {100, 150});
    rig.events.PointerMove(0, {104, 150});  // under the drag threshold: nothing yet
    rig.events.PointerMove(0, {130, 150});
    // Hover changes are reported before the drag: the card and then the back are left, the target
    // is entered, and only then does the card, which still owns the drag, get its event.
    rig.events.PointerMove(0, {300, 150});
    rig.events.PointerUp(0, {300, 150});
    EXPECT_EQ(rig.lines, (Lines{"Card:enter", "Back:enter", "Card:down", "Card:begin", "Card:drag", "Card:exit",
                                "Back:exit", "Target:enter", "Card:drag", "Card:up", "Card:end"}));

    // Back over the card and released there: still a drag, still no click.
    rig.lines.clear();
    rig.events.PointerDown(0, {100, 150});
    // Sixty pixels in one move passes the threshold at once, so the gesture is already a drag when
    // the release returns to the starting point.
    rig.events.PointerMove(0, {160, 150});
    rig.events.PointerUp(0, {100, 150});
    EXPECT_EQ(std::count(rig.lines.begin(), rig.lines.end(), "Card:click"), 0);
    EXPECT_EQ(std::count(rig.lines.begin(), rig.lines.end(), "Card:end"), 1);
}

TEST(PointerEventsTest, AHandlerThatTurnsInputOffEndsTheReleaseItRunsIn) {
    // A click that opens or closes a window may turn input off, which forgets
    // the very pointer being released.
    for (const std::string on : {"click", "up"}) {
        // A fresh rig for each event name keeps the first round's lines and disabled input out of
        // the second.
        PointerRig rig;
        rig.cardRecorder->On = on;
        rig.cardRecorder->Then = [&] { rig.events.SetEnabled(false); };
        rig.events.PointerDown(0, {100, 150});
        rig.events.PointerUp(0, {100, 150});
        EXPECT_EQ(std::count(rig.lines.begin(), rig.lines.end(), "Card:up"), 1) << on;
        // Turning input off in "up" stops the release before its click, while turning it off in
        // "click" comes too late to prevent that one, so the expected count is 0 or 1.
        EXPECT_EQ(std::count(rig.lines.begin(), rig.lines.end(), "Card:click"), on == "click" ? 1 : 0) << on;
        rig.events.SetEnabled(true);
        rig.lines.clear();
        // Without this the hook would turn input off again during the second tap, and with On set
        // to "up" the final click would not arrive.
        rig.cardRecorder->Then = nullptr;
        rig.events.PointerDown(0, {100, 150});
        rig.events.PointerUp(0, {100, 150});
        EXPECT_EQ(rig.lines.back(), "Card:click") << "input works again once on";
    }
}

TEST(PointerEventsTest, AReleaseOverAnotherHandlerIsNoClick) {
    PointerRig rig;
    rig.cardRecorder->SetEnabled(false);  // the back takes the press and the drag
    rig.events.PointerDown(0, {20, 20});
    // The release carries its own position, so it also updates the hover: the back gets its "up"
    // first, then the exit, and then the target is entered. The target gets no "up" or click,
    // because it was not the one pressed.
    rig.events.PointerUp(0, {300, 150});  // released over the target without moving first
    EXPECT_EQ(rig.lines, (Lines{"Back:enter", "Back:down", "Back:up", "Back:exit", "Target:enter"}));
}

TEST(PointerEventsTest, AHandlerThatDestroysItsNodeEndsThatNodesEventsSafely) {
    PointerRig rig;
    rig.cardRecorder->On = "down";
    // The card is looked up when the hook runs, in the middle of delivering its own "down". Later
    // steps of the gesture must therefore cope with a pressed node that is gone.
    rig.cardRecorder->Then = [&] { rig.canvas.Root->Find("Back/Card")->DestroyImmediate(); };
    rig.events.PointerDown(0, {100, 150});
    // This is fifty pixels away, over the back alone. A drag would begin here if the pressed
    // handler still existed.
    rig.events.PointerMove(0, {150, 150});
    rig.events.PointerUp(0, {150, 150});
    // The back, still under the pointer, is neither entered twice nor pressed in the card's place.
    EXPECT_EQ(rig.lines, (Lines{"Card:enter", "Back:enter", "Card:down"}));
}

TEST(PointerEventsTest, AHandlerThatDeactivatesItsNodeMidDragGetsNoMoreEvents) {
    PointerRig rig;
    rig.cardRecorder->On = "begin";
    rig.cardRecorder->Then = [&] { rig.canvas.Root->Find("Back/Card")->SetActive(false); };
    rig.events.PointerDown(0, {100, 150});
    // One move normally delivers "begin" and then "drag", as the drag test shows. Here the card is
    // switched off between the two, so even the drag belonging to this same move must be dropped.
    rig.events.PointerMove(0, {130, 150});
    rig.events.PointerMove(0, {140, 150});
    rig.events.PointerUp(0, {140, 150});
    EXPECT_EQ(std::count(rig.lines.begin(), rig.lines.end(), "Card:begin"), 1);
    EXPECT_EQ(std::count(rig.lines.begin(), rig.lines.end(), "Card:drag"), 0);
    EXPECT_EQ(std::count(rig.lines.begin(), rig.lines.end(), "Card:end"), 0);
}

TEST(PointerEventsTest, AFailingHandlerIsLoggedAndTheSequenceGoesOn) {
    PointerRig rig;
    rig.cardRecorder->On = "down";
    rig.cardRecorder->Then = [] { throw std::runtime_error("[CardView] broken"); };
    // The capture has to exist before the press, since the handler throws during PointerDown.
    core::LogCapture log;
    rig.events.PointerDown(0, {100, 150});
    rig.events.PointerUp(0, {100, 150});
    EXPECT_TRUE(log.Contains("[CardView] broken"));
    // The press must be remembered although its handler threw, or the release would have nothing
    // to turn into a click.
    EXPECT_EQ(rig.lines.back(), "Card:click");
}

TEST(PointerEventsTest, ButtonsAnnounceClicksOnlyWhileInteractable) {
    EventSystem events;
    CanvasRig canvas(events);
    Node& node = AddBox(*canvas.Root, "Play", {200, 150}, {100, 50});
    auto& button = node.AddComponent<Button>();
    int clicks = 0;
    auto subscription = button.OnClick().Subscribe([&] { ++clicks; });
    auto tap = [&] {
        events.PointerDown(1, {200, 150});
        events.PointerUp(1, {200, 150});
    };
    tap();
    EXPECT_EQ(clicks, 1);
    button.Interactable = false;
    tap();
    EXPECT_EQ(clicks, 1);
    button.Interactable = true;
    // The button's own flag is true again here, so only the group on its node can be refusing the
    // clicks.
    node.AddComponent<CanvasGroup>().Interactable = false;
    tap();
    // Calling Click directly obeys the same condition as a tap, so it does not get round a group
    // that is not interactable.
    button.Click();
    EXPECT_EQ(clicks, 1);
}

TEST(PointerEventsTest, TwoPointersAreFollowedApart) {
    PointerRig rig;
    rig.events.PointerDown(0, {100, 150});
    rig.events.PointerDown(1, {300, 150});
    // The second pointer is released first, so the two gestures overlap. State shared between them
    // would lose or misplace one of the clicks.
    rig.events.PointerUp(1, {300, 150});
    rig.events.PointerUp(0, {100, 150});
    EXPECT_EQ(std::count(rig.lines.begin(), rig.lines.end(), "Card:click"), 1);
    EXPECT_EQ(std::count(rig.lines.begin(), rig.lines.end(), "Target:click"), 1);
    rig.events.PointerCancel(0);
    EXPECT_EQ(rig.events.Pointer(0), nullptr);
    // Pointer 1 was released but not cancelled, and its record remains: a release ends the press,
    // while a cancel forgets the pointer.
    EXPECT_NE(rig.events.Pointer(1), nullptr);
}

}  // namespace
}  // namespace tindrel::ui
