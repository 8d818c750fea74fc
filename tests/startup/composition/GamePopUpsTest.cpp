/*
 * Drives the pop-up windows of an entered game scene from signal to screen and back. A test fires
 * a signal on the scene's bus, runs a frame where a window has to open, then reads the view's
 * texts and sprites and the name on top of the window stack. Filling and opening are separate
 * steps for the error, reward, content and multiplier pop-ups, where the view takes its data first
 * and SignalWindowOpen then raises the window; the purchase alert does both at once. Views are
 * resolved once and read again after later signals, so a text left from an earlier showing would
 * be noticed. Taps go through the rig by element name, and each is asserted to have landed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "economy/locations/ICurrentLocationHolder.h"
#include "foundation/settings/ErrorMessageUrlVo.h"
#include "foundation/content/economy/IIncomeSettings.h"
#include "foundation/content/economy/LevelsDatabase.h"
#include "foundation/numbers/BigIntegerText.h"
#include "foundation/numbers/SIUtils.h"
#include "foundation/settings/GameContentVo.h"
#include "foundation/signals/SignalConfirmPurchaseAlert.h"
#include "foundation/signals/SignalContentUnlocked.h"
#include "foundation/signals/SignalError.h"
#include "foundation/signals/SignalLevelUp.h"
#include "foundation/signals/SignalRewardClaim.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/engine/HeadlessUrlOpener.h"
#include "platform/engine/IUrlOpener.h"
#include "platform/ui/audio/AudioDevice.h"
#include "platform/ui/audio/RecordingAudioBackend.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Image.h"
#include "tests/startup/StartupRig.h"
#include "ui/framework/windows/WindowController.h"
#include "ui/gameplay/popups/LevelUpViews.h"
#include "ui/gameplay/popups/PopUpViews.h"

namespace tindrel::testing {
namespace {

// The game scene of a new player, whose pop-ups are opened by their signals
// and tapped through the stage's event system.
class GamePopUps : public ::testing::Test {
protected:
    // A fatal failure here makes the framework skip the test body, so the tests can dereference
    // game without checking it again.
    void SetUp() override {
        game = rig.EnterGame();
        ASSERT_TRUE(game);
    }

    // Needs a window on the stack, since back() of an empty one is undefined. It returns the
    // window's name, which may differ from the type passed to Open: "ErrorMessageWindow" opens a
    // window named "ErrorMessage", while "CongratulationWindow" is both type and name.
    std::string TopWindow() { return game->Resolve<WindowController>()->Stack().back()->Name(); }

    // Runs one frame after the signal, so that callers can read the stack or tap the window
    // straight away. That frame also counts towards any delay the window measures from its
    // showing.
    void Open(const std::string& windowType) {
        game->Bus().Fire(SignalWindowOpen(windowType));
        rig.Frame();
    }

    // Counts the starts of this clip in the whole recording, not those since the last call, so
    // callers keep an earlier count and compare against it.
    size_t SoundStarts(const std::string& clip) {
        auto backend = std::dynamic_pointer_cast<ui::RecordingAudioBackend>(
            rig.Composition->ProjectContainer().Resolve<ui::IAudioBackend>());
        return static_cast<size_t>(std::count_if(backend->Events().begin(), backend->Events().end(), [&](const auto& e) {
            return e.What == ui::RecordingAudioBackend::Kind::Start && e.Clip == clip;
        }));
    }

    StartupRig rig;
    di::Container* game = nullptr;
};

TEST_F(GamePopUps, TheErrorMessageShowsTheLastErrorWithItsLinkAndOkReturnsToTheHud) {
    ASSERT_EQ(TopWindow(), "GameplayHud");
    auto view = game->Resolve<ErrorMessageView>();
    // The error comes before the open signal, which carries nothing but the window type; the
    // message and link must therefore be remembered from here.
    game->Bus().Fire(SignalError(ErrorType::Error, "The wheel is resting.",
                                 ErrorMessageUrlVo("https://help.example/wheel", "More about the wheel", "Read")));
    Open("ErrorMessageWindow");
    EXPECT_EQ(TopWindow(), "ErrorMessage");
    EXPECT_EQ(view->Message->Text(), "The wheel is resting.");
    EXPECT_EQ(view->UrlSignature->Text(), "More about the wheel");
    EXPECT_TRUE(view->UrlSignatureNode.ActiveSelf());

    // Following the link must leave the pop-up open, because the OK button is tapped next on the
    // same window.
    ASSERT_TRUE(rig.Click("ErrorMessageUrl"));
    auto opener = std::dynamic_pointer_cast<engine::HeadlessUrlOpener>(game->Resolve<engine::IUrlOpener>());
    ASSERT_TRUE(opener);
    ASSERT_EQ(opener->Opened().size(), 1u);
    EXPECT_EQ(opener->Opened().front(), "https://help.example/wheel");

    ASSERT_TRUE(rig.Click("ErrorMessageOk"));
    EXPECT_EQ(TopWindow(), "GameplayHud");
    EXPECT_FALSE(view->IsShown());

    // A notice without a link hides the link and its signature.
    game->Bus().Fire(SignalError(ErrorType::Error, "Try again later."));
    Open("ErrorMessageWindow");
    EXPECT_EQ(view->Message->Text(), "Try again later.");
    EXPECT_FALSE(view->UrlSignatureNode.ActiveSelf());
    // An element that is hidden is not found by the rig, so null here means the player cannot tap
    // the link, while the OK button must still be found.
    EXPECT_EQ(rig.Element("ErrorMessageUrl"), nullptr);
    EXPECT_TRUE(rig.Element("ErrorMessageOk"));
}

TEST_F(GamePopUps, TheCongratulationShowsTheRewardPlaysItsSoundOnceAndClaimReturnsToTheHud) {
    auto view = game->Resolve<CongratulationView>();
    // "QuestHard" has to be a key the icon table holds. With an unknown key the sprite would stay
    // as it was and the comparison with "icons/star" below would fail.
    game->Bus().Fire(SignalRewardClaim("QuestHard", "You won 5 gems"));
    // Counted after the reward signal and before the opening, so the one extra start asserted
    // below belongs to the showing of the window and not to the signal.
    const size_t before = SoundStarts("sfx_reward");
    Open("CongratulationWindow");
    EXPECT_EQ(TopWindow(), "CongratulationWindow");
    EXPECT_EQ(view->RewardText->Text(), "You won 5 gems");
    EXPECT_FALSE(view->RewardImage.Sprite.empty());
    EXPECT_NE(view->RewardImage.Sprite, "icons/star") << "the reward's icon replaces the screen's";
    EXPECT_EQ(SoundStarts("sfx_reward"), before + 1);

    ASSERT_TRUE(rig.Click("CongratulationClaim"));
    EXPECT_EQ(TopWindow(), "GameplayHud");
}

TEST_F(GamePopUps, ARewardWithAnIconTheTableLacksLogsAndStillShowsItsText) {
    // Has to exist before the signal is fired, because the line it looks for is written while the
    // signal is handled.
    core::LogCapture log;
    auto view = game->Resolve<CongratulationView>();
    const std::string sprite = view->RewardImage.Sprite;
    // The window is not opened in this test. The text is already in the view when Fire returns, so
    // a failed icon lookup must neither throw out of the handler nor stop it before the text is
    // set.
    EXPECT_NO_THROW(game->Bus().Fire(SignalRewardClaim("NoSuchIcon", "A gift")));
    EXPECT_EQ(view->RewardText->Text(), "A gift");
    EXPECT_EQ(view->RewardImage.Sprite, sprite);
    bool logged = false;
    for (const auto& line : log.Lines()) logged = logged || line.find("NoSuchIcon") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(GamePopUps, ContentUnlockedClosesOnlyAfterItsDelayAndIgnoresContentsNotShown) {
    auto view = game->Resolve<ContentUnlockedView>();
    const std::string before = view->UnlockedText->Text();
    GameContentVo hidden;
    hidden.UnlockedShow = false;
    // A text key is given as well, so that an unchanged text is due to UnlockedShow and not to an
    // empty key.
    hidden.Localization = "Ui.ErrorMessage.Title";
    game->Bus().Fire(SignalContentUnlocked(hidden));
    EXPECT_EQ(view->UnlockedText->Text(), before) << "a content not shown leaves the view unchanged";

    GameContentVo shown;
    shown.UnlockedShow = true;
    shown.Icon = "QuestHard";
    shown.Localization = "Ui.ErrorMessage.Ok";
    game->Bus().Fire(SignalContentUnlocked(shown));
    EXPECT_EQ(view->UnlockedText->Text(), "OK") << "the content's text is localized";
    EXPECT_NE(view->Icon.Sprite, "icons/star");

    Open("ContentUnlockedWindow");
    ASSERT_EQ(TopWindow(), "ContentUnlocked");
    ASSERT_TRUE(rig.Click("ContentUnlockedClose"));
    EXPECT_EQ(TopWindow(), "ContentUnlocked") << "a tap before the close delay is ignored";

    // The demo content's delay is 2 s; the rig's frames are 1/60 s.
    for (int i = 0; i < 100; ++i) rig.Frame();
    // Open's frame and these hundred make 101 frames, about 1.68 s, which is still short of 2 s.
    ASSERT_TRUE(rig.Click("ContentUnlockedClose"));
    EXPECT_EQ(TopWindow(), "ContentUnlocked") << "1.7 s after it was shown";
    // Twenty more make at least 121 frames, about 2.02 s, just past the delay, so the same tap now
    // closes the window.
    for (int i = 0; i < 20; ++i) rig.Frame();
    ASSERT_TRUE(rig.Click("ContentUnlockedClose"));
    EXPECT_EQ(TopWindow(), "GameplayHud");

    // Each showing restarts the delay.
    Open("ContentUnlockedWindow");
    // The same view has already outlasted its delay once. A timer kept from that showing would let
    // this tap close the window.
    ASSERT_TRUE(rig.Click("ContentUnlockedClose"));
    EXPECT_EQ(TopWindow(), "ContentUnlocked");
}

TEST_F(GamePopUps, ConfirmPurchaseRunsThePurchaseOnceOnOkAndNeverOnCancel) {
    auto view = game->Resolve<ConfirmPurchaseView>();
    // Counts the purchases of both the cancelled alert and the replaced one, so zero at the end of
    // the test covers the two cases together.
    int first = 0;
    int second = 0;
    game->Bus().Fire(SignalConfirmPurchaseAlert(25, [&] { ++first; }));
    rig.Frame();
    ASSERT_EQ(TopWindow(), "ConfirmPurchase") << "the alert opens its window";
    EXPECT_EQ(view->Description->Text(), "Buy for 25 Valtor?");
    ASSERT_TRUE(rig.Click("ConfirmPurchaseCancel"));
    EXPECT_EQ(TopWindow(), "GameplayHud");
    EXPECT_EQ(first, 0);

    // A second alert before an answer replaces the first purchase.
    game->Bus().Fire(SignalConfirmPurchaseAlert(1, [&] { ++first; }));
    // Fired before a frame has run, so both alerts meet the same unanswered window. The amount is
    // above 2,147,483,647, the largest 32-bit signed value, so a price narrowed on its way to the
    // text would show.
    game->Bus().Fire(SignalConfirmPurchaseAlert(9'000'000'000, [&] { ++second; }));
    rig.Frame();
    EXPECT_EQ(view->Description->Text(), "Buy for 9000000000 Valtor?");
    ASSERT_TRUE(rig.Click("ConfirmPurchaseOk"));
    EXPECT_EQ(TopWindow(), "GameplayHud");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    // An OK with nothing pending runs nothing again.
    Open("ConfirmPurchaseWindow");
    // The window was opened by its type alone, without an alert. The purchase run above must have
    // been dropped after its OK, or second would reach 2 here.
    ASSERT_TRUE(rig.Click("ConfirmPurchaseOk"));
    EXPECT_EQ(second, 1);
    EXPECT_EQ(TopWindow(), "GameplayHud");
}

TEST_F(GamePopUps, TheMultiplierTakesATapOnlyAfterItsEntryAndGoesBackAfterItsExit) {
    auto view = game->Resolve<MultiplierUpdateView>();
    auto holder = game->Resolve<ICurrentLocationHolder>();
    // Two changes in a row make the old value known: the first sets it to 2, whatever the player
    // began with, and the second makes 2 the old and 15,000 the new value.
    holder->SetMultiplier(2);
    holder->SetMultiplier(15'000);
    EXPECT_EQ(view->OldValueText->Text(), "x2");
    EXPECT_EQ(view->NewValueText->Text(), "x" + SIUtils::GetValueWithSuffix(int64_t{15'000}));

    Open("MultiplierUpdateWindow");
    ASSERT_EQ(TopWindow(), "MultiplierUpdate");
    // This tap lands during the entry. The 60 frames after it are twice the 30 that the exit is
    // given below, so a tap that had been accepted would already have brought the HUD back.
    ASSERT_TRUE(rig.Click("MultiplierUpdateForeground"));
    for (int i = 0; i < 60; ++i) rig.Frame();
    EXPECT_EQ(TopWindow(), "MultiplierUpdate") << "a tap during the entry is ignored";

    // By now the entry has run out. This tap starts the exit animation and locks the button, but
    // the window stays on the stack until that animation ends.
    ASSERT_TRUE(rig.Click("MultiplierUpdateForeground"));
    EXPECT_TRUE(view->Animator.IsInState("MultiplierUpdateFinish"));
    EXPECT_FALSE(view->ForegroundButton.Interactable) << "a second tap during the exit does nothing";
    EXPECT_EQ(TopWindow(), "MultiplierUpdate");
    for (int i = 0; i < 30; ++i) rig.Frame();
    EXPECT_EQ(TopWindow(), "GameplayHud");
}

TEST_F(GamePopUps, LevelUpListsTheLevelsRewardsPlaysItsSoundAndCloseReturnsToTheHud) {
    auto view = game->Resolve<LevelUpView>();
    const LevelModel level2 = game->Resolve<LevelsDatabase>()->GetLevelModel(2);
    // The reward is a number kept as text and is parsed for the expected row below, so an empty
    // one would leave nothing to compare.
    ASSERT_FALSE(level2.Reward.empty());
    const int32_t places = game->Resolve<IIncomeSettings>()->GetPlaceByLevel(2);
    const size_t before = SoundStarts("sfx_levelup");

    Open("LevelUpWindow");
    // In this test the window is opened first and filled afterwards. The second argument is the
    // level the player comes from, shown as "1" beside the new "2".
    game->Bus().Fire(SignalLevelUp(level2, 1, nullptr));
    rig.Frame();
    ASSERT_EQ(TopWindow(), "LevelUp");
    EXPECT_EQ(view->OldLevel->Text(), "1");
    EXPECT_EQ(view->NewLevel->Text(), "2");
    EXPECT_GT(SoundStarts("sfx_levelup"), before);

    std::vector<std::string> rows;
    for (const auto& row : view->Rewards.GetItems()) rows.push_back(row->Count->Text() + " " + row->Name->Text());
    // Rows are compared as count, space, name, and their order matters: hangars, then track
    // places, then coins. The places row is left out when the level gives none, so two or three
    // rows are expected.
    std::vector<std::string> expected = {"1 New hangars"};
    if (places != 0) expected.push_back(std::to_string(places) + " New track places");
    expected.push_back(SIUtils::GetValueWithSuffix(ParseBigInteger(level2.Reward)) + " Coins");
    EXPECT_EQ(rows, expected);
    ASSERT_FALSE(view->Rewards.GetItems().empty());
    EXPECT_EQ(view->Rewards.GetItems().front()->Sprite.Sprite, "board/hangar");

    // A second level-up replaces the rows.
    game->Bus().Fire(SignalLevelUp(level2, 1, nullptr));
    // Read without a frame in between, so the rows are rebuilt while the signal is handled. Had
    // they been appended, three rows would have become six.
    EXPECT_EQ(view->Rewards.Count(), static_cast<int>(expected.size()));

    ASSERT_TRUE(rig.Click("LevelUpClose"));
    EXPECT_EQ(TopWindow(), "GameplayHud");
}

TEST_F(GamePopUps, ALevelTheTablesLackLogsItsMissingRowsAndNeverThrowsIntoTheLevelsManager) {
    core::LogCapture log;
    auto view = game->Resolve<LevelUpView>();
    LevelModel unknown;
    // The level number is the one field set, so the reward keeps its default and the handler has
    // no coin row to build. It must log that and still write the new level into the view.
    unknown.Level = 999;
    EXPECT_NO_THROW(game->Bus().Fire(SignalLevelUp(unknown, 998, nullptr)));
    EXPECT_EQ(view->NewLevel->Text(), "999");
    bool logged = false;
    for (const auto& line : log.Lines()) logged = logged || line.find("coin reward") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace tindrel::testing
