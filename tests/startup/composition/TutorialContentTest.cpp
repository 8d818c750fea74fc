/*
 * Checks the authored tutorials against the running game: the window each step runs on, the
 * counter that ends it, and the elements its filters, highlights and fingers name. A hand-written
 * table says where the steps run, and the tests read it side by side with the tutorial data, so a
 * new tutorial or step needs its place there too. One fixture enters the game and opens windows in
 * turn to collect their elements. A second, built on it, swaps the tutorial controller and plays
 * the chain with the pointer, watching the session counters move.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <utility>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "economy/counters/GameEventManager.h"
#include "foundation/content/economy/IGameContentDatabase.h"
#include "foundation/content/settings/IGameSettingsDatabase.h"
#include "foundation/interfaces/ITutorialController.h"
#include "foundation/items/Unit.h"
#include "foundation/content/settings/UnitBuyTutorialSettings.h"
#include "foundation/content/tutorial/TutorialBase.h"
#include "foundation/content/tutorial/TutorialFingersDb.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/settings/GameContentVo.h"
#include "foundation/signals/SignalTrashBinUse.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/di/Container.h"
#include "startup/headless/HeadlessGameInstaller.h"
#include "tests/startup/StartupRig.h"
#include "ui/framework/windows/TutorialElementViews.h"
#include "ui/framework/windows/UiMapperManager.h"
#include "ui/framework/windows/Window.h"
#include "ui/framework/windows/WindowCatalogue.h"
#include "ui/framework/windows/WindowController.h"
#include "ui/gameplay/board/HangarsController.h"

namespace tindrel::testing {
namespace {

// These two names have to stand above the table that copies them: objects of one source file are
// initialised from top to bottom, and the table would otherwise copy strings not yet built.
const std::string Hud = "GameplayHud";
// Compared as it stands with the window catalogue and the window stack, so its spelling has to
// match theirs.
const std::string Guide = "TutorialGit";

// Where each step of each authored tutorial runs: the window in focus when the
// step is arranged. A step that names no window runs on the one its previous
// step left in focus (the board after a guide, the unlocked panel after a merge
// that made a new level, ...), which the data cannot say by itself.
struct TutorialRun {
    // Has to equal the name in the tutorial data, which is how RunOf finds the row.
    std::string Tutorial;
    // The window in focus before the first step. For gated content it is also the window whose
    // focus starts the tutorial.
    std::string StartsOn;
    // One window for each step, in the order of the data: entry i belongs to step i, so both lists
    // must have the same length.
    std::vector<std::string> StepsOn;
};

// Read a row as the start window followed by the steps: "Merge" starts on the HUD, then runs on
// the guide, the HUD and "Unlocked". Rows are found by name, so their order is free.
const std::vector<TutorialRun> Runs = {
    {"Intro", Hud, {Guide, Guide}},
    {"BuyUnits", Hud, {Guide, Hud, Hud}},
    {"Merge", Hud, {Guide, Hud, "Unlocked"}},
    {"Income", Hud, {Guide, Hud, Guide}},
    {"LevelUp", Hud, {Guide, Hud, Hud, Hud, "LevelUp"}},
    {"MergeLevelUp", Hud, {Guide, Hud, Hud, Hud, Hud, "Unlocked"}},
    {"LastIncome", Hud, {Guide, Hud, Guide}},
    {"SpeedBoost", Hud, {Guide, Hud, "SpeedBoost", "SpeedBoost"}},
    // Started by the HUD's fast-buy button.
    {"UnitShop", Hud, {Guide, Hud, "ShopWindow", "ShopWindow"}},
    // Started by content gating when their window first gets focus.
    {"MewBonus", "MewBonus", {Guide, "MewBonus"}},
    {"Coach", "CoachSelection", {Guide, "CoachSelection"}},
};

// The counter keys the game fires, and who fires them (<N>: a decimal number).
struct FiredKey {
    // A regular expression that has to match the whole key, hence the escaped dots;
    // "game.getunit.level12" fits its pattern and "game.getunit.level" does not.
    const char* Pattern;
    const char* FiredBy;
};
const FiredKey FiredKeys[] = {
    {"game\\.buyunit", "GameEventsCollector on SignalBuyUnit (ShopService, every purchase)"},
    {"game\\.tutorialunitbuy", "GameEventsCollector on SignalBuyUnit (ShopService, every purchase)"},
    {"game\\.mergeunit", "GameEventsCollector on SignalMergeUnit (DragResolver::Merge)"},
    {"game\\.openshop", "GameEventsCollector on SignalUnitShopOpen (the HUD's shop button)"},
    {"game\\.speedboost", "GameEventsCollector on SignalSpeedBoost (the speed-boost window's cast)"},
    {"game\\.mewbonus", "GameEventsCollector on SignalMewBonusReward (the mew-bonus window's claim)"},
    {"game\\.watchvideo", "GameEventsCollector on a completed SignalAdVideo"},
    {"game\\.spin", "GameEventsCollector on SignalSpinRewardWin"},
    {"game\\.trackisfull", "GameEventsCollector on SignalTrackIsFull"},
    {"game\\.upgradeunit", "GameEventsCollector on SignalUpgradeUnitEvent"},
    {"game\\.withdrawal", "GameEventsCollector on SignalWithdrawalClick"},
    {"game\\.getunit\\.level[0-9]+", "GameEventsCollector on SignalGetUnit (purchases and merges)"},
    {"game\\.trackunit\\.level[0-9]+", "GameEventsCollector on SignalTrackUnit Add (a cat put on the runway)"},
    {"game\\.removetrackunit\\.level[0-9]+", "GameEventsCollector on SignalTrackUnit Remove (a cat taken back)"},
    {"game\\.location[0-9]+", "GameEventsCollector on SignalLocationClick"},
    {"game\\.selectcoach[0-9]+", "GameEventsCollector on SignalCoachSelected"},
    {"game\\.activatecoach[0-9]+", "GameEventsCollector on SignalCoachActivated"},
};

// Tells whether a key that ends a step has a known source. A counter used by a new step needs a
// row in the table above, or the step is reported as one that cannot end.
bool IsFired(const std::string& key, const std::set<std::string>& windowNames) {
    static const std::regex window("Window\\.(.+)\\.(Open|Close)");
    std::smatch match;
    // WindowEventsCollector counts each activation and close of a window by its name.
    if (std::regex_match(key, match, window)) return windowNames.count(match[1].str()) != 0;
    // Reached by keys that do not have the window form. A key such as "Window.ShopWindow.Close"
    // has already been decided by whether "ShopWindow" is a known window.
    for (const FiredKey& fired : FiredKeys) {
        if (std::regex_match(key, std::regex(fired.Pattern))) return true;
    }
    return false;
}

// For "DragHangar12" or "SelectHangar12" it returns true and sets the number to 12. Other names
// return false and leave the number untouched.
bool IsHangarName(const std::string& name, int& number) {
    static const std::regex hangar("(Drag|Select)Hangar([0-9]+)");
    std::smatch match;
    if (!std::regex_match(name, match, hangar)) return false;
    number = std::stoi(match[2].str());
    return true;
}

// What a window offers the tutorial: its elements by name, read from the
// element map while it is open.
struct WindowElements {
    // The shared pointers keep the elements alive after their window closes, so a test can read
    // the windows first and check the steps afterwards.
    std::map<std::string, std::shared_ptr<IUiElement>> Elements;
};

// Enters the game, resolves the tutorial and finger data, and holds the lookups that the tests
// share. The installers given to the constructor let a derived fixture change the game scene's
// bindings before the game is entered.
class TutorialContentRig : public ::testing::Test {
protected:
    explicit TutorialContentRig(std::vector<engine::InstallerFactory> gameInstallers = {})
        : rig(true, std::move(gameInstallers)) {}

    void SetUp() override {
        game = rig.EnterGame();
        ASSERT_TRUE(game);
        tutorials = game->Resolve<TutorialBase>();
        fingers = game->Resolve<TutorialFingersDb>();
        for (const CatalogueWindow& window : WindowCatalogue::Windows()) {
            // Windows of other scenes are left out, so a step that names one fails the catalogue
            // check.
            if (window.Scene == WindowScene::Game) catalogueNames.insert(std::string(window.Name));
        }
        // The board of a new player, taken on entry. Hangar numbers in the data must not go past
        // it.
        hangarCount = static_cast<int>(game->Resolve<PlayerProfile>()->Hangars.size());
    }

    // Returns null for a tutorial that has no row, so callers check the result before use.
    const TutorialRun* RunOf(const std::string& tutorial) const {
        for (const TutorialRun& run : Runs) {
            if (run.Tutorial == tutorial) return &run;
        }
        return nullptr;
    }

    // The elements of every window the steps run on, each window opened in turn.
    std::map<std::string, WindowElements> ReadWindows(const std::set<std::string>& needed) {
        std::map<std::string, WindowElements> windows;
        auto mapper = game->Resolve<UiMapperManager>();
        auto stack = game->Resolve<WindowController>();
        for (const std::string& name : needed) {
            // Creates the entry even if no element is found, so looking the window up later does
            // not throw.
            WindowElements& read = windows[name];
            // The changed offset has to be in place before the shop opens and its elements are
            // read.
            if (name == "ShopWindow") PointTheUnitShopTutorialAtItsFirstRow();
            // The HUD is already in focus, so it is neither opened nor closed; the others are
            // opened from it and closed again before the next.
            if (name != Hud) {
                game->Bus().Fire(SignalWindowOpen::ByName(name));
                rig.Frame();
            }
            // The mapper answers for one window at a time. If it still held another, the names
            // below would be looked up in the wrong place.
            EXPECT_EQ(mapper->WindowName(), name) << "the element map follows the window opened";
            for (const std::string& element : NamesUsedOn(name)) {
                // A missing name is skipped quietly here. The test that checks the steps reports
                // it, together with the tutorial and step that use it.
                if (auto found = mapper->TryGetElement(element)) read.Elements[element] = found;
            }
            if (name != Hud) {
                game->Bus().Fire(SignalWindowBack());
                rig.Frame();
            }
            // Windows that did not close would pile up, and the next one would no longer open from
            // the HUD.
            EXPECT_EQ(stack->Stack().back()->Name(), Hud);
        }
        return windows;
    }

    // The unit-shop tutorial points at a row only from the level it is offered
    // at; a new player's shop is told to point at its first row.
    void PointTheUnitShopTutorialAtItsFirstRow() {
        const int32_t highest = game->Resolve<PlayerProfile>()->MaxUnitLevel;
        // One below the highest level the player has reached: a highest level of 1 gives an offset
        // of 0.
        game->Resolve<UnitBuyTutorialSettings>()->UnitOffset = highest - 1;
        // Fired after the offset has changed, so a listener that works out the row anew reads the
        // new value.
        game->Bus().Fire(SignalTrashBinUse{});
    }

    // Every element name the data uses on that window: filters, highlights, finger ends.
    std::set<std::string> NamesUsedOn(const std::string& window) const {
        // A set, because several steps can use the same element and one lookup is enough.
        std::set<std::string> names;
        for (const TutorialDataVo& tutorial : tutorials->Tutorials) {
            const TutorialRun* run = RunOf(tutorial.Name);
            // A tutorial without a row is passed over here and reported by the tests themselves.
            if (!run) continue;
            // Stops at the shorter of the two lists, so a mismatch in length cannot index past the
            // end while the elements are being gathered.
            for (size_t i = 0; i < tutorial.Steps.size() && i < run->StepsOn.size(); ++i) {
                if (run->StepsOn[i] != window) continue;
                const StepVo& step = tutorial.Steps[i];
                names.insert(step.Filter.begin(), step.Filter.end());
                if (!step.ElementHighlight.empty()) names.insert(step.ElementHighlight);
                for (const TutorialFingerDataVo& data : fingers->Fingers) {
                    // Finger rows are tied to a step by two names, first the tutorial's and then
                    // the step's, as step names can repeat between tutorials.
                    if (data.TutorialName != tutorial.Name) continue;
                    for (const FingerStepDataVo& finger : data.FingerSteps) {
                        if (finger.Step != step.Name) continue;
                        names.insert(finger.StartPosition);
                        names.insert(finger.EndPosition);
                    }
                }
            }
        }
        return names;
    }

    StartupRig rig;
    di::Container* game = nullptr;
    std::shared_ptr<TutorialBase> tutorials;
    std::shared_ptr<TutorialFingersDb> fingers;
    std::set<std::string> catalogueNames;
    int hangarCount = 0;
};

using TutorialContent = TutorialContentRig;

TEST_F(TutorialContent, TheChainTheShopAndTheGatedWindowsHaveTheirTutorialsEachRunningWhereItsTableSays) {
    const std::vector<std::string> required = {"Intro",     "BuyUnits",     "Merge",      "Income",
                                               "LevelUp",   "MergeLevelUp", "LastIncome", "SpeedBoost",
                                               "UnitShop",  "MewBonus",     "Coach"};
    // Get throws for a name that is not authored, so this loop catches a tutorial that has gone
    // missing; the loop below cannot, since it walks the ones that exist.
    for (const std::string& name : required) EXPECT_NO_THROW(tutorials->Get(name)) << name;

    std::set<std::string> seen;
    for (const TutorialDataVo& tutorial : tutorials->Tutorials) {
        // The insert reports false when the name is already in the set, which is how a repeated
        // tutorial shows.
        EXPECT_TRUE(seen.insert(tutorial.Name).second) << tutorial.Name << " is authored twice; only the first runs";
        const TutorialRun* run = RunOf(tutorial.Name);
        ASSERT_TRUE(run) << tutorial.Name << " has no row in this test's table of where its steps run";
        // Fatal, because the loop below reads the table with the step's index.
        ASSERT_EQ(tutorial.Steps.size(), run->StepsOn.size()) << tutorial.Name;
        EXPECT_FALSE(tutorial.Steps.empty()) << tutorial.Name << " would complete at once";
        for (size_t i = 0; i < tutorial.Steps.size(); ++i) {
            const StepVo& step = tutorial.Steps[i];
            const std::string where = tutorial.Name + "." + step.Name;
            // An empty window is allowed: the step then runs on whatever the one before it left in
            // focus, and the table says which window that is.
            EXPECT_TRUE(step.Window.empty() || catalogueNames.count(step.Window)) << where << ": " << step.Window;
            EXPECT_TRUE(catalogueNames.count(run->StepsOn[i])) << where << ": " << run->StepsOn[i];
            if (!step.Window.empty()) { EXPECT_EQ(step.Window, run->StepsOn[i]) << where; }
            // The window stack does not refocus the window in focus, and the
            // engine waits for that focus: naming it would stop the tutorial.
            const std::string& before = i == 0 ? run->StartsOn : run->StepsOn[i - 1];
            // The exception to the rule above: if the previous step ended by closing that window,
            // focus has left it and the step can open it again. A step after one that ends on
            // "Window.ShopWindow.Close" may therefore name "ShopWindow". For the first step there
            // is no previous one to read.
            const bool previousClosesIt = i > 0 && tutorial.Steps[i - 1].Event.Key == "Window." + before + ".Close";
            if (!step.Window.empty() && step.Window == before) {
                EXPECT_TRUE(previousClosesIt) << where << " names " << step.Window << ", which is already in focus";
            }
        }
    }

    // Content gating starts the named tutorial when the named window gets focus.
    for (const GameContentVo& content : game->Resolve<IGameContentDatabase>()->Contents()) {
        const std::string row = "content " + std::to_string(static_cast<int>(content.Key));
        EXPECT_TRUE(catalogueNames.count(content.WindowsName)) << row << ": " << content.WindowsName;
        // Content without a tutorial still has its window checked, then has nothing more to
        // compare.
        if (content.TutorialName.empty()) continue;
        const TutorialRun* run = RunOf(content.TutorialName);
        ASSERT_TRUE(run) << row << " starts " << content.TutorialName << ", which is not authored";
        // The tutorial starts when this window gets focus, so a table row with another start
        // window would describe a run that does not happen.
        EXPECT_EQ(run->StartsOn, content.WindowsName) << row;
    }
}

// Some steps are known by name, and their filter entries are filled in while the game runs. The
// data therefore has to provide enough entries to write into, whatever text they hold at first.
TEST_F(TutorialContent, EveryStepEndsOnACounterTheGameFiresAndTheBuiltInStepsHaveTheEntriesTheyRewrite) {
    for (const TutorialDataVo& tutorial : tutorials->Tutorials) {
        for (const StepVo& step : tutorial.Steps) {
            const std::string where = tutorial.Name + "." + step.Name;
            EXPECT_TRUE(IsFired(step.Event.Key, catalogueNames)) << where << ": nothing fires " << step.Event.Key;
            // The session total only grows, so a count of one ends the step at
            // the next event whatever came before it in the session.
            EXPECT_EQ(step.Event.Count, 1) << where;
            if (step.Name == "MergeUnit") {
                EXPECT_GE(step.Filter.size(), 2u) << where << ": the pair is written into entries 0 and 1";
                EXPECT_EQ(step.Event.Key, "game.mergeunit") << where;
            }
            if (step.Name == "CatToRunway") {
                // Fatal, since entry 0 is read on the next line.
                ASSERT_GE(step.Filter.size(), 2u) << where << ": the cat's hangar is written into entry 1";
                EXPECT_EQ(step.Filter[0], "Runway") << where << ": the drop must land on the runway";
            }
            if (step.Name == "BackUnit") { EXPECT_GE(step.Filter.size(), 1u) << where; }
            // A purchase moves "game.tutorialunitbuy" as well, but this step is tied to the
            // general purchase counter.
            if (step.Name == "Buy") { EXPECT_EQ(step.Event.Key, "game.buyunit") << where; }
        }
    }
}

TEST_F(TutorialContent, EveryFilterHighlightAndFingerNamesAnElementOfItsWindowAndEveryGuideHasItsText) {
    std::set<std::string> needed;
    // Collects the windows into a set, so each is opened once however many steps run on it.
    for (const TutorialRun& run : Runs) needed.insert(run.StepsOn.begin(), run.StepsOn.end());
    // Done before the checks, as it opens and closes windows; from here on the test works on the
    // collected maps.
    const std::map<std::string, WindowElements> windows = ReadWindows(needed);

    auto localization = game->Resolve<ILocalizationProvider>();
    for (const TutorialDataVo& tutorial : tutorials->Tutorials) {
        const TutorialRun* run = RunOf(tutorial.Name);
        ASSERT_TRUE(run && run->StepsOn.size() == tutorial.Steps.size()) << tutorial.Name;
        for (size_t i = 0; i < tutorial.Steps.size(); ++i) {
            const StepVo& step = tutorial.Steps[i];
            const std::string where = tutorial.Name + "." + step.Name;
            const std::string& windowName = run->StepsOn[i];
            // The text is looked up by tutorial and step name joined with a dot, the same string
            // that labels the failures. Changing that label's format would break the lookup as
            // well.
            if (windowName == Guide) {
                std::string text;
                EXPECT_TRUE(localization->TryFind(where, text) && !text.empty()) << where << " has no guide text";
            }
            const WindowElements& window = windows.at(windowName);
            // Looks a name up among the current window's elements and reports it if absent. It
            // also returns null then, so the casts below fail too and nothing is dereferenced.
            auto element = [&](const std::string& name) -> std::shared_ptr<IUiElement> {
                int number = 0;
                if (IsHangarName(name, number)) {
                    // On a board of six hangars, "DragHangar7" would point at a place a new player
                    // does not have.
                    EXPECT_LE(number, hangarCount) << where << ": " << name << " is past a new player's board";
                }
                const auto found = window.Elements.find(name);
                EXPECT_NE(found, window.Elements.end()) << where << ": " << windowName << " has no element " << name;
                return found == window.Elements.end() ? nullptr : found->second;
            };
            for (const std::string& name : step.Filter) element(name);

            const FingerStepDataVo* finger = nullptr;
            try {
                // Get throws when the step has no finger, which is a normal case: the exception is
                // swallowed and the pointer stays null.
                finger = &fingers->Get(tutorial.Name, step.Name);
            } catch (const std::exception&) {
            }
            // The merge and the runway steps point from one hangar to another place.
            const bool drags = step.Name == "MergeUnit" || step.Name == "CatToRunway" || finger;
            if (!step.ElementHighlight.empty()) {
                // The kind of element has to fit the gesture: a step that drags needs a drag
                // element, and one that is tapped needs an element with a highlight. Null from the
                // lookup fails either cast.
                const auto highlighted = element(step.ElementHighlight);
                if (drags) {
                    EXPECT_TRUE(std::dynamic_pointer_cast<DragElementView>(highlighted))
                        << where << ": only a drag element shows a finger from one place to another";
                } else {
                    EXPECT_TRUE(std::dynamic_pointer_cast<TutorialElementView>(highlighted))
                        << where << ": " << step.ElementHighlight << " is a plain element, which has no highlight";
                }
            }
            if (finger) {
                // The highlighted element is the one that shows the finger, so finger data without
                // a highlight would have nothing to appear on.
                EXPECT_FALSE(step.ElementHighlight.empty()) << where << ": a finger needs a highlighted element";
                // Both ends are looked up in the step's own window, as a finger cannot point at an
                // element of a window that is not shown.
                element(finger->StartPosition);
                element(finger->EndPosition);
            }
        }
    }
    // Every finger row belongs to a step that exists.
    for (const TutorialFingerDataVo& data : fingers->Fingers) {
        for (const FingerStepDataVo& finger : data.FingerSteps) {
            bool found = false;
            // An unknown tutorial name makes Get throw; that is reported here, and the flag stays
            // false, so the next line names the row at fault.
            EXPECT_NO_THROW({
                for (const StepVo& step : tutorials->Get(data.TutorialName).Steps) found = found || step.Name == finger.Step;
            });
            EXPECT_TRUE(found) << data.TutorialName << "." << finger.Step << " has a finger but no step";
        }
    }
}

// The chain as a new player meets it: each step is done as the player would
// (a tap on the highlighted element, the drag the finger shows) while the chain
// holds pop-ups back, and the counter that ends it has to move. A window the
// step names is opened as the step engine opens it.
class TutorialRunning final : public ITutorialController {
public:
    // Stays false for the whole run, even after the last step, so the game goes on treating the
    // player as one in the tutorial.
    bool IsTutorialComplete() const override { return false; }
    // Accepts any name and starts nothing, which leaves the test itself to carry out the steps.
    bool StartTutorial(const std::string&) override { return true; }
};

// The same rig with the tutorial controller replaced, so no step engine acts beside the pointer.
class NewPlayerPlaysTheChain : public TutorialContentRig {
protected:
    NewPlayerPlaysTheChain()
        : TutorialContentRig({Installer([](di::Container& scene) {
              // Replaces the existing binding while the scene is being installed, before the
              // fixture resolves anything from it. The cast gives the instance the interface type
              // it is bound under.
              scene.Rebind<ITutorialController>().FromInstance(
                  std::static_pointer_cast<ITutorialController>(std::make_shared<TutorialRunning>()));
          })}) {}

    std::string Top() { return game->Resolve<WindowController>()->Stack().back()->Name(); }

    // Lets a bought cat land or a merged one settle before the next step.
    void Settle() {
        for (int i = 0; i < 45; ++i) rig.Frame();
    }
};

TEST_F(NewPlayerPlaysTheChain, EveryStepOfTheChainIsDoneWithThePointerOnTheWindowItsTableNames) {
    auto counters = game->Resolve<GameEventManager>();
    auto board = game->Resolve<HangarsController>();
    auto profile = game->Resolve<PlayerProfile>();
    // Played in one run with nothing reset in between, so the order matters: the cats, levels and
    // balances that one tutorial leaves are what the next one starts with.
    const std::vector<std::string> chain = {"Intro",        "BuyUnits",   "Merge",     "Income", "LevelUp",
                                            "MergeLevelUp", "LastIncome", "SpeedBoost"};
    ASSERT_EQ(Top(), Hud);
    for (const std::string& name : chain) {
        const TutorialDataVo& tutorial = tutorials->Get(name);
        const TutorialRun* run = RunOf(name);
        ASSERT_TRUE(run && run->StepsOn.size() == tutorial.Steps.size()) << name;
        // Checked between the last income lesson and the first step of the speed boost, when the
        // level gained so far has to be enough.
        if (name == "SpeedBoost") {
            EXPECT_GE(profile->Level, game->Resolve<IGameSettingsDatabase>()->GameSetting().NeedLvlProfileForStartSpeedTutorial)
                << "the speed boost follows the last income lesson only at its level";
        }
        for (size_t i = 0; i < tutorial.Steps.size(); ++i) {
            const StepVo& step = tutorial.Steps[i];
            const std::string where = name + "." + step.Name;
            // A named window is opened if it is not yet on top. A step without one has to find
            // itself on the right window through what the previous step did.
            if (!step.Window.empty() && Top() != step.Window) {
                game->Bus().Fire(SignalWindowOpen::ByName(step.Window));
                rig.Frame();
            }
            ASSERT_EQ(Top(), run->StepsOn[i]) << where << " does not run where its table says";
            // A copy, because the runway step below replaces it.
            std::string key = step.Event.Key;
            std::string from;
            std::string to;
            if (step.Name == "MergeUnit") {
                std::optional<int> first;
                std::optional<int> second;
                // Gives the two slots counted from 0, while element names count from 1: slots 0
                // and 2 become "DragHangar1" and "DragHangar3".
                board->GetMergable(first, second);
                ASSERT_TRUE(first && second) << where << ": nothing to merge on the board";
                from = "DragHangar" + std::to_string(*first + 1);
                to = "DragHangar" + std::to_string(*second + 1);
            } else if (step.Name == "CatToRunway") {
                int index = -1;
                // Asks for a cat that is not on the track and gets its slot in the index, since
                // one already racing cannot be put there again.
                const auto unit = board->GetUnitWithState(false, index);
                ASSERT_TRUE(unit) << where << ": no cat off the track";
                // The counter depends on the level of the cat that was found: one of level 1 moves
                // "game.trackunit.level1". The key in the data could name another level.
                key = "game.trackunit.level" + std::to_string(unit->Model->Level);
                from = "DragHangar" + std::to_string(index + 1);
                to = step.Filter.at(0);
            }
            // Taken just before the gesture. Session totals carry over from earlier steps, so the
            // test looks for growth and not for a fixed count.
            const int32_t before = counters->GetKeyValue(EventLifeType::Session, key);
            if (!from.empty()) {
                ASSERT_TRUE(rig.Drag(from, to)) << where;
            } else {
                // The highlighted element is what the player is led to. Without a highlight the
                // first filter entry is tapped, and a step with neither makes at() throw.
                const std::string& tap = step.ElementHighlight.empty() ? step.Filter.at(0) : step.ElementHighlight;
                ASSERT_TRUE(rig.Click(tap)) << where << ": " << tap << " is not on screen";
            }
            // The frames run before the counter is read, so an action that takes a moment to
            // finish still counts for its own step.
            Settle();
            EXPECT_GT(counters->GetKeyValue(EventLifeType::Session, key), before) << where << ": " << key << " did not move";
        }
        // The first merge must not raise the player's level, or the lesson meant to show it would
        // come too late.
        if (name == "Merge") { EXPECT_EQ(profile->Level, 1) << "the merge of \"LevelUp\" is the one that levels up"; }
    }
    // A window left open by the last step would show here.
    EXPECT_EQ(Top(), Hud);
}

}  // namespace
}  // namespace tindrel::testing
