/*
 * Checks how the UI of the game scene is assembled: its windows against the catalogue, its
 * canvases on the stage, the signals declared on its bus, and the animation driven by its frames.
 * Each test builds its own StartupRig and enters the game, so they share no fixture state. Most
 * checks read from the scene's container, and some compare it with the project container to tell
 * what belongs to the scene alone. The stage is also held across a change to the menu, to see that
 * the scene takes its canvases with it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/signals/SignalAutofillEmailAndPassword.h"
#include "foundation/signals/SignalHelpFingerDrag.h"
#include "foundation/signals/SignalHelpTutorialSelect.h"
#include "foundation/signals/SignalInAppStoreScroll.h"
#include "foundation/signals/SignalNewFastBuyUnit.h"
#include "foundation/signals/SignalNotificationImage.h"
#include "foundation/signals/SignalRewardClaim.h"
#include "foundation/signals/SignalSetMembershipDetailsData.h"
#include "foundation/signals/SignalTutorialComplete.h"
#include "foundation/signals/SignalTutorialDrag.h"
#include "foundation/signals/SignalTutorialSelect.h"
#include "foundation/signals/SignalTutorialStart.h"
#include "foundation/signals/SignalWindowActive.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowClose.h"
#include "foundation/signals/SignalWindowFocus.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/ui/anim/Animator.h"
#include "platform/ui/anim/AnimatorController.h"
#include "platform/ui/scene/Canvas.h"
#include "platform/ui/scene/Node.h"
#include "startup/composition/UiAssetsInstaller.h"
#include "tests/startup/StartupRig.h"
#include "ui/framework/services/ILocalizable.h"
#include "ui/framework/stage/SceneCanvases.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/framework/windows/ECanvasId.h"
#include "ui/framework/windows/WindowCatalogue.h"
#include "ui/framework/windows/WindowController.h"

namespace tindrel::testing {
namespace {

// Keeps duplicates and returns an empty vector for a type that is not bound, so a size of 1 rules
// out both a missing and a doubled binding.
std::vector<std::shared_ptr<Window>> WindowsOf(di::Container& game, const std::string& type) {
    std::vector<std::shared_ptr<Window>> found;
    for (const auto& window : game.ResolveAllLocal<Window>()) {
        if (window->WindowType() == type) found.push_back(window);
    }
    return found;
}

TEST(GameSceneUi, EveryCatalogueWindowOfTheGameSceneIsBoundOnceWithItsNameAndKind) {
    StartupRig rig;
    di::Container* game = rig.EnterGame();
    ASSERT_TRUE(game);
    // The check returns one text for each mismatch. Comparing with an empty list instead of
    // testing for emptiness makes a failure print those texts.
    EXPECT_EQ(WindowCatalogue::CheckSceneWindows(WindowScene::Game, game->ResolveAllLocal<Window>()),
              std::vector<std::string>{});
    // The catalogue's 59, and the loading failure's notice beside them.
    EXPECT_EQ(game->ResolveAllLocal<Window>().size(), 60u);
    // This window is the one outside the catalogue, so it is looked up by its type.
    EXPECT_EQ(WindowsOf(*game, "LoadingFailureWindow").size(), 1u);
    ASSERT_FALSE(game->Resolve<WindowController>()->Stack().empty());
    // The front of the stack is the window opened first, the back is the one on top.
    EXPECT_EQ(game->Resolve<WindowController>()->Stack().front()->Name(), "GameplayHud");
}

// Every window of the game scene is built: each is marked by BindWindow, so
// none is a placeholder bound to fill the catalogue.
TEST(GameSceneUi, EveryWindowOfTheGameSceneIsABuiltOne) {
    StartupRig rig;
    di::Container* game = rig.EnterGame();
    ASSERT_TRUE(game);
    // A set, because only the presence of a class matters here; how often a window is bound is the
    // previous test's concern.
    std::set<std::string> built;
    for (const auto& mark : game->ResolveAllLocal<BuiltWindow>()) built.insert(mark->Class);
    std::vector<std::string> unbuilt;
    for (const CatalogueWindow& window : WindowCatalogue::Windows()) {
        // The catalogue also lists windows of other scenes, which are passed over. The class name
        // is turned into a std::string because that is the key type of the set.
        if (window.Scene == WindowScene::Game && built.count(std::string(window.Class)) == 0) {
            unbuilt.emplace_back(window.Class);
        }
    }
    EXPECT_EQ(unbuilt, std::vector<std::string>{});
}

TEST(GameSceneUi, TheCanvasesAreOnTheStageByTheirIdsAndOrders) {
    StartupRig rig;
    di::Container* game = rig.EnterGame();
    ASSERT_TRUE(game);
    auto ui = game->ResolveId<ui::Node>(ECanvasId::Ui);
    auto coordinates = game->ResolveId<ui::Node>(ECanvasId::CoordinatesConversion);
    ASSERT_TRUE(ui && coordinates);
    EXPECT_NE(ui, coordinates);
    auto canvases = game->Resolve<SceneCanvases>();
    // The same canvas must be reached both ways, by its enum id in the container and by the id's
    // integer value in SceneCanvases. The notifications canvas is fetched by a key of the
    // installer instead.
    EXPECT_EQ(canvases->CanvasHandle(static_cast<int>(ECanvasId::Ui)), ui);
    auto notifications = canvases->CanvasHandle(UiAssetsInstaller::NotificationsCanvasKey);
    EXPECT_NE(notifications, ui);
    EXPECT_NE(notifications, coordinates);

    EXPECT_EQ(ui->GetComponent<ui::Canvas>()->SortingOrder, 0);
    // Notifications stand apart with order 2, while the other two canvases share order 0.
    EXPECT_EQ(notifications->GetComponent<ui::Canvas>()->SortingOrder, 2);
    EXPECT_EQ(coordinates->GetComponent<ui::Canvas>()->SortingOrder, 0);

    auto stage = game->Resolve<UiStage>();
    int onStage = 0;
    for (const auto& root : stage->Scene().Roots()) {
        // Other roots may be on the stage as well, so the scene's three are counted rather than
        // the list measured. A root adds at most 1, whichever canvas it is.
        onStage += (root == ui || root == notifications || root == coordinates) ? 1 : 0;
    }
    EXPECT_EQ(onStage, 3);
}

TEST(GameSceneUi, TheSceneLocalizesItsOwnViewsAndDeclaresTheUiAndTutorialSignals) {
    StartupRig rig;
    di::Container* game = rig.EnterGame();
    ASSERT_TRUE(game);
    di::Container& project = rig.Composition->ProjectContainer();
    // The two containers must hand out different objects; the same one would mean that the scene
    // merely inherits the project's injector.
    EXPECT_NE(game->Resolve<ILocalizationInjector>(), project.Resolve<ILocalizationInjector>());

    // The argument serves only to name the signal's type, its value is not read. The result is
    // true when the scene's bus declares that type and the project's bus does not, so a signal
    // moved up to the project fails as surely as a missing one.
    auto declaredHere = [&](auto signal) {
        using T = decltype(signal);
        return game->Bus().IsDeclared<T>() && !project.Bus().IsDeclared<T>();
    };
    EXPECT_TRUE(declaredHere(SignalWindowOpen{}));
    EXPECT_TRUE(declaredHere(SignalWindowActive{}));
    EXPECT_TRUE(declaredHere(SignalWindowFocus{}));
    EXPECT_TRUE(declaredHere(SignalWindowBack{}));
    EXPECT_TRUE(declaredHere(SignalWindowClose{}));
    EXPECT_TRUE(declaredHere(SignalNewFastBuyUnit{}));
    EXPECT_TRUE(declaredHere(SignalRewardClaim{}));
    EXPECT_TRUE(declaredHere(SignalNotificationImage{}));
    EXPECT_TRUE(declaredHere(SignalAutofillEmailAndPassword{}));
    // The same two conditions as in the lambda, written with the type itself, so no instance of
    // this signal has to be built.
    EXPECT_TRUE(game->Bus().IsDeclared<SignalSetMembershipDetailsData>());
    EXPECT_FALSE(project.Bus().IsDeclared<SignalSetMembershipDetailsData>());
    EXPECT_TRUE(declaredHere(SignalInAppStoreScroll{}));
    EXPECT_TRUE(declaredHere(SignalHelpFingerDrag{}));
    EXPECT_TRUE(declaredHere(SignalHelpTutorialSelect{}));
    EXPECT_TRUE(declaredHere(SignalTutorialDrag{}));
    EXPECT_TRUE(declaredHere(SignalTutorialSelect{}));
    EXPECT_TRUE(declaredHere(SignalTutorialStart{}));
    EXPECT_TRUE(declaredHere(SignalTutorialComplete{}));
}

TEST(GameSceneUi, TweensAndAnimationsOnTheStageRunOnTheGamesFrames) {
    StartupRig rig;
    di::Container* game = rig.EnterGame();
    ASSERT_TRUE(game);
    auto stage = game->Resolve<UiStage>();
    float value = 0.0f;
    // The callback writes into the local value, which lets the test watch the tween without any
    // node on the stage.
    stage->Tweens().Value(0.0f, 1.0f, 0.5f, [&](const float& v) { value = v; });
    auto controller = std::make_shared<ui::AnimatorController>();
    controller->Clips.push_back(ui::AnimationClip{"Pulse", 1.0f, false});
    controller->States.push_back(ui::AnimatorState{"Pulse", "Pulse", 1.0f});
    auto animator = std::make_shared<ui::Animator>(controller);
    stage->Animations().Add(animator);

    // Ten frames of 1/60 s are about 0.17 s, a third of the tween's 0.5 s, so both the tween and
    // the animation must be under way and not finished.
    for (int i = 0; i < 10; ++i) rig.Frame();
    EXPECT_GT(value, 0.0f);
    EXPECT_LT(value, 1.0f);
    EXPECT_GT(animator->NormalizedTime(), 0.0f);
    EXPECT_LT(animator->NormalizedTime(), 1.0f);
    // Fifty frames in all are about 0.83 s, well past 0.5 s, so the tween must rest exactly on its
    // end value.
    for (int i = 0; i < 40; ++i) rig.Frame();
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST(GameSceneUi, TheGameScenesCanvasesLeaveTheStageWithTheScene) {
    StartupRig rig;
    di::Container* game = rig.EnterGame();
    ASSERT_TRUE(game);
    // Held beyond the life of the scene it was resolved from, because its roots are read once the
    // menu is up.
    auto stage = game->Resolve<UiStage>();
    auto canvases = game->Resolve<SceneCanvases>();
    // Shared pointers keep the old nodes alive, so a new node cannot take over the address of a
    // freed one and be mistaken for it below.
    const std::vector<std::shared_ptr<ui::Node>> gameCanvases = {
        canvases->CanvasHandle(static_cast<int>(ECanvasId::Ui)),
        canvases->CanvasHandle(UiAssetsInstaller::NotificationsCanvasKey),
        canvases->CanvasHandle(static_cast<int>(ECanvasId::CoordinatesConversion))};
    // Gives up the test's own share before the scene is left, so the test does not keep the
    // scene's canvases object alive.
    canvases.reset();
    ASSERT_TRUE(rig.Loading().LoadMenu());
    // Loading takes frames, so the rig runs until the menu is reached before the stage is
    // examined.
    ASSERT_TRUE(rig.Until([&] { return rig.InMenu(); }));
    for (const auto& root : stage->Scene().Roots()) {
        for (const auto& canvas : gameCanvases) EXPECT_NE(root, canvas);
    }
}

}  // namespace
}  // namespace tindrel::testing
