/*
 * Exercises the window of a newly unlocked unit, the tutorial finger overlay and the tutorial
 * message inside the full game scene. The running step comes from an object that the test sets
 * before it fires a highlight, and the overlay matches that step with the tutorial content to
 * decide whether to draw its ring. A highlight is drawn one frame after its signal, so the tests
 * run a frame before they look; a reset takes effect at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/content/economy/ItemsDatabase.h"
#include "foundation/interfaces/ITutorialInfoManager.h"
#include "foundation/items/Unit.h"
#include "foundation/signals/SignalHelpFingerDrag.h"
#include "foundation/signals/SignalHelpTutorialSelect.h"
#include "foundation/signals/SignalNewUnitLevel.h"
#include "foundation/signals/SignalShareInSocialNetwork.h"
#include "foundation/signals/SignalTutorialDrag.h"
#include "foundation/signals/SignalTutorialSelect.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/content/tutorial/TutorialBase.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/ui/audio/RecordingAudioBackend.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Image.h"
#include "tests/startup/StartupRig.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/framework/scene/UnlockedView.h"
#include "ui/framework/tutorial/TutorialFingerView.h"
#include "ui/framework/tutorial/TutorialGitView.h"
#include "ui/framework/windows/UiMapperManager.h"
#include "ui/framework/windows/WindowController.h"

namespace tindrel::testing {
namespace {

// The running step as a test sets it.
class ScriptedTutorialInfo final : public ITutorialInfoManager {
public:
    // Hands out a copy of whatever the test has set last.
    std::optional<CurrentTutorialInfoVo> CurrentTutorial() const override { return Current; }
    // Empty from the start, so no step is running until a test names one.
    std::optional<CurrentTutorialInfoVo> Current;
};

// The two steps differ only in the circle: Close draws the ring and Look does not. The tests refer
// to them by these names, so a renamed step has to be renamed there too.
constexpr const char* Tutorials = R"({"Tutorials": [
  {"Name": "Unlocked", "Steps": [{"Name": "Close", "WithCircle": true}, {"Name": "Look", "WithCircle": false}]}]})";

// The game scene of a new player with a tutorial step the test chooses, and
// its windows opened by their signals and tapped through the stage's event system.
class SceneViews : public ::testing::Test {
protected:
    SceneViews()
        : rig(true, {Installer([info = info](di::Container& container) {
              // The scene and the test share this one object, so a step set by the test is seen by
              // the overlay without another binding. The cast is there because the binding is made
              // for the interface.
              container.Rebind<ITutorialInfoManager>().FromInstance(std::static_pointer_cast<ITutorialInfoManager>(info));
              container.Rebind<TutorialBase>().FromInstance(TutorialBase::ReadJson(Tutorials));
          })}) {}

    void SetUp() override {
        game = rig.EnterGame();
        ASSERT_TRUE(game);
        // The HUD's first focus holds the input back while the pop-up queue waits to open.
        auto stage = rig.Composition->ProjectContainer().Resolve<UiStage>();
        // The stage belongs to the project container, not to the game scene. Clicks are of use
        // only once its events are enabled, so each test starts after that.
        ASSERT_TRUE(rig.Until([&] { return stage->Events().IsEnabled(); }));
    }

    std::string TopWindow() { return game->Resolve<WindowController>()->Stack().back()->Name(); }

    // Takes the window type that the signal carries, which is not the name on the stack:
    // SignalUnlockedWindow brings up Unlocked.
    void Open(const std::string& windowType) {
        game->Bus().Fire(SignalWindowOpen(windowType));
        rig.Frame();
    }

    // The id follows from the level, 9002 for level 2, so units of different levels never share
    // one.
    std::shared_ptr<Unit> UnitOfLevel(int level) {
        return std::make_shared<Unit>(Uid(9000 + level), game->Resolve<ItemsDatabase>()->GetByLevel(level), false);
    }

    // Counts only the starts of this clip since the rig was built, so a test compares the number
    // before and after. The cast relies on the rig using the recording backend.
    size_t SoundStarts(const std::string& clip) {
        auto backend = std::dynamic_pointer_cast<ui::RecordingAudioBackend>(
            rig.Composition->ProjectContainer().Resolve<ui::IAudioBackend>());
        return static_cast<size_t>(std::count_if(backend->Events().begin(), backend->Events().end(), [&](const auto& e) {
            return e.What == ui::RecordingAudioBackend::Kind::Start && e.Clip == clip;
        }));
    }

    // Has to stay above the rig. Members are initialized in the order they are declared, and the
    // rig's installer copies this pointer, so below it the pointer would be read before it is set.
    std::shared_ptr<ScriptedTutorialInfo> info = std::make_shared<ScriptedTutorialInfo>();
    StartupRig rig;
    di::Container* game = nullptr;
};

TEST_F(SceneViews, TheUnlockedWindowPresentsTheNewUnitSharesItAndCloses) {
    auto view = game->Resolve<UnlockedView>();
    auto items = game->Resolve<ItemsDatabase>();
    const int highest = items->GetMaxLevel();
    // The unit shown is of level 2 and needs one before it and one after it, so at least three
    // levels must exist.
    ASSERT_GE(highest, 3);

    // As a merge to a new level opens it: the window first, then the unit.
    const size_t sounds = SoundStarts("sfx_catlevelup");
    // The window opens without a unit, and the sound is checked before one is sent: it belongs to
    // the opening.
    Open("SignalUnlockedWindow");
    ASSERT_EQ(TopWindow(), "Unlocked");
    EXPECT_EQ(SoundStarts("sfx_catlevelup"), sounds + 1);
    game->Bus().Fire(SignalNewUnitLevel(UnitOfLevel(2)));
    EXPECT_EQ(view->UnitName->Text(), items->GetByLevel(2)->Name);
    // The bar is the level divided by the highest level, so with a highest level of 10 it would
    // stand at 0.2.
    EXPECT_FLOAT_EQ(view->Earnings.Value(), 2.0f / static_cast<float>(highest));
    EXPECT_LT(view->Speed.Value(), 1.0f);
    EXPECT_TRUE(view->NextUnit.ActiveSelf());
    // The next unit is one level up and the previous one a level down, so level 2 stands between
    // unit_3 and unit_1.
    EXPECT_EQ(view->NextUnitSprite.Sprite, "unit_3");
    EXPECT_EQ(view->UnitSprite.Sprite, "unit_2");
    for (const ui::Image* previous : view->PrevUnitSprites) EXPECT_EQ(previous->Sprite, "unit_1");

    std::vector<SignalShareInSocialNetwork> shares;
    // The signals are copied in the order they arrive, so shares[0] belongs to the first button
    // and shares[1] to the second.
    auto subscription = game->Bus().Subscribe<SignalShareInSocialNetwork>(
        [&](const SignalShareInSocialNetwork& signal) { shares.push_back(signal); });
    ASSERT_TRUE(rig.Click("UnlockedShareWhatsApp"));
    ASSERT_TRUE(rig.Click("UnlockedShareTwitter"));
    ASSERT_EQ(shares.size(), 2u);
    EXPECT_EQ(shares[0].SocialNetworkType, SocialNetworkType::WhatsApp);
    EXPECT_EQ(shares[1].SocialNetworkType, SocialNetworkType::Twitter);
    EXPECT_EQ(shares[0].ContentType, ContentType::ReferralLink);

    ASSERT_TRUE(rig.Click("UnlockedClose"));
    EXPECT_EQ(TopWindow(), "GameplayHud");
    EXPECT_FALSE(view->IsShown());
}

TEST_F(SceneViews, TheHighestUnitHidesTheNextOneAndFillsBothBars) {
    auto view = game->Resolve<UnlockedView>();
    const int highest = game->Resolve<ItemsDatabase>()->GetMaxLevel();
    // Here the unit is sent before the window opens, the other way round than in the test above,
    // and must still be shown afterwards.
    game->Bus().Fire(SignalNewUnitLevel(UnitOfLevel(highest)));
    Open("SignalUnlockedWindow");
    EXPECT_FALSE(view->NextUnit.ActiveSelf());
    // At the highest level the division gives 1, a full bar; the speed has to be full as well.
    EXPECT_FLOAT_EQ(view->Speed.Value(), 1.0f);
    EXPECT_FLOAT_EQ(view->Earnings.Value(), 1.0f);
    // A later unit below the highest shows its next one again.
    game->Bus().Fire(SignalNewUnitLevel(UnitOfLevel(1)));
    // The hiding must not stick: the same view, still open, gets a unit that has a successor
    // again.
    EXPECT_TRUE(view->NextUnit.ActiveSelf());
}

TEST_F(SceneViews, TheOverlayPointsAtTheElementAStepSelectsAndRingsItOnlyWhenTheStepAsks) {
    auto overlay = game->Resolve<TutorialFingerView>();
    Open("SignalUnlockedWindow");
    ASSERT_TRUE(overlay->IsShown()) << "the unlocked window carries the overlay";
    // Borrowed from the scene and used for its position only; the window it belongs to stays open
    // until the end of the test.
    const ui::Node* close = rig.Element("UnlockedClose");
    ASSERT_TRUE(close);

    // The element's own highlight, through the element mapper, as a step starts it.
    info->Current = CurrentTutorialInfoVo("Unlocked", "Close");
    // Goes through the mapper by element name, while the later highlights in this test are sent as
    // signals.
    game->Resolve<UiMapperManager>()->Highlight("UnlockedClose");
    EXPECT_FALSE(overlay->FingerImage().Enabled()) << "the overlay waits a frame for the window's layout";
    rig.Frame();
    EXPECT_TRUE(overlay->FingerImage().Enabled());
    EXPECT_TRUE(overlay->FingerAnimator().GetBool("Click"));
    // World positions are compared, so the parents of finger and button do not matter, and a
    // difference of up to one unit is accepted.
    EXPECT_NEAR(overlay->FingerContainer().WorldPosition().x, close->WorldPosition().x, 1.0f);
    EXPECT_NEAR(overlay->FingerContainer().WorldPosition().y, close->WorldPosition().y, 1.0f);
    EXPECT_TRUE(overlay->Ring.Ring().Enabled()) << "this step draws the ring";
    EXPECT_NEAR(overlay->Ring.RingContainer().WorldPosition().x, close->WorldPosition().x, 1.0f);

    // The tapped-through window still takes the player's tap: nothing of the overlay catches it.
    game->Resolve<UiMapperManager>()->Reset("UnlockedClose");
    // No frame is run after the reset, so finger and ring both have to go at once.
    EXPECT_FALSE(overlay->FingerImage().Enabled());
    EXPECT_FALSE(overlay->Ring.Ring().Enabled());

    // An idle hint never rings, even on a step with a circle.
    game->Bus().Fire(SignalHelpTutorialSelect("UnlockedClose", ElementState::Highlight, false));
    rig.Frame();
    EXPECT_TRUE(overlay->FingerImage().Enabled());
    EXPECT_FALSE(overlay->Ring.Ring().Enabled());
    // Ends the hint before the next step starts, so the finger seen there comes from the new
    // highlight.
    game->Bus().Fire(SignalHelpTutorialSelect("UnlockedClose", ElementState::Reset, false));

    // A step without a circle points without the ring.
    info->Current = CurrentTutorialInfoVo("Unlocked", "Look");
    // The last argument marks the element as flippable, which is what mirrors the finger below.
    game->Bus().Fire(SignalTutorialSelect("UnlockedClose", ElementState::Highlight, true));
    rig.Frame();
    EXPECT_TRUE(overlay->FingerImage().Enabled());
    EXPECT_TRUE(overlay->Flippable.horizontal()) << "a flippable element mirrors the finger";
    EXPECT_FALSE(overlay->Ring.Ring().Enabled());
    game->Bus().Fire(SignalTutorialSelect("UnlockedClose", ElementState::Reset, true));

    ASSERT_TRUE(rig.Click("UnlockedClose"));
    EXPECT_EQ(TopWindow(), "GameplayHud");
}

TEST_F(SceneViews, ADragStepDemonstratesTheDragAndRingsItAndAHintDragLeavesTheRingAlone) {
    auto overlay = game->Resolve<TutorialFingerView>();
    Open("SignalUnlockedWindow");
    info->Current = CurrentTutorialInfoVo("Unlocked", "Close");
    // The same element is start and end of the drag; that is enough to start the demonstration,
    // since only its parts are checked and not its path.
    game->Bus().Fire(SignalTutorialDrag(ElementState::Highlight, "UnlockedClose", "UnlockedClose"));
    rig.Frame();
    EXPECT_TRUE(overlay->FingerImage().Enabled());
    EXPECT_TRUE(overlay->Silhouette().Enabled());
    // Asserted before it is used, as there is no tween when no drag is shown.
    ASSERT_TRUE(overlay->DragTween());
    EXPECT_TRUE(overlay->DragTween()->IsActive());
    EXPECT_FALSE(overlay->Flippable.horizontal()) << "a drag is never mirrored";
    EXPECT_TRUE(overlay->Ring.Ring().Enabled());

    // A reset needs no element names, and it ends the tween and hides silhouette and ring without
    // waiting for a frame.
    game->Bus().Fire(SignalTutorialDrag(ElementState::Reset));
    EXPECT_FALSE(overlay->DragTween());
    EXPECT_FALSE(overlay->Silhouette().Enabled());
    EXPECT_FALSE(overlay->Ring.Ring().Enabled());

    // The running step is still Close, which asks for a circle, so the ring stays away because
    // this is a hint and not because of the step.
    game->Bus().Fire(SignalHelpFingerDrag(ElementState::Highlight, "UnlockedClose", "UnlockedClose"));
    rig.Frame();
    EXPECT_TRUE(overlay->DragTween());
    EXPECT_FALSE(overlay->Ring.Ring().Enabled()) << "the idle hints never ring";
    game->Bus().Fire(SignalHelpFingerDrag(ElementState::Reset, "", ""));
    EXPECT_FALSE(overlay->DragTween());
}

TEST_F(SceneViews, AStepNamingNoElementOrNoKnownStepIsLoggedAndDrawsNothing) {
    auto overlay = game->Resolve<TutorialFingerView>();
    Open("SignalUnlockedWindow");
    // Opened after the window is up, so only what the highlights log is searched.
    core::LogCapture log;
    info->Current = CurrentTutorialInfoVo("Unlocked", "Close");
    EXPECT_NO_THROW(game->Bus().Fire(SignalTutorialSelect("NoSuchElement", ElementState::Highlight, false)));
    rig.Frame();
    // A frame has passed, so the missing finger is not just the usual delay of a highlight.
    EXPECT_FALSE(overlay->FingerImage().Enabled());
    EXPECT_TRUE(log.Contains("NoSuchElement"));

    // A step the tutorial content lacks: the ring is skipped, the finger still points.
    info->Current = CurrentTutorialInfoVo("Unlocked", "NoSuchStep");
    EXPECT_NO_THROW(game->Bus().Fire(SignalTutorialSelect("UnlockedClose", ElementState::Highlight, false)));
    rig.Frame();
    // The step is needed for the ring alone; the finger requires only the element, and that one
    // exists.
    EXPECT_TRUE(overlay->FingerImage().Enabled());
    EXPECT_FALSE(overlay->Ring.Ring().Enabled());
    // The line names the tutorial and not the step, so it reads Unlocked although that tutorial is
    // in the content.
    EXPECT_TRUE(log.Contains("Can't find tutorial with name: Unlocked"));
}

TEST_F(SceneViews, TheTutorialMessageShowsTheRunningStepsTextAndCloses) {
    auto view = game->Resolve<TutorialGitView>();
    // A step whose key the demo table holds.
    info->Current = CurrentTutorialInfoVo("Ui.ErrorMessage", "Ok");
    Open("TutorialGitWindow");
    ASSERT_EQ(TopWindow(), "TutorialGit");
    // The step is set before the window opens and is not among the tutorials defined above, so the
    // text has to come from the localized table and not from the tutorial content.
    EXPECT_EQ(view->Message->Text(), "OK");
    ASSERT_TRUE(rig.Click("TutorialGitClose"));
    EXPECT_EQ(TopWindow(), "GameplayHud");
}

}  // namespace
}  // namespace tindrel::testing
