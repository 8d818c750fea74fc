/*
 * Checks which tutorial the controller starts, and when, from the last saved name, the focused
 * window, the player's level and the tutorial running now. The rig replaces the save and the step
 * engine with simple holders and records each SignalTutorialStart as a line such as
 * "start(Intro)". A test calls Start with the saved names, then plays focus changes, completions
 * and level-ups in order, and drains the recorded starts after a step. IsTutorialComplete is
 * checked along the way, because the rest of the game is held back while it is false.
 */
#include "ui/gameplay/tutorial/TutorialController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/content/settings/GameSettingsDatabase.h"
#include "foundation/interfaces/ITutorialInfoManager.h"
#include "foundation/interfaces/WindowState.h"
#include "foundation/persistence/ITutorialSaveService.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalLevelUp.h"
#include "foundation/signals/SignalTutorialComplete.h"
#include "foundation/signals/SignalTutorialStart.h"
#include "foundation/signals/SignalWindowFocus.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "tests/support/di/RecordingSignalLog.h"

namespace tindrel {
namespace {

// Keeps the completed names in the order they came in. That order matters, since the last one
// decides where the chain goes on.
class HeldSaves final : public ITutorialSaveService {
public:
    void AddCompleted(const std::string& name) override { Names.push_back(name); }
    // With nothing saved this gives an empty name, which the chain takes as the state before
    // "Intro".
    std::string GetLastCompletedTutorial() override { return Names.empty() ? std::string() : Names.back(); }
    bool IsCompleted(const std::string& name) override {
        for (const auto& held : Names) {
            if (held == name) return true;
        }
        return false;
    }
    void Save() override {}
    std::vector<std::string> Names;
};

// The step engine as the chain sees it: whether a tutorial runs now.
class ScriptedSteps final : public ITutorialInfoManager {
public:
    std::optional<CurrentTutorialInfoVo> CurrentTutorial() const override { return Running; }
    std::optional<CurrentTutorialInfoVo> Running;
};

// The chain over a held save, a window state and a step engine of the test's.
struct ChainRig {
    ChainRig() {
        bus->DeclareSignal<SignalTutorialStart>();
        bus->DeclareSignal<SignalTutorialComplete>();
        bus->DeclareSignal<SignalWindowFocus>();
        bus->DeclareSignal<SignalLevelUp>();
        starts.Record<SignalTutorialStart>("start", [](const SignalTutorialStart& s) { return s.Name; });
        GameSettingVo setting;
        // The profile begins at level 1, below this threshold, so the speed boost stays out of
        // reach until a test raises the level.
        setting.NeedLvlProfileForStartSpeedTutorial = 5;
        settings->SetGameSetting(setting);
        profile->Level = 1;
    }
    ~ChainRig() { controller.Dispose(); }

    void Start(std::vector<std::string> saved = {}) {
        saves->Names = std::move(saved);
        controller.Initialize();
    }
    void Focus(const std::string& window) {
        // The state is set before the signal goes out, so a handler that reads the window state
        // and one that reads the signal see the same window.
        windowState->Name = window;
        bus->Fire(SignalWindowFocus(window));
    }
    // What the step engine does when a tutorial ends: the recorder holds it first.
    void Finish(const std::string& name) {
        saves->AddCompleted(name);
        bus->Fire(SignalTutorialComplete(name));
    }
    void LevelUp(int level) {
        // As with the focus, the profile already has the new level when the signal arrives. The
        // signal itself carries the level before it, so LevelUp(5) reports 4.
        profile->Level = level;
        bus->Fire(SignalLevelUp(LevelModel{}, level - 1, profile));
    }
    // The starts fired since the last call.
    std::vector<std::string> Starts() {
        auto lines = starts.Lines;
        starts.Clear();
        return lines;
    }

    std::shared_ptr<di::SignalBus> bus = std::make_shared<di::SignalBus>();
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>();
    std::shared_ptr<HeldSaves> saves = std::make_shared<HeldSaves>();
    std::shared_ptr<WindowState> windowState = std::make_shared<WindowState>();
    std::shared_ptr<GameSettingsDatabase> settings = std::make_shared<GameSettingsDatabase>();
    std::shared_ptr<ScriptedSteps> steps = std::make_shared<ScriptedSteps>();
    testing::RecordingSignalLog starts{*bus};
    // Members are built in the order of declaration, so this one has to follow all those it takes.
    // It is also built before the constructor's body declares the signals. Initialize, called from
    // Start, comes after both.
    TutorialController controller{bus, profile, saves, windowState, settings, steps};
};

struct Chain : ::testing::Test, ChainRig {};
using Lines = std::vector<std::string>;

TEST(TutorialChain, EachTutorialHasItsSuccessor) {
    struct Case {
        const char* Previous;
        const char* Next;
    };
    // An empty name leads to the first tutorial, and an empty successor means that nothing
    // follows. The last three rows cover the end of the chain, a tutorial outside it and a chain
    // name in the wrong case, which shows that names are compared exactly.
    for (const Case& c : {Case{"", "Intro"}, Case{"Intro", "BuyUnits"}, Case{"BuyUnits", "Merge"},
                          Case{"Merge", "Income"}, Case{"Income", "LevelUp"}, Case{"LevelUp", "MergeLevelUp"},
                          Case{"MergeLevelUp", "LastIncome"}, Case{"LastIncome", "SpeedBoost"}, Case{"SpeedBoost", ""},
                          Case{"UnitShop", ""}, Case{"intro", ""}}) {
        EXPECT_EQ(TutorialController::Next(c.Previous), c.Next) << "after '" << c.Previous << "'";
    }
}

TEST_F(Chain, ANewPlayerGetsTheIntroAtTheFirstFocusAndTheChainRunsOnFromEachCompletion) {
    Start();
    EXPECT_FALSE(controller.IsTutorialComplete());
    EXPECT_TRUE(Starts().empty()) << "nothing before a window has focus";
    Focus("GameplayHud");
    EXPECT_EQ(Starts(), Lines{"start(Intro)"});
    Focus("GameplayHud");
    EXPECT_TRUE(Starts().empty()) << "only the first focus starts the chain";
    Finish("Intro");
    EXPECT_EQ(Starts(), Lines{"start(BuyUnits)"});
    EXPECT_FALSE(controller.IsTutorialComplete());
}

TEST(TutorialChain, ASaveThatEndsTheChainOrIsNoChainNameGivesNoTutorial) {
    for (const char* last : {"SpeedBoost", "CoachIntro"}) {
        ChainRig rig;
        // "Intro" has a successor, but it is not the last saved name, so it must not bring the
        // chain back to "BuyUnits".
        rig.Start({"Intro", last});
        rig.Focus("Shop");
        EXPECT_TRUE(rig.Starts().empty()) << last;
        EXPECT_TRUE(rig.controller.IsTutorialComplete()) << last;
    }
}

TEST_F(Chain, MergeLevelUpFinishingOnAnotherWindowStartsLastIncomeOnTheNextHudFocus) {
    Start({"LevelUp"});
    Focus("GameplayHud");
    EXPECT_EQ(Starts(), Lines{"start(MergeLevelUp)"});
    // Only the state changes here and no focus signal is fired. The completion below therefore
    // finds another window in front, while the controller has heard of no new focus.
    windowState->Name = "LevelUp";
    Finish("MergeLevelUp");
    EXPECT_TRUE(Starts().empty());
    Focus("Shop");
    EXPECT_TRUE(Starts().empty()) << "another window's focus is passed over";
    EXPECT_FALSE(controller.IsTutorialComplete());
    Focus("GameplayHud");
    EXPECT_EQ(Starts(), Lines{"start(LastIncome)"});
}

TEST_F(Chain, LastIncomeBelowTheLevelFreesTheGameAndTheSpeedBoostStartsAtTheLevelOnTheHud) {
    Start({"MergeLevelUp"});
    Focus("GameplayHud");
    EXPECT_EQ(Starts(), Lines{"start(LastIncome)"});
    Finish("LastIncome");
    EXPECT_TRUE(controller.IsTutorialComplete()) << "pop-ups and saves resume at once";
    // The HUD still has the focus, so at level 4 the threshold of 5 is the only thing missing.
    // Level 5 itself is enough.
    LevelUp(4);
    EXPECT_TRUE(Starts().empty());
    LevelUp(5);
    EXPECT_EQ(Starts(), Lines{"start(SpeedBoost)"});
    EXPECT_FALSE(controller.IsTutorialComplete());
    Finish("SpeedBoost");
    EXPECT_TRUE(controller.IsTutorialComplete());
    LevelUp(6);
    Focus("GameplayHud");
    EXPECT_TRUE(Starts().empty()) << "the chain is over";
}

TEST_F(Chain, LastIncomeOnAnotherWindowWaitsForALevelUpAndThenForTheHud) {
    // The level is above the threshold from the start, so a speed boost that does not come is
    // waiting for the level-up signal and not for the level.
    profile->Level = 9;
    Start({"MergeLevelUp"});
    Focus("GameplayHud");
    // Drops the recorded "start(LastIncome)", so that the later checks see only what follows.
    Starts();
    windowState->Name = "LevelUp";
    Finish("LastIncome");
    EXPECT_TRUE(controller.IsTutorialComplete());
    Focus("GameplayHud");
    EXPECT_TRUE(Starts().empty()) << "even with the level reached, a level-up comes first";
    windowState->Name = "LevelUp";
    // The level-up comes while another window is in front. It ends the wait for a level, and from
    // then on only a focus of the HUD is missing, which is why "Shop" below still starts nothing.
    LevelUp(10);
    EXPECT_TRUE(Starts().empty());
    Focus("Shop");
    EXPECT_TRUE(Starts().empty());
    Focus("GameplayHud");
    EXPECT_EQ(Starts(), Lines{"start(SpeedBoost)"});
}

TEST_F(Chain, ATutorialOutsideTheChainEndsTheListeningAndLaterCompletionsChangeNothing) {
    Start({"Intro"});
    Focus("GameplayHud");
    Starts();
    Finish("UnitShop");
    EXPECT_TRUE(controller.IsTutorialComplete());
    EXPECT_TRUE(Starts().empty());
    // A controller still listening would answer this with "start(Income)".
    Finish("Merge");
    EXPECT_TRUE(Starts().empty()) << "no listener: the chain does not go on";
    EXPECT_TRUE(controller.IsTutorialComplete());
}

TEST_F(Chain, AStartedTutorialHoldsTheGameUntilItEndsAndARefusedOneChangesNothing) {
    Start({"SpeedBoost"});
    Focus("GameplayHud");
    ASSERT_TRUE(controller.IsTutorialComplete());
    core::LogCapture log;
    // The controller asks the step engine for the running tutorial before it starts one, so a
    // value here is enough to have any start refused.
    steps->Running = CurrentTutorialInfoVo("UnitShop", "Buy");
    EXPECT_FALSE(controller.StartTutorial("Quests"));
    EXPECT_TRUE(controller.IsTutorialComplete());
    EXPECT_TRUE(Starts().empty());
    EXPECT_TRUE(log.Contains("Can't start tutorial 'Quests' Current tutorial 'UnitShop' not completed"));

    steps->Running.reset();
    EXPECT_TRUE(controller.StartTutorial("Quests"));
    EXPECT_EQ(Starts(), Lines{"start(Quests)"});
    EXPECT_FALSE(controller.IsTutorialComplete());
    Finish("Quests");
    EXPECT_TRUE(controller.IsTutorialComplete());
}

TEST_F(Chain, ASpeedBoostRefusedWhileAnotherTutorialRunsIsTriedAgainOnTheNextHudFocus) {
    // What follows "LastIncome" is the speed boost, but the profile is at level 1. The first focus
    // starts nothing and leaves the game free.
    Start({"LastIncome"});
    Focus("Shop");
    ASSERT_TRUE(controller.IsTutorialComplete());
    steps->Running = CurrentTutorialInfoVo("UnitShop", "Buy");
    windowState->Name = "GameplayHud";
    // Level and window both fit now, and the running "UnitShop" alone stands in the way.
    LevelUp(5);
    EXPECT_TRUE(Starts().empty());
    EXPECT_TRUE(controller.IsTutorialComplete());
    steps->Running.reset();
    // No second level-up is fired: the refused start has to be remembered until this focus.
    Focus("GameplayHud");
    EXPECT_EQ(Starts(), Lines{"start(SpeedBoost)"});
}

}  // namespace
}  // namespace tindrel
