#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gmpxx.h>

#include "economy/counters/GameEventManager.h"
#include "foundation/content/settings/UnitBuyTutorialSettings.h"
#include "foundation/interfaces/ITutorialController.h"
#include "foundation/interfaces/ITutorialInfoManager.h"
#include "foundation/items/Hangar.h"
#include "foundation/items/Unit.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/settings/GameContentVo.h"
#include "foundation/signals/SignalContentUnlocked.h"
#include "foundation/signals/SignalRetrieveServerProgress.h"
#include "foundation/signals/SignalTutorialDrag.h"
#include "platform/di/Container.h"
#include "platform/json/JsonRecord.h"
#include "platform/json/JsonText.h"
#include "startup/headless/HeadlessGameInstaller.h"
#include "tests/startup/StartupRig.h"
#include "ui/framework/windows/Window.h"
#include "ui/framework/windows/WindowController.h"
#include "ui/gameplay/board/HangarsController.h"

namespace tindrel::testing {
namespace {

// The chain a new player walks, step by step, as the step engine reports it.
struct ExpectedStep {
    const char* Tutorial;
    const char* Step;
};
const std::vector<ExpectedStep> Chain = {
    {"Intro", "Welcome"},        {"Intro", "Track"},
    {"BuyUnits", "Intro"},       {"BuyUnits", "Buy"},           {"BuyUnits", "Buy"},
    {"Merge", "Intro"},          {"Merge", "MergeUnit"},        {"Merge", "CloseUnlockedPanel"},
    {"Income", "Intro"},         {"Income", "CatToRunway"},     {"Income", "Earnings"},
    {"LevelUp", "Intro"},        {"LevelUp", "Buy"},            {"LevelUp", "Buy"},
    {"LevelUp", "MergeUnit"},    {"LevelUp", "CloseLevelUp"},
    {"MergeLevelUp", "Intro"},   {"MergeLevelUp", "Buy"},       {"MergeLevelUp", "Buy"},
    {"MergeLevelUp", "MergeUnit"}, {"MergeLevelUp", "MergeUnit"}, {"MergeLevelUp", "CloseUnlockedPanel"},
    {"LastIncome", "Intro"},     {"LastIncome", "CatToRunway"}, {"LastIncome", "Done"},
};
const std::vector<std::string> Tutorials = {"Intro",        "BuyUnits",   "Merge",     "Income",
                                            "LevelUp",      "MergeLevelUp", "LastIncome", "SpeedBoost"};

// The tutorials the walk finishes (all but the speed boost).
constexpr size_t Chained = 7;

std::string NameOf(const ExpectedStep& step) { return std::string(step.Tutorial) + "." + step.Step; }

json::Json SaveOf(size_t finished) {
    json::Json names = json::Json::array();
    for (size_t i = 0; i < finished; ++i) names.push_back(Tutorials[i]);
    json::Json save = json::Json::object();
    save["Name"] = names;
    return save;
}

// A new player's game over the real chain and step engine, played by pointer.
class Walk {
public:
    explicit Walk(std::string tutorialSave = "") {
        if (!tutorialSave.empty()) {
            rig.Silent.push_back("RetrieveProgress");
            rig.AnswerProgress = [tutorialSave](di::SignalBus& bus) {
                bus.Fire(SignalRetrieveServerProgress(ValtorApiErrorCode::Success, "", tutorialSave));
            };
        }
    }

    bool Enter() {
        game = rig.EnterGame();
        if (!game) return false;
        profile = game->Resolve<PlayerProfile>();
        steps = game->Resolve<ITutorialInfoManager>();
        tutorial = game->Resolve<ITutorialController>();
        board = game->Resolve<HangarsController>();
        counters = game->Resolve<GameEventManager>();
        // The unit-shop lesson the fast buy offers after some purchases is not the chain's.
        game->Resolve<UnitBuyTutorialSettings>()->AppearanceCount = 0;
        subscriptions += game->Bus().Subscribe<SignalTutorialDrag>([this](const SignalTutorialDrag& s) {
            if (s.State == ElementState::Highlight) drags.push_back(s.Start + ">" + s.End);
        });
        return true;
    }

    std::string Step() const {
        const auto current = steps->CurrentTutorial();
        return current ? current->Tutorial + "." + current->Step : "none";
    }
    std::string Top() { return game->Resolve<WindowController>()->Stack().back()->Name(); }
    std::vector<int> Cats() const {
        std::vector<int> slots;
        for (size_t i = 0; i < profile->Hangars.size(); ++i) {
            const auto& item = profile->Hangars[i]->GetItem();
            if (item && item->Type() == ItemType::Unit) slots.push_back(static_cast<int>(i));
        }
        return slots;
    }
    // The counters a tap outside the filter would move.
    std::vector<int32_t> Counters() const {
        std::vector<int32_t> values;
        for (const char* key : {"game.buyunit", "game.openshop", "game.mergeunit", "Window.ShopWindow.Open"}) {
            values.push_back(counters->GetKeyValue(EventLifeType::Session, key));
        }
        return values;
    }
    void Settle(int frames = 45) {
        for (int i = 0; i < frames; ++i) rig.Frame();
    }
    // Frames until the step engine reports that step (or nothing runs).
    bool Reach(const std::string& step) {
        return rig.Until([&] { return Step() == step; }, 300);
    }

    // Does the step as the finger and the highlight show it; the hangars the
    // drag steps name are put in `from` and `to`.
    ::testing::AssertionResult Do(const ExpectedStep& step, std::string& from, std::string& to) {
        const std::string name = step.Step;
        if (Top() == "TutorialGit") return Tap("TutorialGitClose");
        if (name == "Buy") return Tap("GameplayHudFastBuy");
        if (name == "MergeUnit") {
            std::optional<int> first;
            std::optional<int> second;
            board->GetMergable(first, second);
            if (!first || !second) return ::testing::AssertionFailure() << "nothing to merge on the board";
            from = "DragHangar" + std::to_string(*first + 1);
            to = "DragHangar" + std::to_string(*second + 1);
            return Drag(from, to);
        }
        if (name == "CatToRunway") {
            int index = -1;
            if (!board->GetUnitWithState(false, index)) return ::testing::AssertionFailure() << "no cat off the track";
            from = "DragHangar" + std::to_string(index + 1);
            to = "Runway";
            return Drag(from, to);
        }
        if (name == "CloseUnlockedPanel") return Tap("UnlockedClose");
        if (name == "CloseLevelUp") return Tap("LevelUpClose");
        if (name == "OpenSpeedBoost") return Tap("GameplayHudSpeed");
        return ::testing::AssertionFailure() << "no way to do " << NameOf(step);
    }
    ::testing::AssertionResult Tap(const std::string& element) {
        if (!rig.Click(element)) return ::testing::AssertionFailure() << element << " is not on screen";
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult Drag(const std::string& a, const std::string& b) {
        if (!rig.Drag(a, b)) return ::testing::AssertionFailure() << a << " or " << b << " is not on screen";
        return ::testing::AssertionSuccess();
    }

    StartupRig rig{RigTutorial::NewPlayer};
    di::Container* game = nullptr;
    std::shared_ptr<PlayerProfile> profile;
    std::shared_ptr<ITutorialInfoManager> steps;
    std::shared_ptr<ITutorialController> tutorial;
    std::shared_ptr<HangarsController> board;
    std::shared_ptr<GameEventManager> counters;
    std::vector<std::string> drags;
    rx::CompositeDisposable subscriptions;
};

TEST(NewPlayerWalksTheTutorial, EveryStepOfTheChainByPointerWithOnlyItsElementsTakingTaps) {
    Walk walk;
    ASSERT_TRUE(walk.Enter());
    walk.Settle(5);
    // The shop button is shown, so a tap on it would open the shop if the filter let it.
    GameContentVo shop;
    shop.Key = GameContentType::Shop;
    walk.game->Bus().Fire(SignalContentUnlocked(shop));
    walk.Settle(5);
    const StartupRig::Census before = walk.rig.Count();

    for (const ExpectedStep& expected : Chain) {
        const std::string where = NameOf(expected);
        ASSERT_TRUE(walk.Reach(where)) << "expected " << where << ", the engine runs " << walk.Step() << " on " << walk.Top() << " at level " << walk.profile->Level;
        EXPECT_FALSE(walk.tutorial->IsTutorialComplete()) << where;
        if (std::string(expected.Step) == "Buy") {
            const std::vector<int> cats = walk.Cats();
            const std::vector<int32_t> counted = walk.Counters();
            EXPECT_TRUE(walk.Tap("GameplayHudShop")) << where;
            EXPECT_EQ(walk.Top(), "GameplayHud") << where << ": the shop opened outside the filter";
            if (!cats.empty()) {
                const std::string cat = "DragHangar" + std::to_string(cats.front() + 1);
                const std::string empty = "DragHangar" + std::to_string(cats.back() + 2);
                EXPECT_TRUE(walk.Drag(cat, empty)) << where;
                EXPECT_TRUE(walk.Tap("SelectHangar" + std::to_string(cats.front() + 1))) << where;
            }
            walk.Settle(10);
            EXPECT_EQ(walk.Cats(), cats) << where << ": a cat moved outside the filter";
            EXPECT_EQ(walk.Counters(), counted) << where << ": a counter moved outside the filter";
            EXPECT_EQ(walk.Step(), where) << where;
        }
        std::string from;
        std::string to;
        // What the step showed when it was arranged; the action's own frames arrange the next one.
        const std::vector<std::string> shown = std::move(walk.drags);
        walk.drags.clear();
        ASSERT_TRUE(walk.Do(expected, from, to)) << where;
        if (!from.empty()) {
            // The finger the highlighted drag element shows runs between the places the board names.
            EXPECT_EQ(shown, std::vector<std::string>{from + ">" + to}) << where;
        }
        walk.Settle();
    }
    // "LastIncome" ends on its guide, not on the board, so the speed boost's
    // lesson waits for a further level-up; meanwhile nothing runs and the game
    // is free (pop-ups, saves).
    walk.Settle(120);
    EXPECT_EQ(walk.Step(), "none");
    EXPECT_TRUE(walk.tutorial->IsTutorialComplete());
    EXPECT_GE(walk.profile->Level, 2);
    while (walk.Top() == "ContentUnlocked" && walk.rig.Click("ContentUnlockedClose")) walk.Settle(30);
    EXPECT_EQ(walk.Top(), "GameplayHud");
    EXPECT_EQ(walk.Step(), "none") << "the board's focus alone does not start the speed boost";
    ASSERT_EQ(walk.rig.Api->SavedTutorials.size(), Chained);
    for (size_t i = 0; i < Chained; ++i) {
        EXPECT_EQ(walk.rig.Api->SavedTutorials[i], SaveOf(i + 1)) << i;
    }
    walk.Settle(300);
    // The pop-ups the chain held back come now, one unlocked feature at a
    // time; once they are closed the player plays on.
    for (int closed = 0; closed < 20 && walk.Top() == "ContentUnlocked"; ++closed) {
        ASSERT_TRUE(walk.rig.Click("ContentUnlockedClose"));
        walk.Settle(150);
    }
    ASSERT_EQ(walk.Top(), "GameplayHud");
    const size_t units = walk.profile->Units.size();
    ASSERT_TRUE(walk.rig.Click("GameplayHudFastBuy"));
    walk.Settle(60);
    EXPECT_EQ(walk.profile->Units.size(), units + 1) << "the fast buy buys once the chain is over";
    const StartupRig::Census after = walk.rig.Count();
    EXPECT_EQ(after.Subscriptions, before.Subscriptions);
    // Once the chain is over the game's own schedule runs again (one timer more).
    EXPECT_LE(after.Timers, before.Timers + 1);
    EXPECT_GE(after.Timers, before.Timers);
    EXPECT_EQ(after.Entities, before.Entities);
    EXPECT_EQ(after.Scenes, before.Scenes);
    EXPECT_EQ(after.Children, before.Children);
}

}  // namespace
}  // namespace tindrel::testing

namespace tindrel::testing {
namespace {

// A kill at any step: the game ends without its own shutdown save, and the next
// start reads what the backend holds. The phone's data of the killed run is
// not carried over (each rig has a phone of its own), so the restart is over
// the backend's tutorial save alone.
TEST(NewPlayerWalksTheTutorial, ARestartAfterAKillResumesAtTheTutorialThatWasRunning) {
    std::vector<std::pair<std::string, std::string>> kills;  // first step of the tutorial, what the backend held
    {
        auto walk = std::make_unique<Walk>();
        ASSERT_TRUE(walk->Enter());
        std::string tutorial;
        for (const ExpectedStep& expected : Chain) {
            const std::string where = NameOf(expected);
            ASSERT_TRUE(walk->Reach(where)) << where << ": " << walk->Step();
            if (tutorial != expected.Tutorial) {
                tutorial = expected.Tutorial;
                const auto& saves = walk->rig.Api->SavedTutorials;
                kills.emplace_back(where, saves.empty() ? "" : json::Dump(saves.back()));
            }
            std::string from;
            std::string to;
            ASSERT_TRUE(walk->Do(expected, from, to)) << where;
            walk->Settle();
        }
    }
    ASSERT_EQ(kills.size(), Chained);
    for (const auto& [first, save] : kills) {
        Walk restart(save);
        ASSERT_TRUE(restart.Enter()) << first;
        EXPECT_TRUE(restart.Reach(first)) << "killed in " << first << ", the restart runs " << restart.Step();
        EXPECT_FALSE(restart.tutorial->IsTutorialComplete()) << first;
    }
}

TEST(NewPlayerWalksTheTutorial, ASaveEndingInTheSpeedBoostStartsNothing) {
    json::Json save = SaveOf(Tutorials.size());
    Walk walk(json::Dump(save));
    ASSERT_TRUE(walk.Enter());
    EXPECT_TRUE(walk.tutorial->IsTutorialComplete()) << "at the first focus of the board";
    walk.Settle(120);
    EXPECT_EQ(walk.Step(), "none");
    EXPECT_TRUE(walk.rig.Api->SavedTutorials.empty());
}

}  // namespace
}  // namespace tindrel::testing
