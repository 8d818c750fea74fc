/*
 * Checks the wait, unlink, rate-us, surveys, survey reward and reconnect windows in the loaded
 * game scene. The fixture enters the game through StartupRig, opens windows by firing signals on
 * the game's bus, presses buttons with taps and reads the outcome from the window stack, the
 * views, the recorded API calls and the fakes. Each test gets a fresh rig, and a stack holding
 * only GameplayHud is the resting state to which the loops return between cases. The answers to an
 * unlink request are fired by the tests themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/ISurveyService.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalAccountIsAlreadyTiedData.h"
#include "foundation/signals/SignalAchievementReward.h"
#include "foundation/signals/SignalAdInterstitial.h"
#include "foundation/signals/SignalAdVideo.h"
#include "foundation/signals/SignalAdventureMapLevelUp.h"
#include "foundation/signals/SignalCardLevelUp.h"
#include "foundation/signals/SignalContentUnlocked.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "foundation/signals/SignalKeepAlive.h"
#include "foundation/signals/SignalLootboxBought.h"
#include "foundation/signals/SignalLootboxOpened.h"
#include "foundation/signals/SignalNoAvailableLootboxesInStock.h"
#include "foundation/signals/SignalNotEnoughLootboxes.h"
#include "foundation/signals/SignalOpenWaiting.h"
#include "foundation/signals/SignalQuestReward.h"
#include "foundation/signals/SignalSetNickNameChangePrice.h"
#include "foundation/signals/SignalSiteBalance.h"
#include "foundation/signals/SignalUnlinkDeviceResponse.h"
#include "foundation/signals/SignalValtorApiError.h"
#include "foundation/signals/SignalWaitingWindowClosed.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/signals/SignalWithdrawalConfirmationResult.h"
#include "foundation/signals/SignalsScienceBought.h"
#include "foundation/storage/ISettingsService.h"
#include "platform/core/Format.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/HeadlessUrlOpener.h"
#include "platform/engine/IUrlOpener.h"
#include "platform/rx/Disposable.h"
#include "platform/sdk/surveys/SurveySdkStandIn.h"
#include "tests/startup/StartupRig.h"
#include "tests/support/economy/EconomyFakes.h"
#include "ui/framework/hud/GameplayHudView.h"
#include "ui/framework/shop/AccountViews.h"
#include "ui/framework/services/IRateUsService.h"
#include "ui/framework/windows/Window.h"
#include "ui/framework/windows/WindowController.h"
#include "webapi/ValtorApiErrorCode.h"

namespace tindrel::testing {
namespace {

class RecordingRateUs final : public IRateUsService {
public:
    void ShowRateUs() override {}
    void RejectRateUs() override { ++Rejected; }
    int Rejected = 0;
};

struct Fakes {
    std::shared_ptr<RecordingRateUs> RateUs = std::make_shared<RecordingRateUs>();
    std::shared_ptr<RecordingAnalytics> Analytics = std::make_shared<RecordingAnalytics>();
};

// The game scene of a player whose tutorial is done; every tap goes through
// the stage's event system.
class AccountScreens : public ::testing::Test {
protected:
    // The installer runs later, when SetUp loads the game scene, so it captures the shared pointer
    // itself. Rebind replaces the bindings already made for these contracts.
    AccountScreens()
        : rig(RigTutorial::Done, {Installer([fakes = fakes](di::Container& scene) {
                  scene.Rebind<IRateUsService>().FromInstance(std::static_pointer_cast<IRateUsService>(fakes->RateUs));
                  scene.Rebind<IAnalyticsWrapper>().FromInstance(
                      std::static_pointer_cast<IAnalyticsWrapper>(fakes->Analytics));
              })}) {}

    // The signals are subscribed to once the game is playable, so notifications from the loading
    // are not recorded. If the game cannot be entered, the fatal assertion makes the test
    // framework skip the test body.
    void SetUp() override {
        game = rig.EnterGame();
        ASSERT_TRUE(game);
        localization = game->Resolve<ILocalizationProvider>();
        subscriptions += game->Bus().Subscribe<SignalWaitingWindowClosed>([this] { ++waitingClosed; });
        subscriptions += game->Bus().Subscribe<SignalGameplayNotification>(
            [this](const SignalGameplayNotification& s) { notifications.push_back(s.Message); });
    }

    // The callbacks capture this fixture and must go while the scene's bus still exists; the rig
    // unloads the scenes only in its destructor.
    void TearDown() override { subscriptions.Clear(); }

    // Names from bottom to top, the HUD first. TopWindow takes the last one and so needs a stack
    // that is not empty.
    std::vector<std::string> Stack() {
        std::vector<std::string> names;
        for (const auto& window : game->Resolve<WindowController>()->Stack()) names.push_back(window->Name());
        return names;
    }
    std::string TopWindow() { return Stack().back(); }
    bool OnStack(const std::string& name) {
        const auto names = Stack();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    // Takes the window's type, which is not the name it has on the stack: SurveyRewardWindow opens
    // SurveyReward. The frame lets the opening take effect before the caller looks.
    void Open(const std::string& type) {
        game->Bus().Fire(SignalWindowOpen(type));
        rig.Frame();
    }
    void OpenWaiting() {
        game->Bus().Fire(SignalOpenWaiting());
        rig.Frame();
        ASSERT_EQ(TopWindow(), "Waiting");
    }

    // Must stay declared before the rig: members are initialised in declaration order, and the
    // rig's installer copies this pointer.
    std::shared_ptr<Fakes> fakes = std::make_shared<Fakes>();
    StartupRig rig;
    di::Container* game = nullptr;
    std::shared_ptr<ILocalizationProvider> localization;
    rx::CompositeDisposable subscriptions;
    int waitingClosed = 0;
    std::vector<std::string> notifications;
};

struct CloseCase {
    const char* Name;
    std::function<void(di::SignalBus&)> Fire;
    bool Closes;
};

// The signal is sent with default contents, so its arrival alone has to close the wait.
template <class T>
CloseCase Closing(const char* name) {
    return {name, [](di::SignalBus& bus) { bus.Fire(T()); }, true};
}

CloseCase Video(const char* name, EAdVideoState state, bool closes) {
    return {name, [state](di::SignalBus& bus) { bus.Fire(SignalAdVideo(std::nullopt, state)); }, closes};
}

CloseCase Interstitial(const char* name, EAdInterstitialState state, bool closes) {
    return {name, [state](di::SignalBus& bus) { bus.Fire(SignalAdInterstitial(std::nullopt, state)); }, closes};
}

// All cases share one game, so each opens a fresh wait, fires its signal twice and then unwinds
// the stack for the next. For adverts, Fail and Loaded are expected to close the wait; Open,
// Complete and Close leave it standing with a closed count of 0.
TEST_F(AccountScreens, TheWaitClosesOnEachOfItsAnswersOnceAndOnAnAdvertOnlyWhenItIsReadyOrFailed) {
    const std::vector<CloseCase> cases = {
        Closing<SignalWithdrawalConfirmationResult>("withdrawal confirmation"),
        Closing<SignalAdventureMapLevelUp>("map level-up"),
        Closing<SignalCardLevelUp>("card level-up"),
        Closing<SignalNoAvailableLootboxesInStock>("no lootboxes in stock"),
        Closing<SignalLootboxBought>("lootbox bought"),
        Closing<SignalNotEnoughLootboxes>("not enough lootboxes"),
        Closing<SignalSiteBalance>("site balance"),
        Closing<SignalLootboxOpened>("lootbox opened"),
        Closing<SignalQuestReward>("quest reward"),
        Closing<SignalAchievementReward>("achievement reward"),
        Closing<SignalValtorApiError>("backend error"),
        Closing<SignalsScienceBought>("science bought"),
        Closing<SignalSetNickNameChangePrice>("nickname price"),
        Video("video failed", EAdVideoState::Fail, true),
        Video("video loaded", EAdVideoState::Loaded, true),
        Video("video open", EAdVideoState::Open, false),
        Video("video complete", EAdVideoState::Complete, false),
        Video("video closed", EAdVideoState::Close, false),
        Interstitial("interstitial failed", EAdInterstitialState::Fail, true),
        Interstitial("interstitial loaded", EAdInterstitialState::Loaded, true),
        Interstitial("interstitial open", EAdInterstitialState::Open, false),
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.Name);
        OpenWaiting();
        waitingClosed = 0;
        c.Fire(game->Bus());
        rig.Frame();
        EXPECT_EQ(OnStack("Waiting"), !c.Closes);
        EXPECT_EQ(waitingClosed, c.Closes ? 1 : 0);
        // A second answer finds no wait of its own.
        c.Fire(game->Bus());
        rig.Frame();
        EXPECT_EQ(waitingClosed, c.Closes ? 1 : 0);
        // Back to the HUD alone, whatever the answer opened.
        while (Stack().size() > 1) {
            // For the states that close nothing, this also takes away the wait itself.
            game->Bus().Fire(SignalWindowBack());
            rig.Frame();
        }
        ASSERT_EQ(TopWindow(), "GameplayHud");
    }
}

// An answer is not kept for a covered wait: the first SignalSiteBalance is spent while
// SurveyReward is on top, so after that window closes the wait is still there and needs a second
// signal. Only then does the closed count go from 0 to 1.
TEST_F(AccountScreens, ACoveredWaitStaysUntilAnAnswerFindsItOnTop) {
    OpenWaiting();
    Open("SurveyRewardWindow");
    ASSERT_EQ(TopWindow(), "SurveyReward");

    game->Bus().Fire(SignalSiteBalance());
    rig.Frame();
    EXPECT_EQ(TopWindow(), "SurveyReward") << "the answer closes neither the wait nor the window above it";
    EXPECT_TRUE(OnStack("Waiting"));
    EXPECT_EQ(waitingClosed, 0);

    ASSERT_TRUE(rig.Click("SurveyRewardClose"));
    ASSERT_EQ(TopWindow(), "Waiting");
    game->Bus().Fire(SignalSiteBalance());
    rig.Frame();
    EXPECT_EQ(TopWindow(), "GameplayHud");
    EXPECT_EQ(waitingClosed, 1);
}

// The unlink window as the login's conflict opens it.
class UnlinkDevice : public AccountScreens {
protected:
    // The conflict signal comes first because the window gets its credentials, price and balance
    // from it; opened again after a close without a new one, the window has nothing to send.
    void OpenWithConflict(int64_t price, int64_t balance) {
        game->Bus().Fire(SignalAccountIsAlreadyTiedData(Authorization("cat@example.com", "whiskers"), price, balance));
        Open("UnlinkDeviceWindow");
        ASSERT_EQ(TopWindow(), "UnlinkDevice");
    }
    std::shared_ptr<UnlinkDeviceView> View() { return game->Resolve<UnlinkDeviceView>(); }
    void Answer(int32_t code) {
        game->Bus().Fire(SignalUnlinkDeviceResponse(ValtorApiErrorCode(code)));
        rig.Frame();
    }
};

// A price of 0 selects the free text and leaves the balance of 40 out. The second opening, at 150,
// must replace the text from the first, and the price is shown although it is above the balance.
TEST_F(UnlinkDevice, TheFirstUnlinkIsFreeAndALaterOneShowsItsPriceAndTheSiteBalance) {
    OpenWithConflict(0, 40);
    EXPECT_EQ(View()->MessageText->Text(), localization->Find("Error.AccountIsAlreadyTied"));
    EXPECT_EQ(View()->UnlinkPriceText->Text(), localization->Find("Ui.Unlink.FirstUnlink"));
    EXPECT_FALSE(View()->ErrorMessage.ActiveSelf());

    ASSERT_TRUE(rig.Click("UnlinkDeviceClose"));
    OpenWithConflict(150, 40);
    EXPECT_EQ(View()->UnlinkPriceText->Text(), "Unlinking costs 150. Your site balance: 40.");
}

// Codes 110 and 108 have texts of their own, while 42 and -1 fall back to the unknown-error text
// with the number added, ending in (42) and (-1). Code 0 is the success.
TEST_F(UnlinkDevice, EachAnswerCodeHasItsTextAndASuccessClosesWithANotice) {
    struct Case {
        int32_t Code;
        std::string Text;  // empty: the window closes
    };
    const std::vector<Case> cases = {
        {110, localization->Find("Error.UnlinkCooldown")},
        {108, localization->Find("Error.NotEnoughWebsiteMoney")},
        {42, localization->Find("Error.UnknownError") + " (42)"},
        {-1, localization->Find("Error.UnknownError") + " (-1)"},
        {0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code);
        OpenWithConflict(150, 400);
        // The recorder keeps counting over all cases, so the check is against the count before the
        // press.
        const size_t sent = rig.Api->Count("UnlinkDevice");
        ASSERT_TRUE(rig.Click("UnlinkDeviceUnlink"));
        ASSERT_EQ(rig.Api->Count("UnlinkDevice"), sent + 1);
        EXPECT_EQ(rig.Api->Unlinks.back().Email, "cat@example.com");
        // Both buttons are locked while the request is pending, so it can neither be sent twice
        // nor be left behind by closing.
        EXPECT_FALSE(View()->UnlinkButton.Interactable);
        EXPECT_FALSE(View()->CloseButton.Interactable);

        notifications.clear();
        Answer(c.Code);
        // Read even after a success has closed the window: the buttons must be free again for the
        // next time it opens.
        EXPECT_TRUE(View()->UnlinkButton.Interactable);
        EXPECT_TRUE(View()->CloseButton.Interactable);
        if (c.Text.empty()) {
            EXPECT_EQ(notifications, std::vector<std::string>{"Operation.Success"});
            EXPECT_EQ(TopWindow(), "GameplayHud");
        } else {
            EXPECT_TRUE(notifications.empty());
            EXPECT_EQ(TopWindow(), "UnlinkDevice") << "a refusal stays for a retry";
            EXPECT_TRUE(View()->ErrorMessage.ActiveSelf());
            EXPECT_EQ(View()->ErrorMessageText->Text(), c.Text);
            ASSERT_TRUE(rig.Click("UnlinkDeviceClose"));
        }
    }
}

TEST_F(UnlinkDevice, OnePressSendsOnceAndHandlesOnlyTheFirstAnswer) {
    OpenWithConflict(150, 400);
    ASSERT_TRUE(rig.Click("UnlinkDeviceUnlink"));
    // The result of this tap is not checked: Click is true whenever the element is found, even if
    // its button is locked. Only the request count tells.
    rig.Click("UnlinkDeviceUnlink");
    EXPECT_EQ(rig.Api->Count("UnlinkDevice"), 1u) << "the pending request holds the buttons";

    // The refusal uses up the pending request. The success after it belongs to no press; if it
    // were handled, the window would close and a notice would appear.
    Answer(110);
    EXPECT_EQ(View()->ErrorMessageText->Text(), localization->Find("Error.UnlinkCooldown"));
    Answer(0);
    EXPECT_EQ(TopWindow(), "UnlinkDevice") << "an answer no press asked for changes nothing";
    EXPECT_TRUE(notifications.empty());

    // A retry is a press of its own.
    ASSERT_TRUE(rig.Click("UnlinkDeviceUnlink"));
    EXPECT_EQ(rig.Api->Count("UnlinkDevice"), 2u);
    Answer(0);
    EXPECT_EQ(TopWindow(), "GameplayHud");
}

TEST_F(UnlinkDevice, CloseForgetsTheCredentialsAndAPressWithoutThemSendsNothingAndLeavesCloseWorking) {
    OpenWithConflict(150, 400);
    ASSERT_TRUE(rig.Click("UnlinkDeviceClose"));
    ASSERT_EQ(TopWindow(), "GameplayHud");

    // Opened with no new conflict signal, so any credentials would be left over from the first
    // opening. The press must also not lock the buttons, because with no request sent no answer
    // would come to release them.
    Open("UnlinkDeviceWindow");
    ASSERT_TRUE(rig.Click("UnlinkDeviceUnlink"));
    EXPECT_EQ(rig.Api->Count("UnlinkDevice"), 0u);
    EXPECT_TRUE(View()->CloseButton.Interactable);
    ASSERT_TRUE(rig.Click("UnlinkDeviceClose"));
    EXPECT_EQ(TopWindow(), "GameplayHud");
}

// Close and No report the same analytics place, so the reports do not tell them apart. Of the four
// buttons, just Yes opens the store and just DontAskAgain reaches RejectRateUs.
TEST_F(AccountScreens, EachRateUsButtonReportsItsPlaceAndClosesTheWindow) {
    struct Case {
        const char* Element;
        const char* Place;
        int Rejected;
        bool OpensStore;
    };
    const Case cases[] = {
        {"RateUsClose", "rateusclose", 0, false},
        {"RateUsNo", "rateusclose", 0, false},
        {"RateUsYes", "rateusyes", 0, true},
        {"RateUsDontAskAgain", "rateusreject", 1, false},
    };
    // The rig binds the headless opener, whose list of opened addresses the test reads; another
    // implementation would make the cast null and stop the test here.
    auto opener = std::dynamic_pointer_cast<engine::HeadlessUrlOpener>(game->Resolve<engine::IUrlOpener>());
    ASSERT_TRUE(opener);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Element);
        // Cleared before the window opens, so the exact comparison below also shows that opening
        // it reports nothing.
        fakes->Analytics->Events.clear();
        fakes->RateUs->Rejected = 0;
        const size_t opened = opener->Opened().size();
        Open("RateUsWindow");
        ASSERT_EQ(TopWindow(), "RateUs");
        ASSERT_TRUE(rig.Click(c.Element));
        EXPECT_EQ(TopWindow(), "GameplayHud");
        EXPECT_EQ(fakes->Analytics->Events, std::vector<std::string>{std::string("Click.button place=") + c.Place});
        EXPECT_EQ(fakes->RateUs->Rejected, c.Rejected);
        EXPECT_EQ(opener->Opened().size(), opened + (c.OpensStore ? 1 : 0));
    }
}

TEST_F(AccountScreens, TheSurveysWindowShowsTheStoredSwitchAndCloses) {
    for (const bool dontShow : {true, false}) {
        SCOPED_TRACE(dontShow);
        // Set before the opening, since this test checks what the window shows from the start.
        // Going from true to false proves that the mark is also taken away again.
        game->Resolve<ISettingsService>()->GetSetting()->DontShowSurveys = dontShow;
        Open("SurveysWindow");
        ASSERT_EQ(TopWindow(), "Surveys");
        EXPECT_EQ(game->Resolve<SurveysView>()->DontShowMark.ActiveSelf(), dontShow);
        ASSERT_TRUE(rig.Click("SurveysClose"));
        EXPECT_EQ(TopWindow(), "GameplayHud");
    }
}

TEST_F(AccountScreens, EachSurveyProviderHasARowWhosePressOpensItsOfferWallUnderTheAccountNumber) {
    // The user id given to the survey provider comes from the profile's ReferralCode: the number
    // 77 must arrive as the text "77".
    game->Resolve<PlayerProfile>()->ReferralCode = 77;
    Open("SurveysWindow");
    ASSERT_EQ(TopWindow(), "Surveys");
    const auto& rows = game->Resolve<SurveysView>()->SurveysCollection.GetItems();
    ASSERT_EQ(rows.size(), game->Resolve<ISurveyService>()->Providers().size());
    // The tap below finds a row's button by name alone and would take the first of several, so the
    // test insists on exactly one row.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->Icon.Sprite, "icon_survey_theoremreach");

    auto sdk = game->Resolve<sdk::SurveySdkStandIn>();
    ASSERT_TRUE(rig.Click("SurveyItemButton"));
    EXPECT_TRUE(sdk->IsRewardCenterOpen());
    EXPECT_EQ(sdk->UserId(), "77");
    EXPECT_EQ(TopWindow(), "Surveys");
}

TEST_F(AccountScreens, TheHudsSurveysButtonComesWithTheSurveysContentAndGoesWithTheDontShowChoice) {
    // The button needs unlocked Surveys content and the don't-show choice switched off. The choice
    // is cleared first, so the unlock signal alone has to bring the button.
    game->Resolve<ISettingsService>()->GetSetting()->DontShowSurveys = false;
    ui::Node& button = game->Resolve<GameplayHudView>()->Surveys.GetNode();
    GameContentVo surveys;
    surveys.Key = GameContentType::Surveys;
    game->Bus().Fire(SignalContentUnlocked(surveys));
    rig.Frame();
    ASSERT_TRUE(button.ActiveSelf());

    Open("SurveysWindow");
    ASSERT_TRUE(rig.Click("SurveysDontShow"));
    EXPECT_FALSE(button.ActiveSelf());
    ASSERT_TRUE(rig.Click("SurveysDontShow"));
    EXPECT_TRUE(button.ActiveSelf());
    ASSERT_TRUE(rig.Click("SurveysClose"));

    ASSERT_TRUE(rig.Click("GameplayHudSurveys"));
    EXPECT_EQ(TopWindow(), "Surveys");
}

// Starting from false, the first press must give true and the second false. Each time the stored
// setting, the service's observable value and the mark in the view have to agree.
TEST_F(AccountScreens, TheDontShowPressFlipsTheChoiceTheSurveyServiceKeeps) {
    auto settings = game->Resolve<ISettingsService>()->GetSetting();
    settings->DontShowSurveys = false;
    auto service = game->Resolve<ISurveyService>();
    Open("SurveysWindow");
    ASSERT_EQ(TopWindow(), "Surveys");
    for (const bool expected : {true, false}) {
        SCOPED_TRACE(expected);
        ASSERT_TRUE(rig.Click("SurveysDontShow"));
        EXPECT_EQ(settings->DontShowSurveys, expected);
        EXPECT_EQ(service->IsSurveysDontShowSidebar().Value(), expected);
        EXPECT_EQ(game->Resolve<SurveysView>()->DontShowMark.ActiveSelf(), expected);
    }
}

// A repeated failure must not stack a second window: after two false signals the stack is still
// GameplayHud and Reconnect, so a single true is enough to leave the HUD alone.
TEST_F(AccountScreens, TheReconnectWindowShowsWhileTheKeepAliveFailsAndGoesWhenTheServerAnswers) {
    game->Bus().Fire(SignalKeepAlive(false));
    rig.Frame();
    ASSERT_EQ(TopWindow(), "Reconnect");
    EXPECT_TRUE(game->Resolve<ReconnectView>()->IsShown());
    game->Bus().Fire(SignalKeepAlive(false));
    rig.Frame();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameplayHud", "Reconnect"})) << "one window for a run of failures";

    game->Bus().Fire(SignalKeepAlive(true));
    rig.Frame();
    EXPECT_EQ(Stack(), std::vector<std::string>{"GameplayHud"});
    EXPECT_FALSE(game->Resolve<ReconnectView>()->IsShown());
}

// Opened by type alone with no reward signal sent before, so closing must work without one.
TEST_F(AccountScreens, TheSurveyRewardClosesOnItsButton) {
    Open("SurveyRewardWindow");
    ASSERT_EQ(TopWindow(), "SurveyReward");
    ASSERT_TRUE(rig.Click("SurveyRewardClose"));
    EXPECT_EQ(TopWindow(), "GameplayHud");
}

}  // namespace
}  // namespace tindrel::testing
