// The withdrawal screen, its confirmation and the deposit pop-up in the game
// scene, driven by taps on the stage's event system; the backend's replies
// are fired as the facade fires them.

#include <gtest/gtest.h>

#include <gmpxx.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ecs/generated/Item/ItemEntity.h"
#include "foundation/content/settings/IServerSettingDatabase.h"
#include "foundation/content/settings/UrlSettings.h"
#include "foundation/content/economy/IGameContentDatabase.h"
#include "foundation/settings/GameContentVo.h"
#include "foundation/settings/ServerSettingVo.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/numbers/SIUtils.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalAuthorize.h"
#include "foundation/signals/SignalAuthorizedContentAvailability.h"
#include "foundation/signals/SignalCompletedDepositFromSiteToGame.h"
#include "foundation/signals/SignalContentUnlocked.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "foundation/signals/SignalSiteBalance.h"
#include "foundation/signals/SignalTokenValidationSuccess.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/signals/SignalWithdrawalClick.h"
#include "foundation/signals/SignalWithdrawalConfirmationResult.h"
#include "foundation/storage/IDataService.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/HeadlessUrlOpener.h"
#include "platform/engine/IUrlOpener.h"
#include "platform/rx/Disposable.h"
#include "platform/ui/input/EventSystem.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/scene/Node.h"
#include "tests/startup/StartupRig.h"
#include "tests/support/core/LogCapture.h"
#include "ui/framework/hud/GameplayNotificationsView.h"
#include "ui/framework/services/IRateUsService.h"
#include "ui/framework/shop/WalletViews.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/WindowController.h"
#include "ui/shop/wallet/DepositController.h"
#include "webapi/ValtorApiErrorCode.h"

namespace tindrel::testing {
namespace {

// Takes the place of the scene's rating service and only counts how often the prompt would be
// shown; a rejection is ignored. Tests set the counter back themselves between cases.
class CountingRateUs final : public IRateUsService {
public:
    void ShowRateUs() override { ++Shown; }
    void RejectRateUs() override {}
    int Shown = 0;
};

// The game scene of a player whose tutorial is done, with the withdrawal
// screen one signal away; the player starts signed out.
class WalletScreens : public ::testing::Test {
protected:
    // The lambda copies the shared pointer, so the scene and the fixture hold the same counting
    // object. It is read while rig is being initialized, which works only because rateUs is
    // declared before rig.
    WalletScreens()
        : rig(RigTutorial::Done, {Installer([rateUs = rateUs](di::Container& scene) {
                  scene.Rebind<IRateUsService>().FromInstance(std::static_pointer_cast<IRateUsService>(rateUs));
              })}) {}

    void SetUp() override {
        game = rig.EnterGame();
        ASSERT_TRUE(game);
        localization = game->Resolve<ILocalizationProvider>();
        profile = game->Resolve<PlayerProfile>();
        data = game->Resolve<IDataService>();
        subscriptions += game->Bus().Subscribe<SignalGameplayNotification>(
            [this](const SignalGameplayNotification& s) { notifications.push_back(s.Message); });
        subscriptions += game->Bus().Subscribe<SignalWithdrawalClick>([this] { ++withdrawalClicks; });
        // Taps travel through the stage's event system, so no test begins before that is switched
        // on.
        ASSERT_TRUE(rig.Until([&] { return Events().IsEnabled(); }));
    }

    // Stops the handlers while the fixture they write into is still whole.
    void TearDown() override { subscriptions.Clear(); }

    // The stage belongs to the project container, not to the game scene, so it is resolved from
    // there.
    ui::EventSystem& Events() { return rig.Composition->ProjectContainer().Resolve<UiStage>()->Events(); }
    // Names run from the bottom window to the top one; the HUD is first and the window in front is
    // last.
    std::vector<std::string> Stack() {
        std::vector<std::string> names;
        for (const auto& window : game->Resolve<WindowController>()->Stack()) names.push_back(window->Name());
        return names;
    }
    std::string TopWindow() { return Stack().back(); }
    // Lets one frame pass after the signal, so that a test reads the screen after whatever waits
    // for the next frame as well.
    void Fire(const auto& signal) {
        game->Bus().Fire(signal);
        rig.Frame();
    }
    // The name used to ask for the window, "WithdrawalWindow", differs from the name it carries in
    // the stack, "Withdrawal".
    void OpenWithdrawal() {
        Fire(SignalWindowOpen(std::string("WithdrawalWindow")));
        ASSERT_EQ(TopWindow(), "Withdrawal");
    }
    void UnlockWithdrawal() {
        // Only the key is filled in; the other fields keep their defaults.
        GameContentVo content;
        content.Key = GameContentType::Withdrawal;
        Fire(SignalContentUnlocked(content));
    }
    void SignIn(bool mailConfirmed) {
        // The stored mark and the mail flag are written before the signal is fired, so whoever
        // reacts to it finds them in place. The mark stays in storage until a test deletes it.
        data->SetString(StoredKeys::Siteauthorize, "1");
        profile->IsMailConfirmed = mailConfirmed;
        Fire(SignalAuthorizedContentAvailability(true));
    }
    // The server's membership id, as a token validation of the signed-in player reports it.
    void Membership(int32_t id) {
        // Besides setting the status, this plays the answer to a token validation; the deposit
        // tests use it for that when the order of answers matters.
        SignalTokenValidationSuccess signal;
        signal.Reply.Membership = id;
        signal.Reply.IsLinkActive = true;
        Fire(signal);
    }
    void SetHard(const mpz_class& amount) {
        // Writes the amount straight into the currency, with no server report and no frame, and so
        // allows values such as a debt. The tests call it before they open the screen.
        game->Resolve<ICurrenciesService>()->GetCurrency(ECurrencyType::Hard).ReplaceCurrencyAmount(amount);
    }
    // Sends one back signal at a time until only the bottom window is left, so a case that ended
    // under a pop-up or the wait does not leak into the next one. It relies on each signal taking
    // a window off.
    void BackToHud() {
        while (Stack().size() > 1) Fire(SignalWindowBack());
    }
    std::string Text(const char* key) { return localization->Find(key); }
    std::shared_ptr<WithdrawalView> Withdrawal() { return game->Resolve<WithdrawalView>(); }
    std::shared_ptr<DepositView> Deposit() { return game->Resolve<DepositView>(); }
    std::shared_ptr<engine::HeadlessUrlOpener> Opener() {
        // Gives null when the scene is bound to another kind of opener, which the caller has to
        // check.
        return std::dynamic_pointer_cast<engine::HeadlessUrlOpener>(game->Resolve<engine::IUrlOpener>());
    }

    // Must stay above rig: members are initialized in the order of their declaration, and the
    // constructor hands this pointer to the rig's installer.
    std::shared_ptr<CountingRateUs> rateUs = std::make_shared<CountingRateUs>();
    StartupRig rig;
    di::Container* game = nullptr;
    std::shared_ptr<ILocalizationProvider> localization;
    std::shared_ptr<PlayerProfile> profile;
    std::shared_ptr<IDataService> data;
    rx::CompositeDisposable subscriptions;
    std::vector<std::string> notifications;
    int withdrawalClicks = 0;
};

TEST_F(WalletScreens, TheScreenShowsTheRateTheSiteBalanceAndTheEntriesOfASignedOutOrSignedInPlayer) {
    OpenWithdrawal();
    auto view = Withdrawal();
    EXPECT_EQ(view->CurrencyValue->Text(), "1") << "the content's 0.001 dollars a Valtor";
    const auto contents = game->Resolve<IGameContentDatabase>();
    ASSERT_TRUE(contents->Contains(GameContentType::Withdrawal));
    // The level shown is compared with the content's own entry, so a change of the content does
    // not break the test.
    EXPECT_EQ(view->UnlockedText->Text(),
              std::to_string(contents->GetGameContent(GameContentType::Withdrawal).UnitLevel));
    // Signed out from the start, before anything reported it again.
    EXPECT_EQ(view->WithdrawButtonText->Text(), Text("Ui.Inapp.LoginToWithdraw"));
    EXPECT_TRUE(view->PleaseRegisterContainer.ActiveSelf());
    EXPECT_FALSE(view->SiteBalansContainer.ActiveSelf());

    // Says again what the screen already shows; the repeated report must leave it as it was.
    Fire(SignalAuthorizedContentAvailability(false));
    EXPECT_EQ(view->WithdrawButtonText->Text(), Text("Ui.Inapp.LoginToWithdraw"));
    EXPECT_TRUE(view->PleaseRegisterContainer.ActiveSelf());
    EXPECT_FALSE(view->SiteBalansContainer.ActiveSelf());
    EXPECT_FALSE(view->AuthorizedButtonsContainer.ActiveSelf());
    // The deposit button is not merely locked: while signed out, no such element can be found on
    // the stage.
    EXPECT_EQ(rig.Element("WithdrawalDeposit"), nullptr) << "no deposit for a signed-out player";

    Fire(SignalAuthorizedContentAvailability(true));
    EXPECT_EQ(view->WithdrawButtonText->Text(), Text("Ui.Inapp.Withdraw"));
    EXPECT_FALSE(view->PleaseRegisterContainer.ActiveSelf());
    EXPECT_TRUE(view->SiteBalansContainer.ActiveSelf());
    EXPECT_NE(rig.Element("WithdrawalDeposit"), nullptr);

    // The site balance comes from its own reply and from every authorization reply.
    GetSiteBalanceReply reply;
    reply.ValtorBalance = 1500;
    Fire(SignalSiteBalance(ValtorApiErrorCode::Success, reply));
    EXPECT_EQ(view->SiteBalanceText->Text(), SIUtils::GetValueWithSuffix(int64_t{1500}));
    // The reply carries code 7 and not success, yet the balance in it must still reach the screen.
    Fire(SignalAuthorize(ValtorApiErrorCode(7), false, 0, 2'500'000, "", ""));
    EXPECT_EQ(view->SiteBalanceText->Text(), SIUtils::GetValueWithSuffix(int64_t{2'500'000}));
}

TEST_F(WalletScreens, WithdrawStaysLockedUntilItsContentOpens) {
    // The player is signed in and confirmed, so the content's lock is the one thing left that can
    // hold the button back.
    SignIn(true);
    OpenWithdrawal();
    ASSERT_FALSE(Withdrawal()->WithdrawActive());
    // Click reports that the tap was made, not that the button acted on it; what happened is
    // judged by the window on top.
    ASSERT_TRUE(rig.Click("WithdrawalWithdraw"));
    EXPECT_EQ(TopWindow(), "Withdrawal") << "the locked button takes no tap";
    EXPECT_EQ(withdrawalClicks, 0);

    UnlockWithdrawal();
    EXPECT_TRUE(Withdrawal()->WithdrawActive());
    ASSERT_TRUE(rig.Click("WithdrawalWithdraw"));
    EXPECT_EQ(TopWindow(), "WithdrawConfirm");
}

TEST_F(WalletScreens, WithdrawAsksASignedOutPlayerToSignInAndAnUnconfirmedOneToConfirmFirst) {
    struct Case {
        const char* Name;
        bool SignedIn;
        bool MailConfirmed;
        const char* Opens;         // none: the screen stays
        const char* Notification;  // none: no notice
    };
    const Case cases[] = {
        {"signed out", false, false, "Authorization", nullptr},
        {"e-mail not confirmed", true, false, nullptr, "Error.EmailNotVerified"},
        {"signed in and confirmed", true, true, "WithdrawConfirm", nullptr},
    };
    // Opened once for all cases, so the outcomes below differ only by sign-in and mail state.
    UnlockWithdrawal();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The mark is stored data and would outlast the case that set it, so every case starts by
        // removing it.
        data->Delete(StoredKeys::Siteauthorize);
        if (c.SignedIn) SignIn(c.MailConfirmed);
        OpenWithdrawal();
        notifications.clear();
        withdrawalClicks = 0;
        // Counted after the screen has opened, so that only validations caused by the tap are
        // compared.
        const size_t validations = rig.Api->Count("TokenValidation");

        ASSERT_TRUE(rig.Click("WithdrawalWithdraw"));
        // Both the signed-out player, who is sent to sign in, and the confirmed one go on to
        // another window. Both taps also send a validation and the click signal; the unconfirmed
        // player's tap does neither.
        const bool goesOn = c.Opens != nullptr;
        EXPECT_EQ(TopWindow(), goesOn ? c.Opens : "Withdrawal");
        EXPECT_EQ(rig.Api->Count("TokenValidation"), validations + (goesOn ? 1 : 0));
        EXPECT_EQ(withdrawalClicks, goesOn ? 1 : 0);
        EXPECT_EQ(notifications, c.Notification ? std::vector<std::string>{c.Notification} : std::vector<std::string>{});
        BackToHud();
    }
}

TEST_F(WalletScreens, OkSendsTheWholeHardBalanceOnceItFitsTheRequestAndTheReplyIsNamed) {
    struct Case {
        const char* Name;
        mpz_class Hard;
        // Amounts that must have been requested, in order; an empty list means that no request may
        // leave.
        std::vector<int32_t> Sent;
        std::vector<std::string> Notices;
    };
    const int32_t top = std::numeric_limits<int32_t>::max();
    // The last two amounts show what a cut to 32 bits would do. One above 2147483647 would turn
    // into -2147483648, and 4294967546 is 2^32 + 250, so it would pass for an ordinary request of
    // 250. Zero and a debt close the pop-up without a notice.
    const std::vector<Case> cases = {
        {"nothing to withdraw", 0, {}, {}},
        {"a debt", -5, {}, {}},
        {"a balance", 250, {250}, {}},
        {"the largest request", top, {top}, {}},
        // Cut to 32 bits it would be a negative or a wrong amount: nothing leaves.
        {"beyond the request", mpz_class(top) + 1, {}, {"Error.UnknownErrorInGame"}},
        {"far beyond", mpz_class("4294967546"), {}, {"Error.UnknownErrorInGame"}},
    };
    SignIn(true);
    UnlockWithdrawal();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetHard(c.Hard);
        OpenWithdrawal();
        ASSERT_TRUE(rig.Click("WithdrawalWithdraw"));
        ASSERT_EQ(TopWindow(), "WithdrawConfirm");
        rig.Api->Withdrawals.clear();
        notifications.clear();
        // The tap that opened the confirmation has already sent a validation of its own, so the
        // count is taken only now.
        const size_t validations = rig.Api->Count("TokenValidation");

        ASSERT_TRUE(rig.Click("WithdrawConfirmOk"));
        EXPECT_EQ(rig.Api->Withdrawals, c.Sent);
        EXPECT_EQ(notifications, c.Notices);
        // A validation goes with every request that leaves, and none where nothing was sent.
        EXPECT_EQ(rig.Api->Count("TokenValidation"), validations + c.Sent.size());
        EXPECT_EQ(TopWindow(), c.Sent.empty() ? "Withdrawal" : "Waiting") << "the pop-up closed in every case";
        // The balance must be unchanged even after a request was sent, because only the server's
        // report may lower it.
        EXPECT_EQ(game->Resolve<ICurrenciesService>()->GetCurrency(ECurrencyType::Hard).currencyAmount()->Value,
                  c.Hard)
            << "the client takes nothing off itself";
        BackToHud();
    }
}

TEST_F(WalletScreens, TheWithdrawalReplyClosesTheWaitAndNamesItsOutcome) {
    struct Case {
        int32_t Code;
        std::vector<std::string> Notices;
        int RateUs;
    };
    // Only success brings up the rating prompt, and it raises no notice. The missing mail
    // confirmation has its own message; NotAllowed and -1 share the general one.
    const Case cases[] = {
        {0, {}, 1},
        {ValtorApiErrorCode::EmailNotVerified.ErrorCode(), {"Error.EmailNotVerified"}, 0},
        {ValtorApiErrorCode::NotAllowed.ErrorCode(), {"Error.UnknownErrorInGame"}, 0},
        {-1, {"Error.UnknownErrorInGame"}, 0},
    };
    SignIn(true);
    UnlockWithdrawal();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code);
        // The amount must be above zero, or OK would send nothing and the wait tested here would
        // never open.
        SetHard(300);
        OpenWithdrawal();
        ASSERT_TRUE(rig.Click("WithdrawalWithdraw"));
        ASSERT_TRUE(rig.Click("WithdrawConfirmOk"));
        ASSERT_EQ(TopWindow(), "Waiting");
        notifications.clear();
        rateUs->Shown = 0;

        Fire(SignalWithdrawalConfirmationResult(ValtorApiErrorCode(c.Code)));
        // A single reply leads straight back to the withdrawal screen: the confirmation was
        // already gone when the wait opened.
        EXPECT_EQ(TopWindow(), "Withdrawal");
        EXPECT_EQ(notifications, c.Notices);
        EXPECT_EQ(rateUs->Shown, c.RateUs);
        // Beyond the signal, the text the player sees is checked. The notice holds a key, and the
        // view must show its translation.
        if (!c.Notices.empty()) {
            EXPECT_EQ(game->Resolve<GameplayNotificationsView>()->NotificationText->Text(), Text(c.Notices[0].c_str()));
        }
        BackToHud();
        // One toast at a time: let this one go before the next case's.
        rig.Until([&] { return !game->Resolve<GameplayNotificationsView>()->IsShown(); }, 1200);
    }
}

TEST_F(WalletScreens, DepositOpensForAConfirmedPlayerOfTheStatusTheSettingNames) {
    // The content's setting asks for membership id 4 (status type 3).
    struct Case {
        const char* Name;
        bool MailConfirmed;
        int32_t MembershipId;
        bool Opens;
        const char* Notification;
    };
    // The first case has a status that is more than enough, so only the mail can be what refuses
    // it. The two last ones show that the required status is a minimum and not an exact match.
    const Case cases[] = {
        {"e-mail not confirmed", false, 5, false, "Error.EmailNotVerified"},
        {"status too low", true, 3, false, "Error.NeedGoldStatus"},
        {"the status asked for", true, 4, true, nullptr},
        {"above it", true, 5, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SignIn(c.MailConfirmed);
        Membership(c.MembershipId);
        OpenWithdrawal();
        // The unlocked look follows the status alone: with id 5 it is on even though the mail is
        // not confirmed and the tap will be refused.
        EXPECT_EQ(Withdrawal()->DepositUnlocked(), c.MembershipId >= 4);
        notifications.clear();
        // Unlike the locked withdraw button, this one takes the tap while locked and answers it
        // with a notice.
        ASSERT_TRUE(rig.Click("WithdrawalDeposit"));
        EXPECT_EQ(TopWindow(), c.Opens ? "Deposit" : "Withdrawal");
        EXPECT_EQ(notifications, c.Notification ? std::vector<std::string>{c.Notification} : std::vector<std::string>{});
        BackToHud();
    }
}

// The deposit pop-up over the withdrawal screen of a Gold player, with
// limits 10 and 1000 and a site balance of 500.
class DepositScreen : public WalletScreens {
protected:
    void SetUp() override {
        WalletScreens::SetUp();
        // Works on a copy of the setting that is handed back with both limits changed. This
        // happens before the pop-up opens, because it shows the limits and proposes the lower one
        // on opening.
        ServerSettingVo setting = game->Resolve<IServerSettingDatabase>()->Setting();
        setting.DepositLowerLimit = 10;
        setting.DepositUpperLimit = 1000;
        game->Resolve<IServerSettingDatabase>()->SetSetting(setting);
        SiteBalance(500);
        SignIn(true);
        // Id 4 is the lowest status that may deposit; with less, the tap below would leave the
        // withdrawal screen on top.
        Membership(4);
        OpenWithdrawal();
        ASSERT_TRUE(rig.Click("WithdrawalDeposit"));
        ASSERT_EQ(TopWindow(), "Deposit");
    }
    void SiteBalance(int32_t balance) {
        GetSiteBalanceReply reply;
        reply.ValtorBalance = balance;
        Fire(SignalSiteBalance(ValtorApiErrorCode::Success, reply));
    }
    // A tap on the field, the old text deleted and the new one typed.
    void Type(const std::string& text) {
        // The tap puts the field into editing, as a player would, before its text is touched.
        ASSERT_TRUE(rig.Click("DepositAmount"));
        ui::InputField& field = Deposit()->InputField;
        while (!field.GetText().empty()) field.DeleteBackward();
        field.InsertText(text);
    }
    // Looks at whether the message's node is active, since the text by itself says nothing about
    // being visible.
    bool ErrorShown() { return Deposit()->ErrorMessage->Widget()->GetNode().ActiveSelf(); }
};

TEST_F(DepositScreen, OpeningShowsTheLimitsAndProposesTheLowerOneWithNoError) {
    EXPECT_EQ(Deposit()->_limitText->Text(), "From 10 to 1000 VALTOR at a time");
    EXPECT_EQ(Deposit()->InputField.GetText(), "10");
    EXPECT_FALSE(ErrorShown());
}

TEST_F(DepositScreen, EachAmountIsCheckedInOrderAndOnlyAnAcceptedOneIsSent) {
    struct Case {
        const char* Typed;
        const char* Error;  // none: sent
    };
    // The key is spelled with a Cyrillic capital letter, given here as its two UTF-8 bytes, and
    // has to match the localization key byte for byte. The literal is split because the "a" that
    // follows is a hex digit and would otherwise be read as part of the escape.
    const char* const negative = "Error.\xD0\xA1" "antBeNegative";
    // The amounts reveal the order of the checks: sign, lower limit, upper limit, balance. -5 is
    // also below 10 but is named negative, and 1001 is also above the balance of 500 but is named
    // too large; 600 passes both limits and fails on the balance. 500 and 10 lie exactly on their
    // bounds and are accepted. 4294967306 is 2^32 + 10, which cut to 32 bits would be an
    // acceptable 10.
    const Case cases[] = {
        {"-5", negative},
        {"5", "Error.LessThanAcceptable"},
        {"1001", "Error.MoreThanAcceptable"},
        {"600", "Error.NotEnoughValtor"},
        {"500", nullptr},
        {"10", nullptr},
        {" 42 ", nullptr},
        // Not an amount, or far beyond 32 bits: refused, never cut to one.
        {"", "Error.LessThanAcceptable"},
        {"12cats", "Error.LessThanAcceptable"},
        {"4294967306", "Error.MoreThanAcceptable"},
        {"99999999999999999999999", "Error.MoreThanAcceptable"},
        {"-99999999999999999999999", negative},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed '") + c.Typed + "'");
        Type(c.Typed);
        rig.Api->Deposits.clear();
        const size_t validations = rig.Api->Count("TokenValidation");
        ASSERT_TRUE(rig.Click("DepositOk"));
        if (c.Error) {
            EXPECT_TRUE(rig.Api->Deposits.empty());
            EXPECT_TRUE(ErrorShown());
            EXPECT_EQ(Deposit()->ErrorMessage->Text(), Text(c.Error));
            EXPECT_EQ(TopWindow(), "Deposit") << "the wait does not open";
            EXPECT_EQ(rig.Api->Count("TokenValidation"), validations + 1) << "a validation is still asked for";
        } else {
            // For " 42 " stoi skips the leading blank and stops at the trailing one, so the
            // request must carry 42.
            EXPECT_EQ(rig.Api->Deposits, std::vector<int32_t>{std::stoi(c.Typed)});
            EXPECT_FALSE(ErrorShown());
            EXPECT_EQ(TopWindow(), "Waiting");
            // The deposit service's own validation and the press's.
            EXPECT_EQ(rig.Api->Count("TokenValidation"), validations + 2);
            // Ends the wait with a refusal and not a success, because a success would close the
            // pop-up that the next case types into.
            Fire(SignalCompletedDepositFromSiteToGame(ValtorApiErrorCode(7)));
            ASSERT_EQ(TopWindow(), "Deposit");
        }
    }
}

TEST_F(DepositScreen, MaxFillsTheSmallerOfTheSiteBalanceAndTheUpperLimit) {
    ASSERT_TRUE(rig.Click("DepositMax"));
    EXPECT_EQ(Deposit()->InputField.GetText(), "500");
    // The new balance arrives while the pop-up is open, and the next tap on Max must already use
    // it: the smaller of 5000 and 1000 is 1000.
    SiteBalance(5000);
    ASSERT_TRUE(rig.Click("DepositMax"));
    EXPECT_EQ(Deposit()->InputField.GetText(), "1000");
    SiteBalance(5);
    ASSERT_TRUE(rig.Click("DepositMax"));
    // Max does not look at the lower limit: with 5 on the site it fills in 5, and OK then refuses
    // that for being below 10.
    EXPECT_EQ(Deposit()->InputField.GetText(), "5");
    ASSERT_TRUE(rig.Click("DepositOk"));
    EXPECT_EQ(Deposit()->ErrorMessage->Text(), Text("Error.LessThanAcceptable"));
}

TEST_F(DepositScreen, FinishingAnEditClearsTheError) {
    Type("5");
    ASSERT_TRUE(rig.Click("DepositOk"));
    ASSERT_TRUE(ErrorShown());
    // The press on the button ended the first edit; the next one starts on the field.
    ASSERT_TRUE(rig.Click("DepositAmount"));
    // Leaving the field is enough to hide the message, even though the refused amount has not been
    // changed.
    Deposit()->InputField.Blur();
    EXPECT_FALSE(ErrorShown());
}

TEST_F(DepositScreen, ASuccessClosesTheWaitAndThePopUpAndARefusalOnlyTheWaitKeepingTheAmount) {
    struct Case {
        int32_t Code;
        const char* Notification;  // none: success
    };
    // The success has to come last: it closes the pop-up, and no further case could type into it.
    // NotAllowed is named as a deposit limit here, while the withdrawal reply gives the general
    // message for the same code.
    const Case cases[] = {
        {ValtorApiErrorCode::NotAllowed.ErrorCode(), "Error.DepositLimited"},
        {ValtorApiErrorCode::EmailNotVerified.ErrorCode(), "Error.EmailNotVerified"},
        {-1, "Error.UnknownErrorInGame"},
        {0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code);
        // 123 lies between the limits and below the balance of 500, so each case gets as far as
        // the wait.
        Type("123");
        ASSERT_TRUE(rig.Click("DepositOk"));
        ASSERT_EQ(TopWindow(), "Waiting");
        notifications.clear();
        const size_t validations = rig.Api->Count("TokenValidation");

        Fire(SignalCompletedDepositFromSiteToGame(ValtorApiErrorCode(c.Code)));
        if (c.Notification) {
            EXPECT_EQ(Stack(), (std::vector<std::string>{"GameplayHud", "Withdrawal", "Deposit"}));
            EXPECT_EQ(notifications, std::vector<std::string>{c.Notification});
            EXPECT_EQ(Deposit()->InputField.GetText(), "123") << "the typed amount stays for a retry";
            // A refusal changed no balance, so no new validation is asked for.
            EXPECT_EQ(rig.Api->Count("TokenValidation"), validations);
        } else {
            EXPECT_EQ(Stack(), (std::vector<std::string>{"GameplayHud", "Withdrawal"}));
            EXPECT_TRUE(notifications.empty());
            EXPECT_EQ(rig.Api->Count("TokenValidation"), validations + 1) << "the new hard balance comes with it";
        }
    }
}

// The validation that leaves with a deposit may have read the balance before
// the deposit was applied; the new balance is asked for after it.
TEST_F(DepositScreen, TheBalanceIsValidatedAgainWhenTheValidationSentWithTheDepositAnswersAfterIt) {
    // AfterTheLateAnswer is the number of further validations that the first answer after the
    // finished deposit has to set off.
    struct Case {
        const char* Name;
        bool AnsweredFirst;
        size_t AfterTheLateAnswer;
    };
    // In the first case the validation sent with the deposit is still open when the deposit
    // completes, so its answer may hold the old balance and one more is requested. In the second
    // it was answered before, so the next answer sets off none.
    const Case cases[] = {{"the validation answers after the deposit", false, 1},
                          {"the validation answers before the deposit", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The success of the case before has closed the pop-up, so it is opened again. Nothing is
        // typed: the proposed lower limit is itself an accepted amount.
        if (TopWindow() != "Deposit") {
            ASSERT_TRUE(rig.Click("WithdrawalDeposit"));
        }
        ASSERT_TRUE(rig.Click("DepositOk"));
        ASSERT_EQ(TopWindow(), "Waiting");
        if (c.AnsweredFirst) Membership(4);
        Fire(SignalCompletedDepositFromSiteToGame(ValtorApiErrorCode::Success));
        // Taken after the completion, which asks for a validation itself; only what the answers
        // below add is counted.
        const size_t validations = rig.Api->Count("TokenValidation");
        Membership(4);
        EXPECT_EQ(rig.Api->Count("TokenValidation"), validations + c.AfterTheLateAnswer);
        // A second answer must not set off yet another request, or answers and validations would
        // follow each other without end.
        Membership(4);
        EXPECT_EQ(rig.Api->Count("TokenValidation"), validations + c.AfterTheLateAnswer) << "once";
    }
}

TEST_F(DepositScreen, EachWindowClosesOnceWhateverComesAgain) {
    // An answer nothing from here asked for closes nothing.
    Fire(SignalCompletedDepositFromSiteToGame(ValtorApiErrorCode::Success));
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameplayHud", "Withdrawal", "Deposit"}));

    // A second press while the first waits sends nothing more; one answer closes two windows, a repeat none.
    ASSERT_TRUE(rig.Click("DepositOk"));
    // Calls the handler directly, so that the second press reaches the controller although the
    // wait lies on top of the pop-up.
    game->Resolve<DepositController>()->OnOkClick();
    // One entry, the proposed 10, shows that the second press sent nothing.
    EXPECT_EQ(rig.Api->Deposits, std::vector<int32_t>{10});
    Fire(SignalCompletedDepositFromSiteToGame(ValtorApiErrorCode::Success));
    Fire(SignalCompletedDepositFromSiteToGame(ValtorApiErrorCode::Success));
    // Had the repeated answer closed a window too, the withdrawal screen would be gone from the
    // stack.
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameplayHud", "Withdrawal"}));

    // Opened again and again, Cancel closes the pop-up alone.
    for (int i = 0; i < 3; ++i) {
        // Repeated because a handler left behind by an earlier opening would show only now, by
        // closing the withdrawal screen along with the pop-up.
        ASSERT_TRUE(rig.Click("WithdrawalDeposit"));
        ASSERT_EQ(TopWindow(), "Deposit");
        ASSERT_TRUE(rig.Click("DepositCancel"));
        EXPECT_EQ(Stack(), (std::vector<std::string>{"GameplayHud", "Withdrawal"}));
    }
}

TEST_F(WalletScreens, TheSiteLinksOpenWithTheAddressEncodedAndNothingOfItLogged) {
    // Holds a blank, a plus and an at sign, characters that must be percent-encoded; a bare plus
    // in a query is commonly read as a blank.
    profile->Email = "kit cats+1@mail.example";
    SignIn(true);
    UnlockWithdrawal();
    OpenWithdrawal();
    auto urls = game->Resolve<UrlSettings>();
    auto opener = Opener();
    ASSERT_TRUE(opener);

    // Starts before the first tap, so that lines written for accepted links are searched as well
    // as those for the refused one.
    core::LogCapture log;
    ASSERT_TRUE(rig.Click("WithdrawalLogin"));
    ASSERT_TRUE(rig.Click("WithdrawalHowTo"));
    ASSERT_TRUE(rig.Click("WithdrawalWithdraw"));
    ASSERT_TRUE(rig.Click("WithdrawConfirmCabinet"));
    // Four taps but three links, in the order of the taps: the withdraw button only opens the
    // confirmation that holds the cabinet button.
    EXPECT_EQ(opener->Opened(), (std::vector<std::string>{urls->SiteLogin + "kit%20cats%2B1%40mail.example",
                                                          urls->HowToWithdraw, urls->CabinetUrl}));

    // A link the opener refuses is logged without the address in it.
    urls->SiteLogin = "javascript:alert(1)//";
    BackToHud();
    OpenWithdrawal();
    ASSERT_TRUE(rig.Click("WithdrawalLogin"));
    // Still the three links from before: the refused one is not recorded as opened.
    EXPECT_EQ(opener->Opened().size(), 3u);
    // Searches for the domain alone, because percent-encoding leaves it unchanged; it is found in
    // a line whether the address was logged plain or encoded.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find("mail.example"), std::string::npos) << line;
}

}  // namespace
}  // namespace tindrel::testing
