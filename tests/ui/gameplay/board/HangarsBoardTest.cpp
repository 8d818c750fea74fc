/*
 * Plays the hangar board through BoardRig: pointers drag and tap, frames run clips and timers, and
 * results are read from the profile, the views and a log of signals. A drag that starts sends a
 * begin and later an end, whether it finishes over a hangar, the trash bin, the runway or nothing.
 * Merges and box openings wait on timers, so those tests step to just before and just after the
 * expected moment. Other tests feed signals in without a pointer, and the last one covers the
 * offer behind the button for buying a hangar.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/items/WorkingUnit.h"
#include "foundation/signals/SignalHangarItemAdd.h"
#include "foundation/signals/SignalHangarRemoved.h"
#include "foundation/signals/SignalHangarUse.h"
#include "foundation/signals/SignalTrackUnit.h"
#include "platform/core/Log.h"
#include "platform/ui/anim/Animator.h"
#include "platform/ui/widgets/Button.h"
#include "foundation/signals/SignalShowOffer.h"
#include "tests/support/economy/RecordingPopUpQueue.h"
#include "tests/ui/gameplay/board/BoardRig.h"
#include "ui/gameplay/board/OfferHangarHandler.h"
#include "ui/framework/helpers/ItemTint.h"
#include "ui/framework/windows/TutorialElementViews.h"

namespace tindrel::testing {
namespace {

class HangarsBoard : public ::testing::Test {
protected:
    HangarsBoard() {
        // Each line is the name with the formatted value in brackets, such as DragState(Begin 0).
        // A state other than Begin is written as End.
        log.Record<SignalHangarDragState>("DragState", [](const SignalHangarDragState& s) {
            return std::string(s.State == DragState::Begin ? "Begin " : "End ") + std::to_string(s.fromHangarIndex);
        });
        log.Record<SignalHangarUprgade>("Upgrade", [](const SignalHangarUprgade& s) { return std::to_string(s.UpgradedHangar); });
        log.Record<SignalTrashBinUse>("TrashBin");
    }

    std::vector<std::string> Lines(const std::string& prefix) const {
        std::vector<std::string> lines;
        for (const auto& line : log.Lines) {
            if (line.rfind(prefix, 0) == 0) lines.push_back(line);
        }
        return lines;
    }

    // The source of a drag, a hovered unit and a working one all get the same tint, so this tells
    // that a unit is dimmed but not why.
    static bool IsDimmed(const HangarView& view) {
        const Color32 working = ItemTint::Working();
        return view.ItemSprite().TintColor == ui::Color::FromBytes(working.r, working.g, working.b, working.a);
    }

    BoardRig rig;
    // Has to follow the rig, whose bus its initializer uses.
    RecordingSignalLog log{*rig.world.bus};
};

TEST_F(HangarsBoard, EachAddedHangarIsNamedOneBasedAndTheBuyButtonStaysLast) {
    ASSERT_EQ(rig.hangarsView->Collection.Count(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(rig.Hangar(i).GetIndex(), i);
        EXPECT_EQ(rig.Hangar(i).DragElement.Name(), "DragHangar" + std::to_string(i + 1));
        EXPECT_EQ(rig.Hangar(i).SelectElement.Name(), "SelectHangar" + std::to_string(i + 1));
    }
    // The seventh view goes in ahead of the button, not at the grid's end, and the collection
    // counts views alone.
    rig.world.hangars->Add(*rig.world.profile);
    const ui::Node& grid = *rig.Hangar(0).Root().Parent();
    EXPECT_EQ(grid.Children().back().get(), &rig.hangarsView->BuyButton.GetNode());
    EXPECT_EQ(rig.hangarsView->Collection.Count(), 7);
    // The grid lays the slots out left to right on the board.
    EXPECT_LT(rig.CentreOf(0).x, rig.CentreOf(1).x);
    EXPECT_FLOAT_EQ(rig.CentreOf(0).y, rig.CentreOf(5).y);
}

TEST_F(HangarsBoard, TwoEqualUnitsDraggedTogetherMergeOnceAndUpgradeAfterHalfTheClip) {
    // Hangars 0 and 3 hold the equal resting pair. The others are near misses that must stay
    // unlit: a box in 1, nothing in 2, a level 2 unit already working in 4, and a level 1 unit in
    // 5.
    rig.PlaceUnit(2, 0);
    rig.PlaceUnit(2, 3);
    rig.PlaceUnit(2, 4)->IsWorking = true;
    rig.PlaceUnit(1, 5);
    rig.PlaceBox(BoxType::Simple, 1);

    rig.DragPointer(rig.CentreOf(0), rig.CentreOf(3), false);
    // While dragging: the source is dimmed, only the resting equal unit is lit.
    EXPECT_TRUE(IsDimmed(rig.Hangar(0)));
    EXPECT_TRUE(rig.Hangar(3).Border().ActiveSelf());
    for (int i : {0, 1, 2, 4, 5}) EXPECT_FALSE(rig.Hangar(i).Border().ActiveSelf()) << i;
    EXPECT_TRUE(rig.dragView->ItemImage().Enabled());
    EXPECT_EQ(rig.UnitIn(0)->Model->Level, 2) << "passing over a unit merges nothing before the release";

    rig.Release(rig.CentreOf(3));
    ASSERT_TRUE(rig.UnitIn(3));
    EXPECT_EQ(rig.UnitIn(3)->Model->Level, 3);
    EXPECT_FALSE(rig.UnitIn(0));
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(rig.Hangar(i).Border().ActiveSelf()) << i;
    EXPECT_FALSE(IsDimmed(rig.Hangar(0)));
    EXPECT_FALSE(rig.dragView->IsShown());
    EXPECT_EQ(Lines("DragState"), (std::vector<std::string>{"DragState(Begin 0)", "DragState(End 0)"}));

    // The target waits out half the merge clip, undraggable and untappable.
    EXPECT_TRUE(rig.Hangar(3).Animator->IsInState("ItemMerge"));
    EXPECT_FALSE(rig.Hangar(3).IsDragable());
    EXPECT_FALSE(rig.Hangar(3).UseButton().Interactable);
    // Release has already run a frame of about 0.017, so this stops some 0.033 short of half the
    // clip. The ten frames after it add a whole second, and the single logged line shows that the
    // upgrade is not sent again.
    rig.Frame(HangarView::ItemMergeLength / 2.0f - 0.05f);
    EXPECT_TRUE(Lines("Upgrade").empty());
    for (int i = 0; i < 10; ++i) rig.Frame(0.1f);
    EXPECT_EQ(Lines("Upgrade"), (std::vector<std::string>{"Upgrade(3)"}));
    EXPECT_TRUE(rig.Hangar(3).IsDragable());
    EXPECT_TRUE(rig.Hangar(3).UseButton().Interactable);
    ASSERT_EQ(rig.world.sounds->Random.size(), 1u);
    EXPECT_EQ(rig.world.sounds->Random[0], (std::vector<std::string>{"Merge1", "Merge2"}));
}

TEST_F(HangarsBoard, AReleaseDecidesByWhatLiesUnderThePointer) {
    struct Case {
        const char* What;
        int TargetSlot;  // -1: a place of the case's own
        bool UnitStays;
    };
    rig.PlaceUnit(1, 0);
    rig.PlaceUnit(2, 2);
    rig.PlaceBox(BoxType::Gold, 4);
    const ui::Vector2 nothing{360.0f, 1000.0f + 400.0f};  // above the board, off every target
    for (const Case& c : {Case{"over a box", 4, true}, Case{"over nothing", -1, true},
                          Case{"over a unit of another level", 2, false}, Case{"over an empty hangar", 5, false}}) {
        SCOPED_TRACE(c.What);
        // The unit to drag sits in hangar 0 at the start of each case, because the end of the loop
        // brings it back there.
        auto dragged = rig.UnitIn(0) ? rig.UnitIn(0) : rig.UnitIn(2);
        const int from = rig.UnitIn(0) == dragged ? 0 : 2;
        rig.DragPointer(rig.CentreOf(from), c.TargetSlot >= 0 ? rig.CentreOf(c.TargetSlot) : nothing);
        EXPECT_FALSE(rig.dragView->IsShown());
        EXPECT_EQ(rig.UnitIn(from) == dragged, c.UnitStays);
        EXPECT_EQ(Lines("DragState").back(), "DragState(End " + std::to_string(from) + ")");
        // Put it back into hangar 0 for the next case.
        if (!c.UnitStays && rig.UnitIn(0) != dragged) {
            const int at = c.TargetSlot;
            // Dropping on another level swaps the two units, so hangar 0 is taken and a second
            // swap undoes it. A drop on empty hangar 5 leaves 0 empty, and a drag from 5 takes the
            // unit home.
            if (rig.UnitIn(0)) {
                rig.world.hangars->Swap(*rig.world.profile, 0, at);
            } else {
                rig.DragPointer(rig.CentreOf(at), rig.CentreOf(0));
            }
        }
    }
    EXPECT_EQ(rig.world.profile->Units.size(), 2u);
}

TEST_F(HangarsBoard, TheTrashBinRemovesAUnitAfterTheDragHasEnded) {
    auto unit = rig.PlaceUnit(1, 1);
    rig.PlaceUnit(1, 2);
    rig.DragPointer(rig.CentreOf(1), BoardRig::Centre(rig.trashbin->Root()));
    EXPECT_FALSE(rig.UnitIn(1));
    // The bin takes the unit out of the profile too, not just out of its hangar.
    EXPECT_EQ(rig.world.profile->Units.size(), 1u);
    // The whole log is compared, so order counts: the drag's end goes out before the bin's signal.
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"DragState(Begin 1)", "DragState(End 1)", "TrashBin"}));
}

TEST_F(HangarsBoard, TheRunwaySendsAUnitRacingAndATapBringsItBack) {
    auto unit = rig.PlaceUnit(1, 2);
    rig.DragPointer(rig.CentreOf(2), BoardRig::Centre(rig.hangarsView->Runway.Root()));
    EXPECT_TRUE(unit->IsWorking);
    EXPECT_TRUE(rig.Hangar(2).ItemBackSprite().Enabled()) << "a working unit shows its working back";
    EXPECT_TRUE(IsDimmed(rig.Hangar(2)));

    // A unit on the track is not dragged: no picture, no drag state.
    log.Clear();
    rig.DragPointer(rig.CentreOf(2), rig.CentreOf(4));
    EXPECT_TRUE(log.Lines.empty());
    EXPECT_FALSE(rig.dragView->IsShown());
    EXPECT_EQ(rig.UnitIn(2), unit);

    rig.Tap(rig.CentreOf(2));
    EXPECT_FALSE(unit->IsWorking);
    EXPECT_FALSE(rig.Hangar(2).ItemBackSprite().Enabled());
    // A tap on a resting unit does nothing.
    rig.Tap(rig.CentreOf(2));
    EXPECT_FALSE(unit->IsWorking);
}

TEST_F(HangarsBoard, OneDragAtATime) {
    rig.PlaceUnit(1, 2);
    rig.PlaceUnit(2, 4);
    rig.DragPointer(rig.CentreOf(2), rig.CentreOf(3), false, 0);
    // A second finger drags hangar 4 while hangar 2 is held: nothing of it goes out.
    rig.DragPointer(rig.CentreOf(4), rig.CentreOf(5), true, 1);
    // The second finger went through press, moves and release, yet its unit is where it was and no
    // line for hangar 4 was logged.
    EXPECT_TRUE(rig.UnitIn(4));
    EXPECT_EQ(Lines("DragState"), (std::vector<std::string>{"DragState(Begin 2)"}));
    rig.Release(rig.CentreOf(3), 0);
    EXPECT_TRUE(rig.UnitIn(3));
    // After hangar 2's end the next drag is forwarded.
    rig.DragPointer(rig.CentreOf(4), rig.CentreOf(5));
    EXPECT_TRUE(rig.UnitIn(5));
}

TEST_F(HangarsBoard, LosingFocusMidDragEndsTheDragAndTheUnitStays) {
    auto unit = rig.PlaceUnit(1, 0);
    rig.DragPointer(rig.CentreOf(0), rig.CentreOf(3), false);
    // The second flag is the focus. Losing it has to end the drag by itself, as the finger is
    // still down.
    rig.window->SetState(UiWindowState{true, false});
    EXPECT_EQ(Lines("DragState"), (std::vector<std::string>{"DragState(Begin 0)", "DragState(End 0)"}));
    EXPECT_FALSE(rig.dragView->IsShown());
    // The finger lifts over an empty hangar, where a live drag would have moved the unit. This one
    // is over, so nothing moves.
    rig.Release(rig.CentreOf(3));
    EXPECT_EQ(rig.UnitIn(0), unit);
    EXPECT_FALSE(rig.UnitIn(3));
}

TEST_F(HangarsBoard, AGoldBoxOpensOnlyAfterItsClipWithItsSound) {
    rig.PlaceBox(BoxType::Gold, 1);
    EXPECT_EQ(rig.Hangar(1).ItemSprite().Sprite, "box_gold");
    EXPECT_TRUE(rig.Hangar(1).ItemSprite().Enabled());
    rig.Frame();
    EXPECT_TRUE(rig.Hangar(1).Animator->IsInState("Drop"));

    rig.Tap(rig.CentreOf(1));
    EXPECT_FALSE(rig.Hangar(1).UseButton().Interactable);
    EXPECT_FALSE(rig.UnitIn(1));
    // The tap has run a frame of about 0.017, so this stops some 0.083 before the clip's end, and
    // the next 0.2 carries it past.
    rig.Frame(HangarView::BoxOpenLength - 0.1f);
    EXPECT_FALSE(rig.UnitIn(1));
    rig.Frame(0.2f);
    ASSERT_TRUE(rig.UnitIn(1));
    EXPECT_EQ(rig.Hangar(1).ItemSprite().Sprite, "unit_1");
    EXPECT_EQ(rig.Hangar(1).OldItemSprites()[0]->Sprite, "box_gold");
    EXPECT_EQ(rig.world.sounds->Sounds, (std::vector<std::string>{"OpenBox"}));
    EXPECT_TRUE(rig.Hangar(1).UseButton().Interactable);
}

TEST_F(HangarsBoard, HoveringADraggedUnitLightsWhatADropWouldMeet) {
    rig.PlaceUnit(2, 0);
    rig.PlaceUnit(3, 1);
    rig.PlaceBox(BoxType::Simple, 2);
    rig.DragPointer(rig.CentreOf(0), rig.CentreOf(1), false);
    EXPECT_TRUE(IsDimmed(rig.Hangar(1))) << "a resting unit of any level is dimmed";
    // Sent as a bare move because the pointer is already down; DragPointer would press it a second
    // time.
    rig.stage->Events().PointerMove(0, rig.CentreOf(2));
    rig.Frame();
    EXPECT_FALSE(IsDimmed(rig.Hangar(1))) << "leaving restores it";
    EXPECT_FALSE(rig.Hangar(2).ItemPadHover().Enabled()) << "a box changes nothing";
    rig.stage->Events().PointerMove(0, rig.CentreOf(3));
    rig.Frame();
    EXPECT_TRUE(rig.Hangar(3).ItemPadHover().Enabled()) << "an empty hangar shows its pad";
    // Lifted over the box without a move to it, so hangar 3 is still the last one lit when the
    // drag ends.
    rig.Release(rig.CentreOf(2));
    EXPECT_FALSE(rig.Hangar(3).ItemPadHover().Enabled()) << "the end restores the last lit hangar";
}

TEST_F(HangarsBoard, ABegunDragEndsEvenWhenItsUnitLeftTheHangar) {
    auto a = rig.PlaceUnit(1, 0);
    auto b = rig.PlaceUnit(1, 1);
    auto c = rig.PlaceUnit(1, 2);
    rig.DragPointer(rig.CentreOf(0), rig.CentreOf(4), false);
    // An automatic merge of the unit under the finger waits; one of others goes on.
    rig.world.bus->Fire(SignalAutoMergeTrigger(b, a));
    // The first unit of the trigger merges into the second's hangar, here the held one's, so
    // nothing happens. The next trigger, b into c, keeps clear of the held unit: hangar 1 empties
    // and the unit in 2 rises to level 2.
    EXPECT_EQ(rig.UnitIn(0), a);
    EXPECT_EQ(rig.UnitIn(1), b);
    rig.world.bus->Fire(SignalAutoMergeTrigger(b, c));
    EXPECT_FALSE(rig.UnitIn(1));
    EXPECT_EQ(rig.UnitIn(2)->Model->Level, 2);
    // The held unit leaves its hangar some other way; the release still ends the drag.
    rig.world.hangars->SetFree(*rig.world.profile, 0);
    rig.Release(rig.CentreOf(4));
    EXPECT_EQ(Lines("DragState"), (std::vector<std::string>{"DragState(Begin 0)", "DragState(End 0)"}));
    EXPECT_FALSE(rig.dragView->IsShown());
    // The board takes the next drag, once the merged unit has landed.
    rig.Frame(HangarView::ItemMergeLength);
    // Hangar 2 was not dragable during the first half of its merge clip; the frame of the full
    // length has ended that wait.
    rig.DragPointer(rig.CentreOf(2), rig.CentreOf(5));
    EXPECT_EQ(rig.UnitIn(5)->Model->Level, 2);
}

TEST_F(HangarsBoard, AnAutomaticMergeWaitsForTheTutorialChain) {
    auto a = rig.PlaceUnit(1, 0);
    auto b = rig.PlaceUnit(1, 1);
    rig.tutorial->Complete = false;
    rig.world.bus->Fire(SignalAutoMergeTrigger(a, b));
    EXPECT_EQ(rig.UnitIn(0), a);
    rig.tutorial->Complete = true;
    rig.world.bus->Fire(SignalAutoMergeTrigger(a, b));
    EXPECT_FALSE(rig.UnitIn(0));
    EXPECT_EQ(rig.UnitIn(1)->Model->Level, 2);
    EXPECT_TRUE(Lines("DragState").empty()) << "no drag picture, no drag states";
}

TEST_F(HangarsBoard, SignalHandlersLogAndSkipWhatTheyCannotDraw) {
    core::LogCapture capture;
    auto unit = rig.PlaceUnit(1, 0);
    // Made by the factory but parked in no hangar, so the board has no slot to draw for it.
    auto stray = std::make_shared<WorkingUnit>(rig.world.unitFactory->Create(1), 0.0f);
    auto& bus = *rig.world.bus;
    EXPECT_NO_THROW(bus.Fire(SignalTrackUnit(stray, TrackActionType::Add)));
    EXPECT_NO_THROW(bus.Fire(SignalTrackUnit(std::make_shared<WorkingUnit>(unit, 0.0f), static_cast<TrackActionType>(9))));
    // With hangars 0 to 5 on the board, index 40 is past the end in each of these four signals.
    EXPECT_NO_THROW(bus.Fire(SignalHangarDragState(DragState::Begin, 40)));
    EXPECT_NO_THROW(bus.Fire(SignalHangarUse(40)));
    EXPECT_NO_THROW(bus.Fire(SignalHangarItemAdd(unit, 40, HangarItemAddType::Add)));
    EXPECT_NO_THROW(bus.Fire(SignalHangarDrag(40, HangarHelper::OnlyMove, DragState::Begin, {})));
    const std::vector<std::string> lines = capture.Lines();
    EXPECT_GE(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("[HangarsController]") != std::string::npos; }),
              3);
    // The board still works.
    rig.PlaceUnit(1, 1);
    rig.DragPointer(rig.CentreOf(0), rig.CentreOf(1));
    EXPECT_EQ(rig.UnitIn(1)->Model->Level, 2);
}

TEST_F(HangarsBoard, TheTutorialFindsMergeablePairsAndWorkingUnits) {
    auto first = rig.PlaceUnit(1, 3);
    rig.PlaceUnit(1, 0);
    std::optional<int> a, b;
    rig.board->GetMergable(a, b);
    // The pair follows the order in which the units were placed, 3 before 0, not the order of the
    // slots.
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 0);
    // Working units do not count as mergeable, and the next call has to clear a and b, which still
    // hold 3 and 0.
    for (auto& unit : rig.world.profile->Units) unit->IsWorking = true;
    rig.board->GetMergable(a, b);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);

    int index = -1;
    EXPECT_EQ(rig.board->GetUnitWithState(true, index), rig.UnitIn(0));
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(rig.board->GetUnitWithState(false, index));
    // With nothing found the index is the number of hangars, 6, and not -1, so a caller should go
    // by the returned pointer. FindHangarIndex does answer -1.
    EXPECT_EQ(index, 6);
    EXPECT_EQ(rig.board->FindHangarIndex(first->Id), 3);
    EXPECT_EQ(rig.board->FindHangarIndex(Uid(777777)), -1);

    for (int i = 0; i < 6; ++i) rig.Hangar(i).SetDragable(false);
    // All are off beforehand, so 1 and 4 come on through this call. 99 has no hangar and is passed
    // over.
    rig.board->SetDragable({1, 4, 99});
    for (int i = 0; i < 6; ++i) EXPECT_EQ(rig.Hangar(i).IsDragable(), i == 1 || i == 4) << i;
    rig.world.bus->Fire(SignalTutorialComplete("MergeLevelUp"));
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(rig.Hangar(i).IsDragable()) << i;
}

// A board of more hangars than any fixed table of timers would hold: each
// hangar's timer is its view's.
TEST(HangarsBoardTimers, AMergeFarDownTheBoardFinishesAndARemovedHangarTakesItsTimerAlong) {
    BoardRig rig(2, 120);
    RecordingSignalLog log(*rig.world.bus);
    log.Record<SignalHangarUprgade>("Upgrade", [](const SignalHangarUprgade& s) { return std::to_string(s.UpgradedHangar); });
    // Two hangars come with the rig and 99 are added, giving 101, numbered 0 to 100.
    for (int i = 2; i < 101; ++i) rig.world.hangars->Add(*rig.world.profile);
    auto merged = rig.world.unitFactory->Create(2);
    rig.world.profileManager->AddItem(*rig.world.profile, merged);
    // Occupying with Merge starts the merge clip and its timer directly, with no drag needed.
    rig.world.hangars->Occupy(*rig.world.profile, 99, merged, HangarItemAddType::Merge);
    rig.world.hangars->Occupy(*rig.world.profile, 100, rig.world.unitFactory->Create(2), HangarItemAddType::Merge);
    const size_t pending = rig.world.scheduler->PendingCount();
    rig.world.bus->Fire(SignalHangarRemoved(100));
    EXPECT_EQ(rig.world.scheduler->PendingCount(), pending - 1) << "the removed hangar's timer went with its view";
    // The full clip is longer than the half the timers wait for. Hangar 99 reports its upgrade,
    // while the removed 100 stays silent.
    rig.Frame(HangarView::ItemMergeLength);
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"Upgrade(99)"}));
}

}  // namespace
}  // namespace tindrel::testing

namespace tindrel::testing {
namespace {

TEST(OfferHangar, TheBuyButtonShowsWhileTheOfferRunsAndATapQueuesTheOfferWindow) {
    BoardRig rig;
    rig.world.bus->DeclareSignal<SignalShowOffer>();
    auto queue = std::make_shared<RecordingPopUpQueue>();
    OfferHangarHandler handler(rig.hangarsView, queue);
    EXPECT_EQ(handler.Type(), EDependentOfferType::HangarSlot);
    ui::Node& button = rig.hangarsView->BuyButton.GetNode();
    EXPECT_FALSE(button.ActiveSelf());

    OfferSettingsVo offer;
    offer.Key = "extra_hangar";
    // Given no value in this test, so the button shows on AddOfferItem alone, not on a tick of the
    // countdown.
    rx::Subject<int64_t> seconds;
    handler.AddOfferItem(offer, seconds.AsObservable());
    rig.Frame();
    EXPECT_TRUE(button.ActiveSelf());
    rig.Tap(BoardRig::Centre(button));
    ASSERT_EQ(queue->Queued, std::vector<std::string>{"OfferWindow"});
    // The queue only records, so the test fires the queued data itself. The log has to be
    // listening first, or it would miss the signal.
    RecordingSignalLog shown(*rig.world.bus);
    shown.Record<SignalShowOffer>("ShowOffer", [](const SignalShowOffer& s) { return s.Offer.Key; });
    queue->Data[0].FireOn(*rig.world.bus);
    EXPECT_EQ(shown.Lines, std::vector<std::string>{"ShowOffer(extra_hangar)"});

    handler.RemoveOfferItem(offer);
    EXPECT_FALSE(button.ActiveSelf());
    // Switched on by hand, since a hidden button would take no tap and prove nothing about the
    // subscription.
    button.SetActive(true);
    rig.Frame();
    rig.Tap(BoardRig::Centre(button));
    EXPECT_EQ(queue->Queued.size(), 1u) << "the ended offer's tap subscription is gone";
}

}  // namespace
}  // namespace tindrel::testing
