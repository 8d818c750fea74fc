/*
 * Drives the composed application through StartupRig from its start to the menu, into the game
 * scene and back, and checks what each passage does and what it leaves behind. LoadGame and
 * LoadMenu only start a loading: a true result means it was accepted, and the Until that follows
 * carries it to the scene. The order of the steps is read back from the log, so a LogCapture has
 * to be opened before the loading it is to judge. Leaks are looked for in two ways, by comparing
 * the rig's census between visits and by weak pointers that must expire.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "economy/board/HangarsManager.h"
#include "economy/boxes/BoxsService.h"
#include "economy/track/IncomeManager.h"
#include "foundation/content/economy/ItemsDatabase.h"
#include "foundation/interfaces/IItemFactories.h"
#include "foundation/interfaces/IProfileManager.h"
#include "foundation/items/ItemType.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/HangarItemAddType.h"
#include "foundation/signals/SignalRequestFailed.h"
#include "foundation/signals/SignalStartFailed.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/rx/Disposable.h"
#include "tests/startup/StartupRig.h"

namespace tindrel::testing {
namespace {

// The steps that Do process lines name, in the order they started.
std::vector<std::string> StartedSteps(const core::LogCapture& log) {
    const std::string prefix = "[LoadingProcessor] Do process: ";
    std::vector<std::string> steps;
    for (const auto& line : log.Lines()) {
        // rfind with position 0 tries the match at the start of the line only, so a line that
        // merely quotes the prefix further on is not taken for a step.
        if (line.rfind(prefix, 0) == 0) steps.push_back(line.substr(prefix.size()));
    }
    return steps;
}

// Advances the clock by one second at frames 0, 60, 120 and so on, before the frame that is to see
// it. 600 frames thus give ten seconds, but even a call with a single frame moves the clock by a
// whole second.
void Play(StartupRig& rig, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (i % 60 == 0) rig.Clock->AdvanceSecond();
        rig.Frame();
    }
}

TEST(HeadlessGameTest, EntersTheGameThroughTheLoadingStepsInOrderAndPlays) {
    StartupRig rig;
    ASSERT_TRUE(rig.Until([&] { return rig.InMenu(); }));

    // Opened only once the menu is up, so the steps that led there stay out of the comparison. It
    // lives to the end of the test, so the error count below covers the loading as well as the
    // play.
    core::LogCapture log;
    ASSERT_TRUE(rig.Loading().LoadGame(false));
    ASSERT_TRUE(rig.Until([&] { return rig.InGame(); }));
    EXPECT_EQ(StartedSteps(log), GameLoadingSteps);

    EXPECT_EQ(rig.Application.Scenes().SceneCount(), 1u) << "the loading screen is gone";
    auto active = rig.Application.Scenes().GetActiveScene();
    ASSERT_TRUE(active);
    EXPECT_EQ(active->Name(), LoadLevelService::GameScene);
    auto game = rig.Application.Scenes().FindSceneContext(LoadLevelService::GameContextName);
    ASSERT_TRUE(game && game->Container());
    EXPECT_TRUE(game->Container()->IsStarted());

    Play(rig, 600);
    EXPECT_EQ(log.Count(core::LogLevel::Error), 0u) << "ten seconds of play without an error";
    // Play may have sent saves of its own, so only the growth by one counts, not the total.
    const size_t saves = rig.Api->SavedProgress.size();
    EXPECT_TRUE(rig.Composition->SaveGame());
    rig.Frame();
    EXPECT_EQ(rig.Api->SavedProgress.size(), saves + 1) << "the backup is sent";
}

TEST(HeadlessGameTest, ReturnsToTheMenuAndEntersAgainWithNothingLeft) {
    StartupRig rig;
    ASSERT_TRUE(rig.Until([&] { return rig.InMenu(); }));
    const StartupRig::Census firstMenu = rig.Count();

    std::vector<StartupRig::Census> inGame;
    std::vector<StartupRig::Census> inMenu;
    // Three visits are the fewest that give two later ones to compare with each other. Each plays
    // the same 120 frames, so that the counts are taken at the same point.
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE(visit);
        ASSERT_TRUE(rig.Loading().LoadGame(false));
        ASSERT_TRUE(rig.Until([&] { return rig.InGame(); }));
        Play(rig, 120);
        inGame.push_back(rig.Count());

        // A new capture for each return, opened after the play, holds the steps of this LoadMenu
        // alone.
        core::LogCapture log;
        ASSERT_TRUE(rig.Loading().LoadMenu());
        ASSERT_TRUE(rig.Until([&] { return rig.InMenu(); }));
        EXPECT_EQ(StartedSteps(log), MenuReturnSteps);
        inMenu.push_back(rig.Count());
    }
    EXPECT_EQ(inMenu[0].Children, firstMenu.Children) << "the game scene's container is gone";
    // The first visit may make project objects that stay; every later one must
    // leave exactly what the one before left.
    EXPECT_EQ(inMenu[2], inMenu[1]);
    EXPECT_EQ(inGame[2], inGame[1]);
    // Entities, subscriptions and timers get no allowance for the first visit: they must be level
    // from the first return on.
    EXPECT_EQ(inMenu[1].Entities, inMenu[0].Entities);
    EXPECT_EQ(inMenu[1].Subscriptions, inMenu[0].Subscriptions);
    EXPECT_EQ(inMenu[1].Timers, inMenu[0].Timers);
}

TEST(HeadlessGameTest, ASceneChangeIsRefusedWhileOneRuns) {
    StartupRig rig;
    ASSERT_TRUE(rig.Until([&] { return rig.InMenu(); }));
    // No frame runs between this call and the two refused ones, so the first loading is certainly
    // still under way when they come.
    ASSERT_TRUE(rig.Loading().LoadGame(true));
    auto processor = rig.Loading().CurrentProcessor();
    EXPECT_FALSE(rig.Loading().LoadGame(true));
    EXPECT_FALSE(rig.Loading().LoadMenu());
    EXPECT_EQ(rig.Loading().CurrentProcessor(), processor) << "the running processor stays current";
    // The refused requests must not have disturbed the loading: it still ends in the game.
    EXPECT_TRUE(rig.Until([&] { return rig.InGame(); }));
    EXPECT_GE(rig.Api->Count("RetrieveProgress"), 1u) << "a remote load asks the backend for the save";
}

TEST(HeadlessGameTest, AStepWithoutAnswerFailsAndTheRetryOrTheMenuGoesOn) {
    for (const bool retry : {true, false}) {
        SCOPED_TRACE(retry ? "retry" : "menu");
        StartupRig rig;
        // The request is left without any reply, so the step can end only by giving up its wait,
        // not by an error answer.
        rig.Silent = {"GetAvailableMemberships"};
        ASSERT_TRUE(rig.Until([&] { return rig.InMenu(); }));
        std::vector<std::string> failed;
        // Declared after the list its callback writes to, so it is destroyed first.
        auto subscription = rig.Loading().LoadingFailed().Subscribe(
            [&](const LoadingFailure& failure) { failed.push_back(failure.ProcessClassName); });

        ASSERT_TRUE(rig.Loading().LoadGame(false));
        // The limit is raised to 60 * 90 = 5400 because the step has to sit out its whole wait
        // before it fails.
        ASSERT_TRUE(rig.Until([&] { return !failed.empty(); }, 60 * 90));
        // Comparing the whole list also catches a second report of the same failure, or one from
        // another step.
        EXPECT_EQ(failed, std::vector<std::string>{"LoadingMembershipAmountProcess"});
        EXPECT_FALSE(rig.Loading().CurrentProcessor()->IsRunning());

        // Replies must flow again before either way on, or the same step would be left waiting
        // once more.
        rig.Silent.clear();
        if (retry) {
            EXPECT_TRUE(rig.Loading().RetryLoading());
            EXPECT_TRUE(rig.Until([&] { return rig.InGame(); }));
        } else {
            // The other way on drops the failed loading: the menu comes back, and a fresh LoadGame
            // must be accepted as if nothing had failed.
            EXPECT_TRUE(rig.Loading().LoadMenu());
            EXPECT_TRUE(rig.Until([&] { return rig.InMenu(); }));
            EXPECT_TRUE(rig.Loading().LoadGame(false));
            EXPECT_TRUE(rig.Until([&] { return rig.InGame(); }));
        }
    }
}

// A failed reply ends its step at once, and the start's report names the step
// and the code by name.
TEST(HeadlessGameTest, AFailedReplyStopsTheLoadingAtOnceWithTheStepAndTheCode) {
    StartupRig rig;
    // With the reply withheld the step stays open, and the test itself decides when it fails.
    rig.Silent = {"GetApplicationSettings"};
    ASSERT_TRUE(rig.Until([&] { return rig.InMenu(); }));
    di::SignalBus& bus = rig.Composition->ProjectContainer().Bus();
    std::vector<std::string> report;
    rx::CompositeDisposable subscriptions;
    subscriptions += bus.Subscribe<SignalStartFailed>(
        [&](const SignalStartFailed& signal) { report.push_back(signal.Step + ": " + signal.Reason); });

    ASSERT_TRUE(rig.Loading().LoadGame(false));
    // The failure may be fired only once the request is out, as it answers a step that is already
    // waiting.
    ASSERT_TRUE(rig.Until([&] { return rig.Api->Count("GetApplicationSettings") == 1; }));
    bus.Fire(SignalRequestFailed(RequestType::ApplicationSettings, ValtorApiErrorCode::InvalidSecureKey));
    // The short limit of 10 is the proof of "at once": a step that sat out its wait would miss it.
    ASSERT_TRUE(rig.Until([&] { return !report.empty(); }, 10));
    EXPECT_EQ(report, (std::vector<std::string>{"LoadingApplicationSettingProcess: InvalidSecureKey (5)"}));
}

// A slot's usable lives in the project's player profile but is made by the game
// scene: past the first airdrop the board holds one, and neither leaving the
// game nor ending the application may leave the scene (or the profile) alive.
TEST(HeadlessGameTest, ItemsOnTheBoardKeepNothingAliveOnceTheSceneOrTheApplicationEnds) {
    // Held by pointer so that the test can end the application halfway and still look at what is
    // left.
    auto rig = std::make_unique<StartupRig>();
    di::Container* game = rig->EnterGame();
    ASSERT_TRUE(game);
    // Weak pointers watch the two services without keeping them alive themselves.
    std::weak_ptr<BoxsService> boxsService = game->Resolve<BoxsService>();
    std::weak_ptr<IncomeManager> incomeManager = game->Resolve<IncomeManager>();
    std::shared_ptr<PlayerProfile> profile = rig->Composition->ProjectContainer().Resolve<PlayerProfile>();

    // A unit placed now and the first airdrop's box: the board holds a usable of each kind.
    auto hangars = game->Resolve<HangarsManager>();
    auto unit = game->Resolve<IUnitFactory>()->Create(
        game->Resolve<ItemsDatabase>()->GetItems().front());
    game->Resolve<IProfileManager>()->AddItem(*profile, unit);
    hangars->Occupy(*profile, hangars->GetFree(*profile), unit, HangarItemAddType::Add);
    // The test's own strong reference would keep the manager, and whatever it holds, alive beyond
    // the scene.
    hangars.reset();
    // 60 * 35 = 2100 frames advance the clock by 35 seconds, enough for the first airdrop to land.
    Play(*rig, 60 * 35);
    const auto holding = [&](ItemType type) {
        return std::count_if(profile->Hangars.begin(), profile->Hangars.end(), [type](const auto& hangar) {
            // A hangar may be empty, so the item is checked for null before its type is read.
            return hangar->GetItem() != nullptr && hangar->GetItem()->Type() == type;
        });
    };
    // Both kinds have to be on the board, or the expiry checks below would pass without having
    // tested anything.
    ASSERT_EQ(holding(ItemType::Unit), 1);
    ASSERT_EQ(holding(ItemType::Box), 1);

    // The profile is still held here, with the unit and the box in it, so the services can expire
    // only if neither item owns them. From here on the game pointer must not be used, as its
    // container goes with the scene.
    ASSERT_TRUE(rig->Loading().LoadMenu());
    ASSERT_TRUE(rig->Until([&] { return rig->InMenu(); }));
    EXPECT_TRUE(boxsService.expired()) << "the box service went with the game scene";
    EXPECT_TRUE(incomeManager.expired()) << "the income manager went with the game scene";

    std::weak_ptr<PlayerProfile> kept = profile;
    // The test's reference goes before the rig, so that afterwards only a leak could still hold
    // the profile.
    profile.reset();
    rig.reset();
    EXPECT_TRUE(kept.expired()) << "the profile went with the application";
}

}  // namespace
}  // namespace tindrel::testing
