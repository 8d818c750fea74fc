/*
 * Plays through the menu's screens as a player would and checks texts, focus, requests and
 * analytics on the way to the loading and the game. A test builds a rig, sets the network, the
 * consent or the backend's version, and then mixes clicks with frames. Before each frame the rig
 * walks the recorded API calls and fires the matching answers on the project's bus. In the loading
 * scene a probe copies the screen's state to the rig's list through a static pointer, so the
 * frames can still be read after that scene is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/content/ContentLoader.h"
#include "foundation/content/settings/UrlSettings.h"
#include "foundation/content/settings/VersionSetting.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/WindowState.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalActualVersion.h"
#include "foundation/signals/SignalApplicationInitializationSuccess.h"
#include "foundation/signals/SignalAuthorize.h"
#include "foundation/signals/SignalDeviceTokenAuthorizationSuccess.h"
#include "foundation/signals/SignalTokenValidationSuccess.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/storage/IDataService.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/Installer.h"
#include "platform/engine/HeadlessReachability.h"
#include "platform/engine/HeadlessUrlOpener.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Text.h"
#include "startup/menu/LoginController.h"
#include "startup/menu/MenuInstaller.h"
#include "startup/menu/MenuViews.h"
#include "tests/startup/StartupRig.h"
#include "tests/support/economy/EconomyFakes.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/framework/windows/WindowController.h"
#include "webapi/records/ApplicationInitializationReply.h"
#include "webapi/records/TokenValidationReply.h"

namespace tindrel::testing {
namespace {

// What the loading screen showed at each of its frames, read in the loading
// scene's tick right after its controller's.
struct BarFrame {
    // Step and Progress come from the loading's processor, Bar and ProcessName from the view, so a
    // test can hold what was drawn against what was true.
    std::string Step;
    float Bar = 0.0f;
    float Progress = 0.0f;
    std::string ProcessName;
};

// The container builds the probe from its Deps, so the target list cannot be passed in and travels
// through the static Frames instead.
class LoadScreenProbe final : public di::ITickable {
public:
    using Deps = di::Inject<Menu::LoadScreenView, LoadLevelService>;
    LoadScreenProbe(std::shared_ptr<Menu::LoadScreenView> view, std::shared_ptr<LoadLevelService> loading)
        : _view(std::move(view)), _loading(std::move(loading)) {}
    void Tick() override {
        // Neither the processor nor Frames is checked: a loading must be running and a MenuRig
        // alive whenever this scene ticks.
        auto processor = _loading->CurrentProcessor();
        Frames->push_back(BarFrame{processor->CurrentProcessClassName(), _view->Progress.Value(),
                                   processor->Progress(), _view->ProcessName->Text()});
    }
    // Set by MenuRig's constructor and cleared by its destructor. Being one pointer for the whole
    // process, it allows one living MenuRig at a time.
    static inline std::vector<BarFrame>* Frames = nullptr;

private:
    std::shared_ptr<Menu::LoadScreenView> _view;
    std::shared_ptr<LoadLevelService> _loading;
};

// The loading scene's probe and its own analytics, which the loading analytics take first.
class LoadScreenProbeInstaller final : public di::Installer {
public:
    explicit LoadScreenProbeInstaller(std::shared_ptr<RecordingAnalytics> analytics) : _analytics(std::move(analytics)) {}
    void InstallBindings(di::Container& container) override {
        container.Bind<IAnalyticsWrapper>().FromInstance(std::static_pointer_cast<IAnalyticsWrapper>(_analytics));
        // Nothing resolves the probe, so it has to be created without being asked for.
        container.Bind<LoadScreenProbe>().NonLazy();
    }

private:
    std::shared_ptr<RecordingAnalytics> _analytics;
};

// The application as it runs, with the menu scene's own installer, over a
// backend that answers the menu's requests, and the loading's, in the frame
// after they were sent.
class MenuRig {
public:
    // The probe installer's factory copies the Analytics pointer while Rig is being built, so the
    // events of the loading scene end up in the object the tests read.
    explicit MenuRig(bool consent = true)
        : Rig(true, {}, {[] { return std::make_unique<Menu::MenuInstaller>(ContentFolder()); }},
              {[analytics = Analytics] { return std::make_unique<LoadScreenProbeInstaller>(analytics); }}) {
        LoadScreenProbe::Frames = &Bar;
        // Deleted first, so that a rig without consent starts with no stored answer, whatever the
        // data service held before.
        Project().Resolve<IDataService>()->Delete(StoredKeys::PrivacyPolicy);
        if (consent) Project().Resolve<IDataService>()->SetBool(StoredKeys::PrivacyPolicy, true);
    }
    ~MenuRig() { LoadScreenProbe::Frames = nullptr; }

    di::Container& Project() { return Rig.Composition->ProjectContainer(); }
    engine::HeadlessReachability& Reachability() {
        // A cast to a reference throws when another implementation is bound, so a wrong setup
        // fails here and not later in a test.
        return dynamic_cast<engine::HeadlessReachability&>(*Project().Resolve<engine::IReachability>());
    }
    const std::vector<std::string>& Opened() {
        return dynamic_cast<engine::HeadlessUrlOpener&>(*Project().Resolve<engine::IUrlOpener>()).Opened();
    }
    std::string Text(std::string_view key) { return Project().Resolve<ILocalizationProvider>()->Find(key); }

    // Answers come first: a request recorded during one frame is answered at the start of the
    // next, before the application runs again.
    void Frame() {
        AnswerMenuCalls();
        Rig.Frame();
    }
    // Answers each recorded call once, in order; calls with other names are just passed over.
    // While AnswerMenu is false the cursor stands still, so the calls wait and are answered once
    // it is true again. The size is read anew on each pass, so a request recorded while an answer
    // is being fired is answered in the same walk. The reference to the call is not used after
    // Fire, because a growing list may move its strings.
    void AnswerMenuCalls() {
        di::SignalBus& bus = Project().Bus();
        for (; _answered < Rig.Api->Calls.size() && AnswerMenu; ++_answered) {
            const std::string& call = Rig.Api->Calls[_answered];
            if (call == "ActualVersion") {
                bus.Fire(SignalActualVersion(BackendVersion, ValtorApiErrorCode::Success));
            } else if (call == "DeviceAuthorization") {
                // Set before the signal, so that handlers of the answer already find the API
                // signed in.
                Rig.Api->Authorized = true;
                bus.Fire(SignalDeviceTokenAuthorizationSuccess(ValtorApiErrorCode::Success));
            } else if (call == "TokenValidation") {
                bus.Fire(SignalTokenValidationSuccess(TokenValidationReply{}, ValtorApiErrorCode::Success));
            } else if (call == "ApplicationInitialization") {
                bus.Fire(SignalApplicationInitializationSuccess(ApplicationInitializationReply{},
                                                                ValtorApiErrorCode::Success));
            }
        }
        if (HoldBackendSteps) ReleaseHeld(bus);
    }
    // Tests the condition before each frame and once more after the last: if it already holds no
    // frame is run, otherwise at most limit frames are.
    bool Until(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) Frame();
        return done();
    }

    di::Container* Menu() { return Rig.SceneContainer(GameComposition::MenuContextName); }
    // The focused window of the menu scene; empty outside it.
    std::string MenuFocus() {
        di::Container* menu = Menu();
        return menu ? menu->Resolve<WindowState>()->Name : std::string();
    }

    // Outstanding requests are answered before the press, so the press meets the flow as the next
    // frame would. Requests made by the press itself wait for the next Frame or Click. A failed
    // ASSERT leaves only this method, and the calling test goes on.
    void Click(const std::string& name) {
        ASSERT_TRUE(Rig.Element(name)) << name << " is not on screen";
        AnswerMenuCalls();
        Rig.Click(name);
    }
    UiStage& Stage() { return *Project().Resolve<UiStage>(); }

    // Frames until the menu has handed over to the loading; the requests made until then.
    std::vector<std::string> UntilHandedOver() {
        // An empty list means that the loading never started within the frame limit.
        if (!Until([&] { return Rig.Loading().CurrentProcessor() != nullptr; })) return {};
        return Rig.Api->Calls;
    }

    // Declared before Rig because members are built in this order and Rig's initializer reads it.
    std::shared_ptr<RecordingAnalytics> Analytics = std::make_shared<RecordingAnalytics>();
    std::vector<BarFrame> Bar;
    StartupRig Rig;
    // Starts as the version in the content folder, so the version check passes unless a test
    // changes it before the answer is fired.
    int32_t BackendVersion = ContentLoader(ContentFolder()).Load<VersionSetting>()->Version;
    bool AnswerMenu = true;
    // The loading's four backend requests are answered one every third frame,
    // so the loading screen draws each step.
    bool HoldBackendSteps = false;

private:
    // Keeps the rig from answering the held requests, gathers them in the order they were made and
    // lets one go on every third pass. With all four waiting at pass 7, they are answered at
    // passes 9, 12, 15 and 18. Click comes through here too, so passes can outnumber frames.
    void ReleaseHeld(di::SignalBus& bus) {
        static const std::vector<std::string> held{"GetAdventureMapStats", "GetApplicationSettings",
                                                   "GetAvailableMemberships", "GetOffersAndBonuses"};
        // Written on every pass, so a test's own Silent list does not last while the steps are
        // held.
        Rig.Silent = held;
        for (; _heldSeen < Rig.Api->Calls.size(); ++_heldSeen) {
            const std::string& call = Rig.Api->Calls[_heldSeen];
            if (std::find(held.begin(), held.end(), call) != held.end()) _pending.Calls.push_back(call);
        }
        if (++_frames % 3 == 0 && _pendingAnswered < _pending.Calls.size()) {
            // A recorder holding just this one call, read from cursor 0, makes the shared
            // answering code reply to it and to nothing else.
            RecordingValtorApiManager one;
            one.Calls = {_pending.Calls[_pendingAnswered++]};
            size_t cursor = 0;
            AnswerLoadingRequests(one, bus, cursor);
        }
    }

    // _answered and _heldSeen are positions in the API's call list, _pendingAnswered one in
    // _pending. They only move forward, so a test must not clear or shorten the API's list.
    size_t _answered = 0;
    size_t _heldSeen = 0;
    RecordingValtorApiManager _pending;
    size_t _pendingAnswered = 0;
    int _frames = 0;
};

TEST(MenuScreens, OfflineTheNoticeIsTranslatedReusedOnAFailedRetryAndItsOkSignsIn) {
    MenuRig rig;
    // Offline before the first frame is asked for, so the flow stops ahead of its version request,
    // as the zero counts below confirm.
    rig.Reachability().Set(engine::NetworkReachability::NotReachable);
    ASSERT_TRUE(rig.Until([&] { return rig.MenuFocus() == "NoInternetConnectionWindow"; }));

    // Kept for the whole test: the retry has to reuse this very view, and the second press has to
    // hide it.
    auto view = rig.Menu()->Resolve<Menu::NotificationView>();
    EXPECT_EQ(view->Message->Text(), "No internet connection.");
    EXPECT_EQ(view->Message->Text(), rig.Text("Error.NoInternet"));
    EXPECT_EQ(view->ButtonText->Text(), "OK");
    EXPECT_TRUE(view->IsShown());
    EXPECT_TRUE(rig.Menu()->Resolve<Menu::SplashScreenView>()->IsShown()) << "the notice opens over the splash screen";
    EXPECT_EQ(rig.Rig.Api->Count("ActualVersion"), 0u);

    // Still offline: the retry fails again into the same window.
    rig.Click("Ok");
    EXPECT_EQ(rig.MenuFocus(), "NoInternetConnectionWindow");
    EXPECT_EQ(rig.Menu()->Resolve<WindowController>()->Stack().size(), 2u) << "splash and one notice";
    EXPECT_EQ(rig.Rig.Api->Count("ActualVersion"), 0u);

    rig.Reachability().Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    rig.Click("Ok");
    EXPECT_FALSE(view->IsShown());
    // One call of each kind up to the hand-over shows that the failed retry left no second flow
    // running beside the first.
    const auto calls = rig.UntilHandedOver();
    auto count = [&](const std::string& call) { return std::count(calls.begin(), calls.end(), call); };
    EXPECT_EQ(count("ActualVersion"), 1);
    EXPECT_EQ(count("TokenValidation"), 1);
    EXPECT_EQ(count("ApplicationInitialization"), 1);
    EXPECT_TRUE(rig.Until([&] { return rig.Rig.InGame(); }));
}

TEST(MenuScreens, AFreshDataFolderAsksForThePrivacyPolicyAndAcceptingItSignsIn) {
    MenuRig rig(false);
    // Makes the flow ask for a device sign-in; the rig turns it back to true when it answers that
    // request.
    rig.Rig.Api->Authorized = false;
    ASSERT_TRUE(rig.Until([&] { return rig.MenuFocus() == "PrivacyPolicy"; }));
    auto view = rig.Menu()->Resolve<Menu::PrivacyPolicyView>();
    EXPECT_EQ(view->Message->Text(), "Please accept our privacy policy.");
    EXPECT_FALSE(rig.Menu()->Resolve<Menu::SplashScreenView>()->IsShown()) << "the policy takes the splash's place";

    rig.Click("OpenPrivacyPolicy");
    EXPECT_EQ(rig.Opened(), (std::vector<std::string>{ContentLoader(ContentFolder()).Load<UrlSettings>()->PrivacyPolicy()}));
    EXPECT_EQ(rig.MenuFocus(), "PrivacyPolicy") << "the link leaves the window";
    // The version answer comes before the policy, so its request is already counted while the
    // sign-in still waits for the consent.
    EXPECT_EQ(rig.Rig.Api->Count("ActualVersion"), 1u);
    EXPECT_EQ(rig.Rig.Api->Count("DeviceAuthorization"), 0u) << "no sign-in before the consent";

    rig.Click("AcceptPrivacyPolicy");
    EXPECT_TRUE(rig.Project().Resolve<IDataService>()->GetBool(StoredKeys::PrivacyPolicy));
    // Serves both as the filter and as the expected result: other calls are dropped, and what
    // remains must match in order and without repeats.
    const std::vector<std::string> signIn{"ActualVersion", "DeviceAuthorization", "TokenValidation",
                                          "ApplicationInitialization", "RetrieveProgress"};
    std::vector<std::string> menuCalls;
    for (const auto& call : rig.UntilHandedOver()) {
        if (std::find(signIn.begin(), signIn.end(), call) != signIn.end()) menuCalls.push_back(call);
        if (call == "RetrieveProgress") break;  // the restore check's; the loading asks again
    }
    EXPECT_EQ(menuCalls, signIn);
    EXPECT_TRUE(rig.Until([&] { return rig.Rig.InGame(); }));
}

TEST(MenuScreens, TheLoadingBarIsTheLoadingsProgressAtEachStepAndFullWhenPlayable) {
    MenuRig rig;
    // If every request were answered at once, steps could pass without a frame of their own and
    // the list below would be too short.
    rig.HoldBackendSteps = true;
    ASSERT_TRUE(rig.Until([&] { return rig.Rig.InGame(); }));
    ASSERT_FALSE(rig.Bar.empty());
    std::vector<std::string> steps;
    float last = 0.0f;
    for (const BarFrame& frame : rig.Bar) {
        SCOPED_TRACE(frame.Step);
        EXPECT_FLOAT_EQ(frame.Bar, frame.Progress);
        EXPECT_GE(frame.Bar, last) << "the bar never goes back";
        last = frame.Bar;
        // Notes a step only when the name changes: frames of A, A, B give A, B.
        if (steps.empty() || steps.back() != frame.Step) steps.push_back(frame.Step);
        if (frame.Step == "LoadingPlayerProfileProcess") {
            EXPECT_EQ(frame.ProcessName, "Loading your profile...");
        }
    }
    EXPECT_GE(steps.size(), 5u) << "the bar was drawn through the loading";
    EXPECT_FLOAT_EQ(rig.Bar.back().Bar, 1.0f) << "full by the time the loading screen goes";
    EXPECT_FLOAT_EQ(rig.Rig.Loading().CurrentProcessor()->Progress(), 1.0f);
    // Together with the full bar at the end, this shows that the bar moved and was not full from
    // the start.
    EXPECT_NE(rig.Bar.front().Bar, 1.0f);
}

TEST(MenuScreens, EachFocusLossDuringTheLoadingIsOneEventWithTheRunningStep) {
    MenuRig rig;
    // With this request unanswered the loading stays on its settings step, so the events below
    // have a known name to carry.
    rig.Rig.Silent = {"GetApplicationSettings"};
    ASSERT_TRUE(rig.Until([&] {
        auto processor = rig.Rig.Loading().CurrentProcessor();
        return processor && processor->CurrentProcessClassName() == "LoadingApplicationSettingProcess";
    }));
    // Two losses with a regain between them give two events; the regain adds none.
    rig.Rig.Application.SetFocus(false);
    rig.Rig.Application.SetFocus(true);
    rig.Rig.Application.SetFocus(false);
    EXPECT_EQ(rig.Analytics->Events,
              (std::vector<std::string>{"loading.focus process=LoadingApplicationSettingProcess",
                                        "loading.focus process=LoadingApplicationSettingProcess"}));
    rig.Rig.Application.Quit();
    // Quitting adds the third event, under its own name but with the same step.
    EXPECT_EQ(rig.Analytics->Events.back(), "loading.quit process=LoadingApplicationSettingProcess");
    EXPECT_EQ(rig.Analytics->Events.size(), 3u);
}

// An error notice, then on its retry an update notice: the one window takes
// the second notice's text, kind and caption.
TEST(MenuScreens, AnUpdateNoticeReplacesTheErrorOpensTheStoreAndStays) {
    MenuRig rig;
    // Any difference would do for a failed check only if it were higher; here the backend is one
    // version ahead of the content, which leads to the update notice.
    rig.BackendVersion += 1;
    rig.Reachability().Set(engine::NetworkReachability::NotReachable);
    ASSERT_TRUE(rig.Until([&] { return rig.MenuFocus() == "NoInternetConnectionWindow"; }));
    auto view = rig.Menu()->Resolve<Menu::NotificationView>();
    EXPECT_EQ(view->ButtonText->Text(), "OK");
    rig.Reachability().Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    rig.Click("Ok");
    // The press closes the first notice, so seeing the same window name again means that it was
    // opened a second time, now by the version answer.
    ASSERT_TRUE(rig.Until([&] { return rig.MenuFocus() == "NoInternetConnectionWindow"; }));
    EXPECT_EQ(rig.Menu()->Resolve<WindowController>()->Stack().size(), 2u) << "splash and one notice";
    EXPECT_EQ(view->Message->Text(), rig.Text("Error.NeedUpdate"));
    EXPECT_EQ(view->ButtonText->Text(), "Update");
    // The notice stays open, so the second press finds the same button and opens the link again,
    // hence two opened addresses.
    rig.Click("Ok");
    rig.Click("Ok");
    EXPECT_EQ(rig.Opened().size(), 2u);
    EXPECT_EQ(rig.Opened().front(), ContentLoader(ContentFolder()).Load<UrlSettings>()->ApplicationLink());
    EXPECT_EQ(rig.MenuFocus(), "NoInternetConnectionWindow");
    EXPECT_EQ(view->ButtonText->Text(), "Update");
    EXPECT_EQ(rig.Rig.Api->Count("ActualVersion"), 1u) << "an update is no retry";
}

TEST(MenuScreens, TheLoginFormChecksItsFieldsSendsTheLoginAndNeverLogsThePassword) {
    MenuRig rig;
    rig.AnswerMenu = false;  // the flow waits on its version answer; the form is opened by hand
    ASSERT_TRUE(rig.Until([&] { return rig.MenuFocus() == "SplashScreen"; }));
    rig.Menu()->Bus().Fire(SignalWindowOpen("LoginWindow"));
    rig.Frame();
    ASSERT_EQ(rig.MenuFocus(), "LoginWindow");
    auto view = rig.Menu()->Resolve<Menu::LoginView>();
    auto errorShown = [&] { return view->Error->Widget()->GetNode().ActiveSelf(); };
    EXPECT_FALSE(errorShown());

    // Pressed with both fields still empty.
    rig.Click("Login");
    EXPECT_TRUE(errorShown());
    EXPECT_EQ(view->Error->Text(), "Please fill in both fields.");
    // The tap starts the edit that InsertText types into.
    rig.Click("Email");
    view->Email.InsertText("kit+cats@mail.example.travel");
    EXPECT_FALSE(errorShown()) << "typing hides the error";
    EXPECT_EQ(view->Error->Text(), "");

    // Starts capturing before the password is typed, so the check covers the typing as well as the
    // login.
    core::LogCapture log;
    const std::string password = "s3cret-Pa55";
    rig.Click("Password");
    view->Password.InsertText(password);
    rig.Click("Login");
    ASSERT_EQ(rig.Rig.Api->Authorizations.size(), 1u);
    EXPECT_EQ(rig.Rig.Api->Authorizations[0].Email, "kit+cats@mail.example.travel");
    // The expected value is built by the same Authorization class. This pins that the typed
    // password reaches the API through it, not how the encoding works.
    EXPECT_EQ(rig.Rig.Api->Authorizations[0].PasswordBase64, Authorization("", password).PasswordBase64);
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find(password), std::string::npos) << line;
    EXPECT_EQ(view->Password.DisplayText().find(password), std::string::npos);

    // Fired by hand, since the rig has no answer for a login request.
    rig.Project().Bus().Fire(SignalAuthorize(ValtorApiErrorCode::InvalidEmailOrPassword, false, 0, 0, "", ""));
    EXPECT_TRUE(errorShown());
    EXPECT_EQ(view->Error->Text(), rig.Text("Error.InvalidEmailOrPassword"));
    // The press on Login ended the edit: the player taps the field again to type.
    rig.Click("Password");
    view->Password.DeleteBackward();
    EXPECT_FALSE(errorShown()) << "typing in the other field hides it too";

    // The address differs from the typed one, so the check proves that the profile takes it from
    // the answer and not from the form.
    rig.Project().Bus().Fire(SignalAuthorize(ValtorApiErrorCode::Success, false, 0, 0, "kit@mail.example", "Kit"));
    auto profile = rig.Project().Resolve<PlayerProfile>();
    EXPECT_EQ(profile->Email, "kit@mail.example");
    EXPECT_EQ(profile->Nick, "Kit");

    // The flow still waits for its version answer, so closing the form uncovers the splash screen
    // and does not lead on to the loading.
    rig.Click("Skip");
    EXPECT_EQ(rig.MenuFocus(), "SplashScreen");
}

TEST(MenuScreens, TheEmailCheckTakesWhatTheBackendTakes) {
    struct Case {
        const char* Email;
        bool Valid;
    };
    // Rows close to each other show where the line runs. The last label may be long or hold digits
    // and hyphens, as in xn--p1ai, but a single letter as in mail.e is refused, and so are an
    // empty label and one that begins with a hyphen.
    const Case cases[] = {
        {"kit@mail.example", true},
        {"kit+cats@mail.example", true},
        {"first.last-name_1@sub.mail.example", true},
        {"kit@mail.photography", true},
        {"kit@mail.xn--p1ai", true},
        {"kit@10.0.0.1", false},
        {"kit@example", false},
        {"@mail.example", false},
        {"kit@", false},
        {"kit@@mail.example", false},
        {"kit@mail..example", false},
        {"kit@-mail.example", false},
        {"kit cat@mail.example", false},
        {"kit@mail.e", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Menu::LoginController::IsEmail(c.Email), c.Valid) << c.Email;
    // 250 letters and the 13 characters of the domain make 263. The same domain passes above, so
    // it is the length that is refused.
    EXPECT_FALSE(Menu::LoginController::IsEmail(std::string(250, 'k') + "@mail.example"));
}

}  // namespace
}  // namespace tindrel::testing
