/*
 * Runs tutorials step by step against a real board, element map and event counters, and checks
 * what each step sets up and clears. A start signal makes the manager look up the tutorial,
 * arrange its step (tap filter, highlighted element or drag finger) and wait until the step's
 * event count is reached. Then it clears the step and goes to the next one or reports the tutorial
 * complete. Some step names have rules of their own, which may fill in elements from the board or
 * end the tutorial at once. Load must come before Start, because it builds the manager.
 */
#include "ui/gameplay/tutorial/TutorialManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/counters/GameEventManager.h"
#include "foundation/content/tutorial/TutorialFingersDb.h"
#include "foundation/signals/SignalTutorialDrag.h"
#include "foundation/signals/SignalTutorialSelect.h"
#include "foundation/signals/SignalTutorialStart.h"
#include "foundation/signals/SignalWindowActive.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/storage/DataService.h"
#include "platform/core/Log.h"
#include "platform/prefs/MemoryPlayerPrefs.h"
#include "tests/ui/gameplay/board/BoardRig.h"
#include "ui/framework/windows/IUiFilter.h"
#include "ui/framework/windows/UiMapperManager.h"

namespace tindrel {
namespace {

using testing::BoardRig;
using testing::RecordingSignalLog;
using Lines = std::vector<std::string>;

// Writes each call down as text, for example "set 3 7" or "drop", so that a test can check both
// the ids and the order of calls.
class RecordingFilter final : public IUiFilter {
public:
    void SetFilter(const std::vector<int>& ids) override {
        std::string line = "set";
        for (int id : ids) line += " " + std::to_string(id);
        Calls.push_back(line);
    }
    void DropFilter() override { Calls.push_back("drop"); }
    std::vector<std::string> Calls;
};

std::string StateName(ElementState state) { return state == ElementState::Highlight ? "on" : "off"; }

// The engine over the real board of six hangars in a window "BoardTest", the
// real element map and counters, and tables of the test's own.
struct EngineRig {
    EngineRig() {
        Declare<SignalTutorialStart>();
        Declare<SignalWindowActive>();
        Declare<SignalWindowOpen>();
        Declare<SignalTutorialDrag>();
        Declare<SignalTutorialSelect>();
        log.Record<SignalTutorialComplete>("complete", [](const SignalTutorialComplete& s) { return s.Name; });
        log.Record<SignalWindowOpen>("open", [](const SignalWindowOpen& s) { return s.Name; });
        log.Record<SignalTutorialDrag>("drag", [](const SignalTutorialDrag& s) {
            return StateName(s.State) + " " + s.Start + ">" + s.End;
        });
        log.Record<SignalTutorialSelect>("select", [](const SignalTutorialSelect& s) {
            return StateName(s.State) + " " + s.Name;
        });
        // The mapper has to listen before the window signal below is fired, since that signal
        // hands it the board's window, whose elements the steps refer to by name.
        mapper->Initialize();
        windowState->Name = "BoardTest";
        bus->Fire(SignalWindowActive(board.window));
    }
    ~EngineRig() {
        // The manager exists only once Load has run, so a rig that never loaded a table has none
        // to dispose of.
        if (manager) manager->Dispose();
        mapper->Dispose();
    }

    // The board's world declares some of these already.
    template <class T>
    void Declare() {
        if (!bus->IsDeclared<T>()) bus->DeclareSignal<T>();
    }
    void Load(const std::string& tutorials, const std::string& fingersJson = R"({"Fingers": []})") {
        table = TutorialBase::ReadJson(tutorials);
        fingers = TutorialFingersDb::ReadJson(fingersJson);
        manager = std::make_shared<TutorialManager>(bus, board.world.profile, table, events, windowState, mapper,
                                                    filter, board.board, board.world.hangars, fingers);
        manager->Initialize();
    }
    void Start(const std::string& name) { bus->Fire(SignalTutorialStart(name)); }
    // Adds to a running total under the key. The total belongs to the rig and carries over from
    // step to step and from one start to the next.
    void Count(const std::string& key, int value = 1) { events->AddValueAllCollectors(key, value); }
    void Focus(const std::string& window) {
        windowState->Name = window;
        bus->Fire(SignalWindowFocus(window));
    }
    std::string Id(const std::string& element) const { return std::to_string(mapper->GetElementId(element)); }
    std::string Step() const {
        // Between tutorials there is no current one, and the text is then "none".
        const auto current = manager->CurrentTutorial();
        return current ? current->Tutorial + "." + current->Step : "none";
    }
    Lines Heard() {
        auto lines = log.Lines;
        log.Clear();
        return lines;
    }

    // Comes first because the bus and the window state below are taken from its world. Rig, board
    // and manager thus share one bus.
    BoardRig board;
    std::shared_ptr<di::SignalBus> bus = board.world.bus;
    std::shared_ptr<WindowState> windowState = board.world.windowState;
    std::shared_ptr<UiMapperManager> mapper = std::make_shared<UiMapperManager>(bus);
    std::shared_ptr<RecordingFilter> filter = std::make_shared<RecordingFilter>();
    std::shared_ptr<GameEventManager> events =
        std::make_shared<GameEventManager>(std::make_shared<DataService>(std::make_shared<prefs::MemoryPlayerPrefs>()));
    std::shared_ptr<TutorialBase> table;
    std::shared_ptr<TutorialFingersDb> fingers;
    std::shared_ptr<TutorialManager> manager;
    RecordingSignalLog log{*bus};
};

struct Engine : ::testing::Test, EngineRig {};

// One tutorial "T" whose steps are given as JSON objects.
std::string OneTutorial(const std::string& steps) { return R"({"Tutorials": [{"Name": "T", "Steps": [)" + steps + "]}]}"; }

TEST_F(Engine, ATutorialWithNoStepsCompletesAtOnceAndNoneIsReportedBeforeOrAfter) {
    Load(OneTutorial(""));
    EXPECT_EQ(Step(), "none");
    Start("T");
    EXPECT_EQ(Heard(), Lines{"complete(T)"});
    EXPECT_EQ(Step(), "none");
    EXPECT_TRUE(filter->Calls.empty());
}

TEST_F(Engine, AStepLetsOnlyItsElementsTakeTapsPointsAtItsElementAndEndsOnItsCount) {
    // The counts are totals and do not restart with a step. The first "tap" makes 1 and ends
    // "Tap", the second makes 2 and ends "Free". Counted from its own beginning, "Free" would need
    // two more.
    Load(OneTutorial(R"({"Name": "Tap", "ElementHighlight": "SelectHangar2", "Filter": ["SelectHangar2", "DragHangar3"],
                         "Event": {"Key": "tap", "Count": 1}},
                        {"Name": "Free", "Event": {"Key": "tap", "Count": 2}})"));
    Start("T");
    EXPECT_EQ(Step(), "T.Tap");
    EXPECT_EQ(filter->Calls, Lines{"set " + Id("SelectHangar2") + " " + Id("DragHangar3")});
    EXPECT_EQ(Heard(), Lines{"select(on SelectHangar2)"});
    Count("other");
    EXPECT_EQ(Step(), "T.Tap");
    Count("tap");
    EXPECT_EQ(Step(), "T.Free");
    EXPECT_EQ(filter->Calls.back(), "drop") << "a step without filter entries sets none";
    EXPECT_EQ(Heard(), Lines{"select(off SelectHangar2)"});
    Count("tap");
    EXPECT_EQ(Heard(), Lines{"complete(T)"});
    EXPECT_EQ(Step(), "none");
}

TEST_F(Engine, ACountAlreadyReachedEndsTheStepOnlyAtTheNextEventOfItsKey) {
    // The total of 5 is past the 3 asked for before the tutorial starts. The step still waits, and
    // the next "merge", which makes 6, ends it.
    Count("merge", 5);
    Load(OneTutorial(R"({"Name": "Wait", "Event": {"Key": "merge", "Count": 3}})"));
    Start("T");
    EXPECT_EQ(Step(), "T.Wait");
    Count("merge");
    EXPECT_EQ(Heard(), Lines{"complete(T)"});
}

TEST_F(Engine, AStartWhileATutorialRunsIsLoggedAndLeavesTheRunningOneAsItWas) {
    Load(R"({"Tutorials": [{"Name": "A", "Steps": [{"Name": "One", "Event": {"Key": "k", "Count": 1}}]},
                           {"Name": "B", "Steps": []}]})");
    // "B" has no steps and would complete at once if it were let through, so hearing nothing shows
    // that it was refused.
    Start("A");
    core::LogCapture capture;
    Start("B");
    EXPECT_TRUE(capture.Contains("[TutorialManager] Can't start tutorial 'B' Current tutorial 'A' not completed"));
    EXPECT_EQ(Step(), "A.One");
    EXPECT_TRUE(Heard().empty());
    Count("k");
    EXPECT_EQ(Heard(), Lines{"complete(A)"});
}

TEST_F(Engine, AnUnknownTutorialIsLoggedAndCountsAsComplete) {
    Load(OneTutorial(""));
    core::LogCapture capture;
    Start("Missing");
    EXPECT_TRUE(capture.Contains("[TutorialBase] Can't find tutorial with name: Missing"));
    // Completion is reported under the requested name, so whoever waits for the end of that
    // tutorial is not left waiting.
    EXPECT_EQ(Heard(), Lines{"complete(Missing)"});
    EXPECT_EQ(Step(), "none");
}

TEST_F(Engine, AStepIsArrangedOnItsOwnWindowOnly) {
    struct Case {
        const char* Name;
        // Whether a window is still on its way when the tutorial starts. The step then waits for
        // the next focus, even if it names no window.
        bool Opening;
        const char* Window;
        Lines Focuses;  // the windows focused after the start, in order
        // The requests to open a window heard by the end. One is due when the step's window is not
        // the one in front, or not the one that turned out to be opening.
        Lines Opens;
        // Whether the start alone sets the step up, before any of the focuses.
        bool ArrangedAtOnce;
        bool Arranged;
    };
    // Take "a window, another opening": the start only waits, the focus of "Cards" shows that the
    // wrong window came and brings one "open(Shop)", and the focus of "Shop" arranges the step. In
    // the row after it the first focus is "Shop" already, so nothing is requested.
    const Case cases[] = {
        {"no window, none opening", false, "", {}, {}, true, true},
        {"the focused window", false, "BoardTest", {}, {}, true, true},
        {"another window", false, "Shop", {"Cards", "Shop"}, {"open(Shop)"}, false, true},
        {"another window, never focused", false, "Shop", {"Cards"}, {"open(Shop)"}, false, false},
        {"no window, one opening", true, "", {"Cards"}, {}, false, true},
        {"a window, another opening", true, "Shop", {"Cards", "Shop"}, {"open(Shop)"}, false, true},
        {"a window, that one opening", true, "Shop", {"Shop"}, {}, false, true},
    };
    for (const Case& c : cases) {
        EngineRig rig;
        rig.Load(OneTutorial(std::string(R"({"Name": "S", "Filter": ["SelectHangar1"], "Window": ")") + c.Window +
                             R"(", "Event": {"Key": "k", "Count": 1}})"));
        rig.windowState->IsOpeningWindow = c.Opening;
        rig.Start("T");
        EXPECT_EQ(rig.Step(), "T.S") << c.Name << ": the step is reported while it waits";
        // The step has a filter entry, so one recorded call is the sign that it was arranged, and
        // none that it still waits.
        EXPECT_EQ(rig.filter->Calls.size(), c.ArrangedAtOnce ? 1u : 0u) << c.Name;
        // The opening is over by the time a window gets the focus, so the flag is cleared before
        // the focuses are played.
        rig.windowState->IsOpeningWindow = false;
        for (const auto& window : c.Focuses) rig.Focus(window);
        EXPECT_EQ(rig.Heard(), c.Opens) << c.Name;
        EXPECT_EQ(rig.filter->Calls.size(), c.Arranged ? 1u : 0u) << c.Name;
    }
}

TEST_F(Engine, BuyWithNoFreeHangarCompletesTheTutorialAtOnce) {
    Load(OneTutorial(R"({"Name": "Buy", "Filter": ["SelectHangar1"], "Event": {"Key": "buy", "Count": 1}})"));
    Start("T");
    EXPECT_EQ(Step(), "T.Buy") << "a free hangar: the step runs";
    // Ends the first run, as a second start would otherwise be refused. The total of 1 does not
    // explain the quick end below, because a count already reached ends a step only at its next
    // event.
    Count("buy");
    Heard();
    // Levels 1 to 6 go into slots 0 to 5, which fills all six hangars.
    for (int slot = 0; slot < 6; ++slot) board.PlaceUnit(1 + slot, slot);
    filter->Calls.clear();
    Start("T");
    EXPECT_EQ(Heard(), Lines{"complete(T)"});
    EXPECT_TRUE(filter->Calls.empty()) << "nothing of the step was set up";
}

TEST_F(Engine, MergeUnitPointsFromTheFirstMergeablePairAndLeavesTheTableAsLoaded) {
    Load(OneTutorial(R"({"Name": "MergeUnit", "ElementHighlight": "Data", "Filter": ["DataA", "DataB", "SelectHangar6"],
                         "Event": {"Key": "merge", "Count": 1}})"),
         R"({"Fingers": [{"TutorialName": "T", "FingerSteps": [{"Step": "MergeUnit", "StartPosition": "X",
                                                                  "EndPosition": "Y"}]}]})");
    board.PlaceUnit(1, 0);
    // A single unit of level 2 between the two of level 1 has no partner, so the search has to
    // pass over it.
    board.PlaceUnit(2, 2);
    board.PlaceUnit(1, 4);
    // Both hangars of the pair are locked, so the step itself has to make them dragable again.
    for (int slot : {0, 4}) board.Hangar(slot).SetDragable(false);
    Start("T");
    EXPECT_EQ(filter->Calls, Lines{"set " + Id("DragHangar1") + " " + Id("DragHangar5") + " " + Id("SelectHangar6")});
    EXPECT_EQ(Heard(), Lines{"drag(on DragHangar1>DragHangar5)"});
    EXPECT_TRUE(board.Hangar(0).IsDragable());
    EXPECT_TRUE(board.Hangar(4).IsDragable());
    // The replaced names must go into a copy of the step. Written into the table, they would still
    // point at hangars 1 and 5 on a later start, when the pair may be elsewhere.
    const StepVo& loaded = table->Get("T").Steps[0];
    EXPECT_EQ(loaded.ElementHighlight, "Data");
    EXPECT_EQ(loaded.Filter, (Lines{"DataA", "DataB", "SelectHangar6"}));
    Count("merge");
    // The signal that switches the finger off carries no start and no end, hence the bare ">".
    EXPECT_EQ(Heard(), (Lines{"drag(off >)", "complete(T)"}));

    board.world.profile->Units.clear();
    Start("T");
    EXPECT_EQ(Heard(), Lines{"complete(T)"}) << "nothing to merge";
}

TEST_F(Engine, CatToRunwayDragsTheFirstRestingUnitAndCountsItsLevelOnTheTrack) {
    Load(OneTutorial(R"({"Name": "CatToRunway", "Filter": ["SelectHangar1", "Data"], "Event": {"Key": "data", "Count": 1}})"));
    // This unit comes first but is already working. The step therefore picks the level 3 unit in
    // slot 3, which gives "DragHangar4".
    board.PlaceUnit(2, 1)->IsWorking = true;
    board.PlaceUnit(3, 3);
    Start("T");
    EXPECT_EQ(filter->Calls, Lines{"set " + Id("SelectHangar1") + " " + Id("DragHangar4")});
    // The key written in the table has been replaced by one for the chosen unit's level, so
    // counting "data" does nothing and "game.trackunit.level3" ends the step.
    Count("data");
    EXPECT_EQ(Step(), "T.CatToRunway");
    Count("game.trackunit.level3");
    EXPECT_EQ(Heard(), Lines{"complete(T)"});

    // Now neither unit rests in its hangar, and the step has nothing to drag.
    board.UnitIn(3)->IsWorking = true;
    Start("T");
    EXPECT_EQ(Heard(), Lines{"complete(T)"}) << "every unit is on the track";
}

TEST_F(Engine, BackUnitPointsAtTheFirstWorkingUnitsHangar) {
    Load(OneTutorial(R"({"Name": "BackUnit", "ElementHighlight": "Data", "Filter": ["Data"], "Event": {"Key": "data", "Count": 1}})"));
    Start("T");
    EXPECT_EQ(Heard(), Lines{"complete(T)"}) << "no unit on the track";
    // A resting unit in an earlier slot must not be chosen. The working one in slot 3 gives
    // "SelectHangar4", and its level 4 goes into the event key.
    board.PlaceUnit(2, 1);
    board.PlaceUnit(4, 3)->IsWorking = true;
    Start("T");
    EXPECT_EQ(filter->Calls, Lines{"set " + Id("SelectHangar4")});
    EXPECT_EQ(Heard(), Lines{"select(on SelectHangar4)"});
    Count("game.removetrackunit.level4");
    EXPECT_EQ(Heard(), (Lines{"select(off SelectHangar4)", "complete(T)"}));
}

TEST_F(Engine, CloseUnlockedPanelRunsOnlyOnTheUnlockedPanel) {
    Load(OneTutorial(R"({"Name": "CloseUnlockedPanel", "Event": {"Key": "close", "Count": 1}})"));
    // The window in front is still "BoardTest", so the panel to close is not there and the step is
    // passed over.
    Start("T");
    EXPECT_EQ(Heard(), Lines{"complete(T)"});
    windowState->Name = "Unlocked";
    Start("T");
    EXPECT_EQ(Step(), "T.CloseUnlockedPanel");
}

// The unknown name comes once through the filter and once through the highlight, since either
// lookup can fail. The filter case has a valid element before the bad one, so a filter set entry
// by entry would show.
TEST_F(Engine, AnElementTheWindowLacksEndsTheTutorialWithNothingLeftSet) {
    for (const char* step : {R"({"Name": "S", "Filter": ["SelectHangar1", "Nowhere"], "Event": {"Key": "k", "Count": 1}})",
                             R"({"Name": "S", "ElementHighlight": "Nowhere", "Event": {"Key": "k", "Count": 1}})"}) {
        EngineRig rig;
        rig.Load(OneTutorial(step));
        core::LogCapture capture;
        rig.Start("T");
        EXPECT_TRUE(capture.Contains("The step 'S' of the tutorial 'T' cannot run")) << step;
        EXPECT_TRUE(capture.Contains("\"Nowhere\"")) << step;
        EXPECT_EQ(rig.Heard(), Lines{"complete(T)"}) << step;
        // There is a "drop" but no "set" before it: all elements are looked up before the filter
        // is touched, and the failed step is still cleared.
        EXPECT_EQ(rig.filter->Calls, Lines{"drop"}) << step;
        EXPECT_EQ(rig.Step(), "none");
        // This would reach the step's count, so a listener left behind would be heard completing
        // the tutorial a second time.
        rig.Count("k");
        EXPECT_TRUE(rig.Heard().empty()) << "no counter is left listening";
    }
}

}  // namespace
}  // namespace tindrel
