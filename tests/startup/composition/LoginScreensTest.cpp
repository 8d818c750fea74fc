/*
 * Takes the login, registration and unlink windows through their dialogue with the backend. Taps
 * and typed text go in through the stage, requests are read from the rig's recorded lists, and the
 * backend's answers are imitated by firing response signals on the scene's bus. The base fixture
 * enters a game and counts the signals that follow from an answer; two derived fixtures add the
 * form of one window each. Since nothing answers by itself in these tests, a request stays pending
 * until a test fires the answer, which lets them close a window or press again in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/account/IDynamicLinkStrategy.h"
#include "foundation/content/settings/IGameSettingsDatabase.h"
#include "foundation/content/settings/UrlSettings.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalAccountIsAlreadyTiedError.h"
#include "foundation/signals/SignalAuthorize.h"
#include "foundation/signals/SignalDeviceIsOccupiedError.h"
#include "foundation/signals/SignalError.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "foundation/signals/SignalGetReferralCode.h"
#include "foundation/signals/SignalRegistrationComplete.h"
#include "foundation/signals/SignalRegistrationResponse.h"
#include "foundation/signals/SignalSiteReferralResponse.h"
#include "foundation/signals/SignalUnlinkDeviceResponse.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/storage/IDataService.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/core/Format.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/HeadlessUrlOpener.h"
#include "platform/engine/IUrlOpener.h"
#include "platform/rx/Disposable.h"
#include "platform/ui/widgets/Text.h"
#include "tests/startup/StartupRig.h"
#include "ui/framework/shop/AccountViews.h"
#include "ui/framework/windows/Window.h"
#include "ui/framework/windows/WindowController.h"
#include "ui/gameplay/popups/PopUpViews.h"
#include "webapi/ValtorApiErrorCode.h"
#include "webapi/requests/Authorization.h"

namespace tindrel::testing {
namespace {

// The game scene of a player whose tutorial is done, with the account windows
// driven by taps on the stage's event system and typing into focused fields.
class LoginScreens : public ::testing::Test {
protected:
    // The rig is a plain member built with the fixture, so a test has one game from start to end,
    // unlike a fixture that builds its rig on demand.
    LoginScreens() : rig(RigTutorial::Done) {}

    void SetUp() override {
        game = rig.EnterGame();
        ASSERT_TRUE(game);
        localization = game->Resolve<ILocalizationProvider>();
        data = game->Resolve<IDataService>();
        // Collects the message exactly as the signal carries it, which can be a localization key
        // and not the translated text.
        subscriptions += game->Bus().Subscribe<SignalGameplayNotification>(
            [this](const SignalGameplayNotification& s) { notifications.push_back(s.Message); });
        subscriptions += game->Bus().Subscribe<SignalAccountIsAlreadyTiedError>([this] { ++tiedErrors; });
        subscriptions += game->Bus().Subscribe<SignalDeviceIsOccupiedError>([this] { ++occupiedErrors; });
        subscriptions += game->Bus().Subscribe<SignalRegistrationComplete>([this] { ++registrationsComplete; });
        subscriptions += game->Bus().Subscribe<SignalError>([this](const SignalError& s) { errors.push_back(s); });
    }

    // Clears the handlers before the fixture's counters and lists are destroyed. A test that
    // leaves the game scene has to do this earlier, because the bus goes with the scene.
    void TearDown() override { subscriptions.Clear(); }

    // Names run from the bottom window to the top one, so the HUD comes first. Comparing the whole
    // list also shows which windows remain underneath.
    std::vector<std::string> Stack() {
        std::vector<std::string> names;
        for (const auto& window : game->Resolve<WindowController>()->Stack()) names.push_back(window->Name());
        return names;
    }
    std::string TopWindow() { return Stack().back(); }
    // The type passed here ends in "Window", while the name found on the stack does not:
    // "LoginGameWindow" opens "LoginGame".
    void Open(const std::string& type) {
        game->Bus().Fire(SignalWindowOpen(type));
        rig.Frame();
    }
    void CloseAllButHud() {
        // Leaves the lowest window, the HUD, in place. The loop ends because each back signal
        // takes one window off within the frame that follows.
        while (Stack().size() > 1) {
            game->Bus().Fire(SignalWindowBack());
            rig.Frame();
        }
    }
    // A tap on the field, then the text typed into it.
    void Type(const std::string& element, ui::InputField& field, const std::string& text) {
        // The tap gives the field its focus, as it would for a player. Old text is then deleted,
        // so a second fill replaces the first and an empty string leaves the field empty.
        ASSERT_TRUE(rig.Click(element)) << element;
        while (!field.GetText().empty()) field.DeleteBackward();
        field.InsertText(text);
    }
    // Plays the backend's part: the answer to a sign-in is a signal, and one frame lets the
    // windows react to it.
    void Answer(const SignalAuthorize& signal) {
        game->Bus().Fire(signal);
        rig.Frame();
    }
    // The text for a code without one of its own ends with its number, so code 17 gives the
    // general text followed by " (17)".
    std::string Unknown(int code) { return localization->Find("Error.UnknownError") + " (" + std::to_string(code) + ")"; }

    StartupRig rig;
    di::Container* game = nullptr;
    std::shared_ptr<ILocalizationProvider> localization;
    std::shared_ptr<IDataService> data;
    rx::CompositeDisposable subscriptions;
    std::vector<std::string> notifications;
    std::vector<SignalError> errors;
    int tiedErrors = 0;
    int occupiedErrors = 0;
    int registrationsComplete = 0;
};

// The prompt is gone from the stack after any of its buttons, so the chosen form lies directly on
// the HUD and closing the form does not bring the prompt back.
TEST_F(LoginScreens, ThePromptMakesWayForTheFormItsButtonNames) {
    struct Case {
        const char* Element;
        std::vector<std::string> Stack;
    };
    const Case cases[] = {
        {"AuthorizationClose", {"GameplayHud"}},
        {"AuthorizationLogin", {"GameplayHud", "LoginGame"}},
        {"AuthorizationRegister", {"GameplayHud", "Registration"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Element);
        Open("AuthorizationWindow");
        ASSERT_EQ(TopWindow(), "Authorization");
        ASSERT_TRUE(rig.Click(c.Element));
        EXPECT_EQ(Stack(), c.Stack);
        CloseAllButHud();
    }
}

class LoginGame : public LoginScreens {
protected:
    // The base set-up has to come first, since it enters the game whose bus opens the window.
    void SetUp() override {
        LoginScreens::SetUp();
        Open("LoginGameWindow");
        ASSERT_EQ(TopWindow(), "LoginGame");
    }
    // Resolved on every call. The container hands out the same view whether or not its window is
    // open, so tests can look at the fields after closing it.
    std::shared_ptr<LoginView> View() { return game->Resolve<LoginView>(); }
    // Asks whether the node of the error line is active, which is separate from its text.
    bool ErrorShown() { return View()->Error->Widget()->GetNode().ActiveSelf(); }
    std::string ErrorText() { return View()->Error->Text(); }
    void Fill(const std::string& email, const std::string& password) {
        Type("LoginGameEmail", View()->Email, email);
        Type("LoginGamePassword", View()->Password, password);
    }
    // Filled, sent and answered with the code.
    void SignInAnswered(const SignalAuthorize& answer, const std::string& email = "kit@mail.example") {
        // Only the e-mail varies; the password is the fixture's constant, so tests can compare it
        // with what was sent.
        Fill(email, Password);
        ASSERT_TRUE(rig.Click("LoginGameLogin"));
        Answer(answer);
    }
    const std::string Password = "s3cret-Pa55";
};

TEST_F(LoginGame, TheFormChecksItsFieldsAndSendsTheAddressWithoutItsDisplayName) {
    struct Case {
        const char* Email;
        const char* Password;
        const char* ErrorKey;  // none: the sign-in is sent
        const char* Sent;
    };
    const Case cases[] = {
        {"", "pw", "Error.EmptyField", nullptr},
        {"kit@mail.example", "", "Error.EmptyField", nullptr},
        {"kit.mail.example", "pw", "Error.IncorrectEmail", nullptr},
        {"kit@mail", "pw", "Error.IncorrectEmail", nullptr},
        {"Kit <kit@mail", "pw", "Error.IncorrectEmail", nullptr},
        {"kit@mail.example", "pw", nullptr, "kit@mail.example"},
        {"Kit Cat <kit@mail.example>", "pw", nullptr, "kit@mail.example"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Email);
        // The list of requests grows over the cases, so each one compares with the size just
        // before its own press.
        const size_t sent = rig.Api->Authorizations.size();
        Fill(c.Email, c.Password);
        ASSERT_TRUE(rig.Click("LoginGameLogin"));
        if (c.ErrorKey) {
            EXPECT_EQ(rig.Api->Authorizations.size(), sent) << "nothing is sent";
            EXPECT_TRUE(ErrorShown());
            EXPECT_EQ(ErrorText(), localization->Find(c.ErrorKey));
            EXPECT_TRUE(View()->Login.Interactable);
        } else {
            ASSERT_EQ(rig.Api->Authorizations.size(), sent + 1);
            EXPECT_EQ(rig.Api->Authorizations.back().Email, c.Sent);
            // The expected value comes from the request class itself with an empty address, so the
            // test does not repeat how a password is encoded.
            EXPECT_EQ(rig.Api->Authorizations.back().PasswordBase64, Authorization("", c.Password).PasswordBase64);
            // The password "pw" has two characters, hence two stars.
            EXPECT_EQ(View()->Password.DisplayText(), std::string(2, '*')) << "the screen shows stars only";
            EXPECT_FALSE(ErrorShown());
            // Refuses the sign-in so that the button works again. Without an answer it would stay
            // disabled and the next case could not send.
            Answer(SignalAuthorize(ValtorApiErrorCode::InvalidEmailOrPassword, false, 0, 0, "", ""));
        }
    }
}

// A pending request blocks the button, an answer frees it, and typing into either field clears the
// error. Skip has to work in every one of these states.
TEST_F(LoginGame, TheLoginButtonWaitsForTheAnswerAndTypingHidesTheErrorLine) {
    Fill("kit@mail.example", Password);
    ASSERT_TRUE(rig.Click("LoginGameLogin"));
    EXPECT_FALSE(View()->Login.Interactable);
    // The result is not checked, as a press on the disabled button is meant to do nothing; the
    // count below proves it.
    rig.Click("LoginGameLogin");
    EXPECT_EQ(rig.Api->Count("Authorization"), 1u) << "one request until the answer";

    Answer(SignalAuthorize(ValtorApiErrorCode::InvalidEmailOrPassword, false, 0, 0, "", ""));
    EXPECT_TRUE(View()->Login.Interactable);
    EXPECT_TRUE(ErrorShown());
    // The pointers lead into the view held by the container, so they outlast the temporary
    // returned by View().
    const std::pair<const char*, ui::InputField*> fields[] = {{"LoginGameEmail", &View()->Email},
                                                              {"LoginGamePassword", &View()->Password}};
    for (const auto& [element, field] : fields) {
        // Typing in the previous round hid the error, so each round fires the refusal again to
        // have a line to hide.
        Answer(SignalAuthorize(ValtorApiErrorCode::InvalidEmailOrPassword, false, 0, 0, "", ""));
        ASSERT_TRUE(ErrorShown());
        // The press on Login ended the last edit: the player taps the field to type again.
        ASSERT_TRUE(rig.Click(element)) << element;
        field->InsertText("x");
        EXPECT_FALSE(ErrorShown());
        EXPECT_EQ(ErrorText(), "");
    }
    // Skip still closes while a request runs.
    ASSERT_TRUE(rig.Click("LoginGameLogin"));
    ASSERT_FALSE(View()->Login.Interactable);
    ASSERT_TRUE(rig.Click("LoginGameSkip"));
    EXPECT_EQ(TopWindow(), "GameplayHud");
}

// Closing the form wipes its password while the request is still on its way. The unlink must
// therefore use credentials kept from the moment of sending, not what the fields hold when the
// answer arrives.
TEST_F(LoginGame, TheUnlinkNamesTheSentCredentialsThoughTheFormClosedBeforeTheAnswer) {
    Fill("kit@mail.example", Password);
    ASSERT_TRUE(rig.Click("LoginGameLogin"));
    ASSERT_TRUE(rig.Click("LoginGameSkip"));
    ASSERT_EQ(View()->Password.GetText(), "") << "a closed window keeps no password";
    Answer(SignalAuthorize(ValtorApiErrorCode::AccountIsAlreadyTied, false, 0, 40, "", ""));
    ASSERT_EQ(TopWindow(), "UnlinkDevice");
    ASSERT_TRUE(rig.Click("UnlinkDeviceUnlink"));
    ASSERT_EQ(rig.Api->Unlinks.size(), 1u);
    EXPECT_EQ(rig.Api->Unlinks[0].Email, "kit@mail.example");
    EXPECT_EQ(rig.Api->Unlinks[0].PasswordBase64, Authorization("", Password).PasswordBase64);
}

// Two codes have their own text and two fall back to the general one with the number added, a
// negative code included. After a refusal the form stays open and no sign-in is stored.
TEST_F(LoginGame, EachRefusalShowsItsTextOnTheErrorLine) {
    struct Case {
        int32_t Code;
        std::string Text;
    };
    const std::vector<Case> cases = {
        {1, localization->Find("Error.InvalidEmailOrPassword")},
        {83, localization->Find("Error.EmailNotVerified")},
        {17, Unknown(17)},
        {-1, Unknown(-1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code);
        SignInAnswered(SignalAuthorize(ValtorApiErrorCode(c.Code), false, 0, 0, "", ""));
        EXPECT_EQ(TopWindow(), "LoginGame");
        EXPECT_TRUE(ErrorShown());
        EXPECT_EQ(ErrorText(), c.Text);
        EXPECT_FALSE(data->Has(StoredKeys::Siteauthorize));
    }
}

TEST_F(LoginGame, ASignInToANewProfileStaysInTheGameAndClosesTheWindow) {
    // Entering the game may have validated a token already, so the test looks for one more than
    // before.
    const size_t validations = rig.Api->Count("TokenValidation");
    // The flag after the code is true for a newly made profile. There is nothing to load in that
    // case, so the game scene stays and only the window closes.
    SignInAnswered(SignalAuthorize(ValtorApiErrorCode::Success, true, 0, 0, "kit@mail.example", "Kit"));
    EXPECT_TRUE(data->GetBool(StoredKeys::Siteauthorize));
    EXPECT_EQ(rig.Api->Count("TokenValidation"), validations + 1);
    EXPECT_EQ(Stack(), std::vector<std::string>{"GameplayHud"});
    EXPECT_TRUE(rig.InGame());
    EXPECT_EQ(View()->Password.GetText(), "") << "a closed window keeps no password";
}

TEST_F(LoginGame, ASignInToAnAccountWithAProfileForgetsTheRestoreAnswerAndGoesBackToTheMenu) {
    subscriptions.Clear();  // the game scene's bus goes with the scene
    // Set beforehand, so that its absence after the sign-in shows it was removed and not merely
    // never written.
    data->SetBool(StoredKeys::ProgressIsRestored, true);
    SignInAnswered(SignalAuthorize(ValtorApiErrorCode::Success, false, 0, 0, "kit@mail.example", "Kit"));
    // Stored values are read through the project's container, because the scene's own container
    // goes away on the way back to the menu.
    auto project = rig.Application.Project().Container().Resolve<IDataService>();
    EXPECT_TRUE(project->GetBool(StoredKeys::Siteauthorize));
    EXPECT_FALSE(project->Has(StoredKeys::ProgressIsRestored));
    EXPECT_TRUE(rig.Until([&] { return rig.InMenu(); })) << "the menu runs the start-up again";
    // The scene it pointed to is gone, so the pointer is emptied to keep it from being used again.
    game = nullptr;
}

// The unlink window opens over the form and not in its place. Once the unlink succeeds the form is
// on top again with its password, since it was never closed.
TEST_F(LoginGame, AnAccountTiedToAnotherDeviceLeadsToTheUnlinkWithTheSentAddressAndBackToTheForm) {
    SignInAnswered(SignalAuthorize(ValtorApiErrorCode::AccountIsAlreadyTied, false, 150, 40, "", ""),
                   "Kit <kit@mail.example>");
    EXPECT_EQ(tiedErrors, 1);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameplayHud", "LoginGame", "UnlinkDevice"}));
    auto unlink = game->Resolve<UnlinkDeviceView>();
    // The two amounts travel in the answer itself: 150 and 40 from the signal fill the places of
    // the price text in that order.
    EXPECT_EQ(unlink->UnlinkPriceText->Text(), core::Format(localization->Find("Ui.Unlink.UnlinkPrice"), {150.0f, 40.0f}));
    EXPECT_TRUE(View()->Login.Interactable);

    ASSERT_TRUE(rig.Click("UnlinkDeviceUnlink"));
    ASSERT_EQ(rig.Api->Unlinks.size(), 1u);
    // Typed with a display name, sent without one: the unlink takes the same bare address as the
    // sign-in did.
    EXPECT_EQ(rig.Api->Unlinks[0].Email, "kit@mail.example");
    EXPECT_EQ(rig.Api->Unlinks[0].PasswordBase64, Authorization("", Password).PasswordBase64);
    game->Bus().Fire(SignalUnlinkDeviceResponse(ValtorApiErrorCode::Success));
    rig.Frame();
    EXPECT_EQ(TopWindow(), "LoginGame") << "the player signs in again on the form";
    EXPECT_EQ(View()->Password.GetText(), Password) << "the form beneath kept its fields";
}

// Unlike the other refusals, this one is shown in a window of its own and not on the form's error
// line. The notice carries a link, with its address from the settings and its two texts from the
// localization.
TEST_F(LoginGame, ADeviceTiedToAnotherAccountShowsTheNoticeWithTheUnlinkLink) {
    SignInAnswered(SignalAuthorize(ValtorApiErrorCode::DeviceIsOccupied, false, 0, 0, "", ""));
    EXPECT_EQ(occupiedErrors, 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Type, ErrorType::Error);
    EXPECT_EQ(errors[0].Error, localization->Find("Error.DeviceIsOccupied"));
    // Stops the test when the notice has no link, since the lines below look inside it.
    ASSERT_TRUE(errors[0].Url);
    EXPECT_EQ(errors[0].Url->UrlLink, game->Resolve<UrlSettings>()->UnlinkAccount);
    EXPECT_EQ(errors[0].Url->UrlSignature, localization->Find("Error.CanUnlink"));
    EXPECT_EQ(errors[0].Url->UrlText, localization->Find("Error.CanUnlinkHere"));
    EXPECT_EQ(TopWindow(), "ErrorMessage");
    EXPECT_EQ(game->Resolve<ErrorMessageView>()->Message->Text(), localization->Find("Error.DeviceIsOccupied"));
}

TEST_F(LoginGame, ForgotPasswordOpensTheSitesPage) {
    // The headless opener records addresses instead of starting a browser. The cast reaches that
    // record, and fails with null if another opener is bound.
    auto opener = std::dynamic_pointer_cast<engine::HeadlessUrlOpener>(game->Resolve<engine::IUrlOpener>());
    ASSERT_TRUE(opener);
    ASSERT_TRUE(rig.Click("LoginGameForgotPassword"));
    ASSERT_FALSE(opener->Opened().empty());
    EXPECT_EQ(opener->Opened().back(), game->Resolve<UrlSettings>()->SiteForgotPassword);
}

class Registration : public LoginScreens {
protected:
    void SetUp() override {
        LoginScreens::SetUp();
        // Works on a copy of the settings, changes the two password limits and stores it back, so
        // the other settings keep their values. The length cases below are built around 6 and 20.
        GameSettingVo settings = game->Resolve<IGameSettingsDatabase>()->GameSetting();
        settings.MinimumPasswordSize = 6;
        settings.MaximumPasswordSize = 20;
        game->Resolve<IGameSettingsDatabase>()->SetGameSetting(settings);
    }
    // Not part of the set-up, because some tests have to open another window or deliver a referral
    // code before the form appears.
    void OpenForm() {
        Open("RegistrationWindow");
        ASSERT_EQ(TopWindow(), "Registration");
    }
    std::shared_ptr<RegistrationView> View() { return game->Resolve<RegistrationView>(); }
    void Fill(const std::string& email, const std::string& confirm, const std::string& password,
              const std::string& code = "") {
        Type("RegistrationEmail", View()->Email, email);
        Type("RegistrationConfirmEmail", View()->ConfirmEmail, confirm);
        Type("RegistrationPassword", View()->Password, password);
        // A code that came with a site-referral link locks its field. Typing there is skipped
        // then, and the locked code is the one sent.
        if (View()->ReferralCode.Interactable) Type("RegistrationReferralCode", View()->ReferralCode, code);
    }
    // Imitates the backend's reply to a registration; 0 means success. The reply holds an address
    // and a nickname but no password, so a password seen later must come from the form's own
    // request.
    void Respond(int32_t code) {
        RegisterReply reply;
        reply.Email = "kit@mail.example";
        reply.Nickname = "Kit";
        game->Bus().Fire(SignalRegistrationResponse(ValtorApiErrorCode(code), reply));
        rig.Frame();
    }
};

// The order is empty fields, matching addresses, form of the address, password length, then
// referral code. The first case breaks two rules, an empty password and differing addresses, and
// must report the empty field. Both length limits are inclusive: 6 and 20 characters pass, 5 and
// 21 do not.
TEST_F(Registration, TheLocalChecksRunInOrderAndTheFirstFailureIsShown) {
    struct Case {
        const char* Name;
        std::string Email, Confirm, Password, Code;
        std::string Error;  // empty: sent
    };
    const std::vector<Case> cases = {
        {"empty password before differing e-mails", "a@mail.example", "b@mail.example", "", "",
         localization->Find("Error.EmptyField")},
        {"empty confirmation", "a@mail.example", "", "secret1", "", localization->Find("Error.EmptyField")},
        {"e-mails differing in case", "Kit@mail.example", "kit@mail.example", "secret1", "",
         localization->Find("Error.EmailsDoNotMatch")},
        {"no address", "kit.mail.example", "kit.mail.example", "secret1", "",
         localization->Find("Error.IncorrectEmail")},
        {"five characters", "kit@mail.example", "kit@mail.example", "12345", "",
         core::Format(localization->Find("Error.PasswordTooShort"), {6})},
        {"twenty-one characters", "kit@mail.example", "kit@mail.example", std::string(21, 'p'), "",
         core::Format(localization->Find("Error.PasswordTooLong"), {20})},
        // Three characters of two UTF-16 units each: six units, though twelve bytes.
        {"counted in UTF-16 units", "kit@mail.example", "kit@mail.example", "\xF0\x9F\x90\x88\xF0\x9F\x90\x88"
                                                                              "\xF0\x9F\x90\x88",
         "", ""},
        {"a code that is no number", "kit@mail.example", "kit@mail.example", "secret1", "12ab",
         localization->Find("Error.IncorrectReferralCode")},
        {"six characters", "kit@mail.example", "kit@mail.example", "123456", "", ""},
        {"twenty characters and a code", "Kit <kit@mail.example>", "Kit <kit@mail.example>", std::string(20, 'p'),
         "4321", ""},
    };
    // One open form serves all the cases, and Fill replaces the texts each time. The sent cases
    // get no answer, yet the next press sends again, so this form does not wait as the login form
    // does.
    OpenForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const size_t sent = rig.Api->Registrations.size();
        Fill(c.Email, c.Confirm, c.Password, c.Code);
        ASSERT_TRUE(rig.Click("RegistrationRegister"));
        if (!c.Error.empty()) {
            EXPECT_EQ(rig.Api->Registrations.size(), sent);
            EXPECT_TRUE(View()->IsErrorShown());
            EXPECT_EQ(View()->ErrorText(), c.Error);
            EXPECT_EQ(View()->Email.GetText(), c.Email) << "the texts stay for a correction";
            continue;
        }
        ASSERT_EQ(rig.Api->Registrations.size(), sent + 1);
        const Register& request = rig.Api->Registrations.back();
        // Here the display name is kept, while the login form strips it.
        EXPECT_EQ(request.Email, c.Email) << "sent as typed";
        // Built with the same class and the same password, so only the encoding of the password is
        // compared.
        EXPECT_EQ(request.PasswordBase64, Register("", c.Password, "", std::nullopt).PasswordBase64);
        EXPECT_EQ(request.Ip, "fail") << "no external address is known";
        // An empty field is sent as no code at all, not as 0; "4321" is sent as the number 4321.
        EXPECT_EQ(request.ReferrerCode, c.Code.empty() ? std::nullopt : std::optional<int32_t>(std::stoi(c.Code)));
        EXPECT_FALSE(View()->IsErrorShown());
    }
}

// The player's own code never fills the referrer field: the backend refuses an
// invitation of oneself. Only a site-referral link's inviter code does.
TEST_F(Registration, TheReferrerFieldTakesOnlyTheInvitersCodeFromASiteReferralLink) {
    // The player gets a code of their own first, 77, so that a mix-up with the inviter's 321 would
    // show in the field.
    auto profile = game->Resolve<PlayerProfile>();
    profile->ReferralCode = 77;
    profile->ReferralLink = "https://tindrel.example/r/77";
    game->Bus().Fire(SignalGetReferralCode("https://tindrel.example/r/77", 77));
    rig.Frame();
    OpenForm();
    EXPECT_EQ(View()->ReferralCode.GetText(), "");
    EXPECT_TRUE(View()->ReferralCode.Interactable);
    ASSERT_TRUE(rig.Click("RegistrationClose"));

    std::shared_ptr<IDynamicLinkStrategy> strategy;
    // Several strategies share the interface, so the one for site referrals is picked by its type.
    for (const auto& candidate : game->ResolveAll<IDynamicLinkStrategy>()) {
        if (candidate->Type() == EDynamicLinkDataType::SiteReferral) strategy = candidate;
    }
    ASSERT_TRUE(strategy);
    strategy->Handle(R"({"user_id":321})");
    ASSERT_EQ(rig.Api->Count("SetReferralCode"), 1u);
    // Handling the link only sends a request. The inviter's code takes effect with this answer,
    // after which the field shows 321 and cannot be edited.
    game->Bus().Fire(SignalSiteReferralResponse(ValtorApiErrorCode::Success, 321));
    rig.Frame();
    EXPECT_EQ(profile->ReferralCode, 77) << "the player's own code stays";
    EXPECT_EQ(profile->ReferralLink, "https://tindrel.example/r/77") << "and so does the link to share";

    OpenForm();
    EXPECT_EQ(View()->ReferralCode.GetText(), "321");
    EXPECT_FALSE(View()->ReferralCode.Interactable);
    // No code is given here. The field is locked, so Fill leaves it alone and the request below
    // must still carry 321.
    Fill("kit@mail.example", "kit@mail.example", "secret1");
    ASSERT_TRUE(rig.Click("RegistrationRegister"));
    ASSERT_EQ(rig.Api->Registrations.size(), 1u);
    EXPECT_EQ(rig.Api->Registrations[0].ReferrerCode, std::optional<int32_t>(321));
}

// The replies come without a request before them, as the form reacts to the signal alone. Codes 82
// and 43 have their own texts and 17 gets the general one with its number.
TEST_F(Registration, EachRefusalShowsItsText) {
    struct Case {
        int32_t Code;
        std::string Text;
    };
    const std::vector<Case> cases = {
        {82, localization->Find("Error.EmailAlreadyExists")},
        {43, localization->Find("Error.DeviceIsOccupied")},
        {17, Unknown(17)},
    };
    OpenForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code);
        Respond(c.Code);
        EXPECT_EQ(TopWindow(), "Registration");
        EXPECT_TRUE(View()->IsErrorShown());
        EXPECT_EQ(View()->ErrorText(), c.Text);
    }
    EXPECT_FALSE(data->Has(StoredKeys::Siteauthorize));
    // A refusal must not announce a finished registration or store a sign-in.
    EXPECT_EQ(registrationsComplete, 0);
}

// Opened over another window, a success closes the registration alone: the
// login window's handler of the same sign-in has no window of its own to close.
TEST_F(Registration, ASuccessSignsThePlayerInFillsTheLoginFormAndClosesOnlyItsOwnWindow) {
    // Puts a window beneath the form. If a second handler also closed the top window, this one
    // would be missing from the stack afterwards.
    Open("SurveysWindow");
    OpenForm();
    const size_t validations = rig.Api->Count("TokenValidation");
    Fill("kit@mail.example", "kit@mail.example", "secret1");
    ASSERT_TRUE(rig.Click("RegistrationRegister"));
    Respond(0);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameplayHud", "Surveys"}));
    // The notice carries the localization key itself and not its text, so the key is what is
    // compared.
    EXPECT_EQ(notifications, std::vector<std::string>{"Error.EmailNotVerified"});
    EXPECT_TRUE(data->GetBool(StoredKeys::Siteauthorize));
    EXPECT_EQ(rig.Api->Count("TokenValidation"), validations + 1);
    EXPECT_EQ(registrationsComplete, 1);
    EXPECT_TRUE(rig.InGame()) << "a new profile keeps the game scene";
    EXPECT_EQ(View()->Password.GetText(), "") << "a closed window keeps no password";

    // The login window has not been opened in this test, yet its view exists and its fields can be
    // filled for later.
    auto login = game->Resolve<LoginView>();
    EXPECT_EQ(login->Email.GetText(), "kit@mail.example");
    EXPECT_EQ(login->Password.GetText(), "secret1");
    CloseAllButHud();
    // The filled form is opened and skipped to show that the prepared password is wiped by
    // closing, like one typed by hand.
    Open("LoginGameWindow");
    ASSERT_TRUE(rig.Click("LoginGameSkip"));
    EXPECT_EQ(login->Password.GetText(), "") << "the filled password goes when its window closes";
}

// The window is closed while the request is pending, which empties its password field. The login
// form can then get "secret1" only from what was kept when the request was sent.
TEST_F(Registration, ASuccessAfterTheWindowClosedFillsTheLoginFormWithWhatWasSent) {
    OpenForm();
    Fill("kit@mail.example", "kit@mail.example", "secret1");
    ASSERT_TRUE(rig.Click("RegistrationRegister"));
    ASSERT_TRUE(rig.Click("RegistrationClose"));
    ASSERT_EQ(View()->Password.GetText(), "");
    Respond(0);
    auto login = game->Resolve<LoginView>();
    EXPECT_EQ(login->Email.GetText(), "kit@mail.example");
    EXPECT_EQ(login->Password.GetText(), "secret1");
}

}  // namespace
}  // namespace tindrel::testing
