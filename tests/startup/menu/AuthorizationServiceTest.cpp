/*
 * Drives the menu's sign-in flow over a scripted transport and judges it by three records: the
 * requests sent, the signals fired and the game loads asked for. The flow checks the version,
 * validates a stored token or first gets one by device login, initializes the account and then
 * loads the game; a first start also asks for the saved progress, and a time-out leads to a status
 * check. MenuFlowRig scripts a run that succeeds. A test changes replies or stored data, lets
 * Start build the service and step the frames, and then compares the records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/account/NetRequestService.h"
#include "economy/account/RestoreSavesService.h"
#include "foundation/content/settings/UrlSettings.h"
#include "foundation/content/settings/VersionSetting.h"
#include "foundation/persistence/RemoteBackupState.h"
#include "foundation/profile/RemoteProfile.h"
#include "foundation/signals/SignalError.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/storage/DataService.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/engine/HeadlessReachability.h"
#include "startup/menu/AuthorizationService.h"
#include "tests/support/backend/BackendRig.h"
#include "tests/support/di/RecordingSignalLog.h"
#include "tests/support/foundation/EchoLocalization.h"
#include "tests/support/foundation/RecordingLoadLevelService.h"

namespace tindrel::testing {
namespace {

using Lines = std::vector<std::string>;

// Kept without the placeholder that the rig appends for the setting, so that it matches as a
// prefix whatever the request carries after it.
constexpr std::string_view StatusAddress = "https://status.invalid/status?json=";
// The default version reply is also 3, so the check passes; the cases that answer 4 end on the
// update notice.
constexpr int32_t ClientVersion = 3;

// The menu flow over the real facade, client, restore check and plain getter,
// with the transport scripted. By default it is a later start: a token, the
// privacy consent and the restore answer are stored, and every reply succeeds.
class MenuFlowRig {
public:
    MenuFlowRig() {
        Reply("mergeclientversion", R"({"Status":0,"Version":3})");
        Reply("profile", R"({"Status":0,"Token":"device-token"})");
        Reply("validation", R"({"Status":0,"Balance":40,"Science":9})");
        Reply("applicationinitialization",
              R"({"Status":0,"Nick":"Kit","ReferralCode":31,"ReferralLink":"https://r/31","Email":"kit@example.com",)"
              R"("IsMailConfirmed":true,"IsMembershipSubscriptionPurchaseAvailable":true,"NicknameChangePrice":250})");
        Reply("retrieveprogress", R"({"Status":0,"UserProgress":"{}","TutorialProgress":"{}"})");
        Data->SetBool(StoredKeys::PrivacyPolicy, true);
        Data->SetBool(StoredKeys::ProgressIsRestored, true);
        Rig.Prefs.SetString("ValtorApi.Token", "stored-token");
        Urls->GameServerStatus = std::string(StatusAddress) + "{0}";
        Version->Version = ClientVersion;
        // Writes a notice as its type number and text, for example "notice(2,Error.NoInternet)".
        // The Notice strings of the stop cases are the part between the brackets, so both must
        // change together.
        Log.Record<SignalError>("notice", [](const SignalError& s) {
               return std::to_string(static_cast<int>(s.Type)) + "," + s.Error;
           })
            .Record<SignalWindowOpen>("open", [](const SignalWindowOpen& s) { return s.WindowType; });
    }

    // Every later request of that path word gets this answer.
    void Reply(const std::string& path, const std::string& body, long status = 200) {
        // Tests call this for paths the constructor has already scripted and rely on the later
        // reply taking the place of the earlier one.
        Rig.Fake->When("https://backend.invalid/" + path).Reply(status, body);
    }
    // Answers a single request, after which the path goes back to its standing reply. A version
    // reply of Status 7 given this way stops the first run, and the retry gets Version 3 again.
    void ReplyOnce(const std::string& path, const std::string& body) {
        Rig.Fake->When("https://backend.invalid/" + path).Once().Reply(200, body);
    }
    // Fails the request without any reply. The cases that use it expect the flow to ask the status
    // address next.
    void TimeOut(const std::string& path) {
        Rig.Fake->When("https://backend.invalid/" + path).NetworkError("Operation timed out");
    }

    // The service is made here and not in the constructor, so a test can first change the stored
    // data, the replies or the reachability. The facade and the restore check are initialized
    // before the service, whose own Initialize sets the flow going.
    void Start() {
        Rig.Facade->Initialize();
        Restore->Initialize();
        Service = std::make_shared<Menu::AuthorizationService>(Data, Net, Loader, Rig.Bus, Version, Settings, Urls,
                                                               Restore, Rig.Facade, Texts, Remote, Reachability);
        Service->Initialize();
        Settle();
    }

    // Frames until nothing is in flight.
    void Settle() {
        // The number of frames is fixed and nothing looks at the transport, so a flow that needs
        // more than 20 frames would be checked too early.
        for (int i = 0; i < 20; ++i) Rig.Frame();
    }

    // Path words of the backend requests, and "status" for the status check.
    Lines Requests() const {
        Lines paths;
        for (const auto& request : Rig.Fake->Requests()) {
            std::string url = request.Url;
            // Tested first, because the code below cuts off the length of the backend's address,
            // which is a different one.
            if (url.starts_with(StatusAddress)) {
                paths.push_back("status");
                continue;
            }
            std::string rest = url.substr(std::string("https://backend.invalid/").size());
            // Drops the query: "profile?a=1" becomes "profile". Without a question mark, find
            // gives npos and substr keeps the whole rest.
            paths.push_back(rest.substr(0, rest.find('?')));
        }
        return paths;
    }

    // The notice lines only ("notice(type,text)").
    Lines Notices() const {
        Lines notices;
        for (const auto& line : Log.Lines) {
            if (line.starts_with("notice")) notices.push_back(line);
        }
        return notices;
    }

    // Must stay the first member. The others are built from its parts and some keep plain pointers
    // or references into it, so it has to be made before them and destroyed after them.
    FacadeRig Rig;
    // The empty shared_ptr given as owner makes a pointer that refers to Prefs but owns nothing,
    // so releasing the data service does not try to delete a member of Rig.
    std::shared_ptr<IDataService> Data =
        std::make_shared<DataService>(std::shared_ptr<prefs::IPlayerPrefs>(std::shared_ptr<void>(), &Rig.Prefs));
    // Points at the web service in the same way, without owning it; Rig keeps it alive.
    std::shared_ptr<INetRequestService> Net = std::make_shared<NetRequestService>(
        std::shared_ptr<web::IWebRequestService>(std::shared_ptr<void>(), Rig.Service.get()));
    std::shared_ptr<RecordingLoadLevelService> Loader = std::make_shared<RecordingLoadLevelService>();
    std::shared_ptr<VersionSetting> Version = std::make_shared<VersionSetting>();
    std::shared_ptr<WebApiSettings> Settings = std::make_shared<WebApiSettings>(Rig.Assets.Settings);
    std::shared_ptr<UrlSettings> Urls = std::make_shared<UrlSettings>();
    std::shared_ptr<RestoreSavesService> Restore = std::make_shared<RestoreSavesService>(
        Rig.Bus, Data, Rig.Facade, std::make_shared<RemoteBackupState>());
    std::shared_ptr<EchoLocalization> Texts = std::make_shared<EchoLocalization>();
    std::shared_ptr<RemoteProfile> Remote = std::make_shared<RemoteProfile>();
    std::shared_ptr<engine::HeadlessReachability> Reachability = std::make_shared<engine::HeadlessReachability>();
    RecordingSignalLog Log{*Rig.Bus};
    // Null until Start, or until a test builds the service itself.
    std::shared_ptr<Menu::AuthorizationService> Service;
};

const std::string Splash = "open(SplashScreenWindow)";
const std::string NoticeWindow = "open(NotificationWindow)";

TEST(AuthorizationService, ALaterStartValidatesTheStoredTokenAndLoadsTheGame) {
    MenuFlowRig rig;
    rig.Start();
    // The stored token goes straight to validation, so there is no "profile" request. The stored
    // restore answer likewise keeps "retrieveprogress" out of the list.
    EXPECT_EQ(rig.Requests(), (Lines{"mergeclientversion", "validation", "applicationinitialization"}));
    EXPECT_EQ(rig.Log.Lines, (Lines{Splash}));
    // One load, with false. The first start, which goes through the restore check, ends with true
    // instead.
    EXPECT_EQ(rig.Loader->GameLoads, (std::vector<bool>{false}));

    // The remote profile starts over and takes the reply's account data.
    const RemoteProfileVo& data = *rig.Remote->Data();
    EXPECT_EQ(data.Nick, "Kit");
    EXPECT_EQ(data.Email, "kit@example.com");
    EXPECT_EQ(data.ReferralCode, 31);
    EXPECT_EQ(data.ReferralLink, "https://r/31");
    EXPECT_TRUE(data.IsMailConfirmed);
    EXPECT_TRUE(data.IsMembershipSubscriptionPurchaseAvailable);
    EXPECT_EQ(data.ChangeNickNamePrice, 250);
    EXPECT_TRUE(data.ActiveBonuses.empty());
    // Nothing in the rig stores this flag beforehand; it comes from an initialization reply that
    // carries an email.
    EXPECT_TRUE(rig.Data->Has(StoredKeys::Siteauthorize));
}

TEST(AuthorizationService, AFirstStartAsksForConsentThenSignsInByDeviceAndChecksTheRestore) {
    MenuFlowRig rig;
    // Removing the consent, the restore answer and the token turns the rig's later start into a
    // first one.
    rig.Data->Delete(StoredKeys::PrivacyPolicy);
    rig.Data->Delete(StoredKeys::ProgressIsRestored);
    rig.Rig.Prefs.DeleteKey("ValtorApi.Token");
    rig.Start();
    // The version is asked without consent, but the sign-in is held back until SignIn is called.
    EXPECT_EQ(rig.Requests(), (Lines{"mergeclientversion"}));
    EXPECT_EQ(rig.Log.Lines, (Lines{Splash, "open(PrivacyPolicyWindow)"}));

    rig.Data->SetBool(StoredKeys::PrivacyPolicy, true);
    rig.Service->SignIn();
    rig.Settle();
    // The device login comes first and its token is then validated like a stored one. The saved
    // progress is asked for last, after the account is initialized and before the game load.
    EXPECT_EQ(rig.Requests(),
              (Lines{"mergeclientversion", "profile", "validation", "applicationinitialization", "retrieveprogress"}));
    EXPECT_EQ(rig.Loader->GameLoads, (std::vector<bool>{true}));
    EXPECT_TRUE(rig.Data->Has(StoredKeys::ProgressIsRestored));

    // Once under way, a second consent does not sign in again.
    rig.Service->SignIn();
    rig.Settle();
    EXPECT_EQ(rig.Requests().size(), 5u);
}

TEST(AuthorizationService, AnInitializationWithoutEmailLeavesTheSiteFlagAsItWas) {
    // Both starting values are needed to show that an empty email neither sets the flag nor clears
    // it.
    for (bool stored : {false, true}) {
        MenuFlowRig rig;
        rig.Reply("applicationinitialization", R"({"Status":0,"Nick":"Kit","Email":""})");
        if (stored) rig.Data->SetBool(StoredKeys::Siteauthorize, true);
        rig.Start();
        EXPECT_EQ(rig.Data->Has(StoredKeys::Siteauthorize), stored);
        EXPECT_EQ(rig.Loader->GameLoads.size(), 1u);
    }
}

struct StopCase {
    const char* Name;
    // Runs after the rig's default script and before Start, so it needs to change only what makes
    // the flow stop.
    std::function<void(MenuFlowRig&)> Script;
    // The requests expected, in the order they are sent; the last one shows how far the flow got.
    Lines Requests;
    std::string Notice;  // "type,text"
};

// With the consent stored, the sign-in goes out beside the version request.
const Lines UpToVersion{"mergeclientversion", "validation", "status"};
const Lines UpToValidation{"mergeclientversion", "validation"};
const Lines UpToInitialization{"mergeclientversion", "validation", "applicationinitialization"};

// Type 3 stands with the update notice alone, and the other notices have type 2. A code or
// nickname is appended to the text: Status 30 gives "Error.UnknownError (30)", and a blocked
// account named Kit gives "Error.UserInBlackListKit".
std::vector<StopCase> StopCases() {
    // Lets the version time out and scripts the status reply that follows. Code and body are
    // captured by value because the script runs after this function has returned. The reply picks
    // the notice: 112 and 113 have texts of their own, 5 means temporarily unavailable, 0 gives
    // code -1, and an HTTP error or a body that is not JSON gives no code.
    auto status = [](long code, std::string body) {
        return [code, body](MenuFlowRig& rig) {
            rig.TimeOut("mergeclientversion");
            rig.Rig.Fake->When(std::string(StatusAddress)).Reply(code, body);
        };
    };
    auto reply = [](std::string path, std::string body) {
        return [path, body](MenuFlowRig& rig) { rig.Reply(path, body); };
    };
    return {
        {"offline", [](MenuFlowRig& rig) { rig.Reachability->Set(engine::NetworkReachability::NotReachable); }, {},
         "2,Error.NoInternet"},
        {"another version", reply("mergeclientversion", R"({"Status":0,"Version":4})"), UpToValidation,
         "3,Error.NeedUpdate"},
        {"another version, and the sign-in beside it fails",
         [](MenuFlowRig& rig) {
             // Both requests sent side by side go wrong, yet one notice is expected: the version's
             // answer decides, and the refused validation adds no blacklist notice.
             rig.Reply("mergeclientversion", R"({"Status":0,"Version":4})");
             rig.Reply("validation", R"({"Status":4})");
         },
         UpToValidation, "3,Error.NeedUpdate"},
        {"version code 7", reply("mergeclientversion", R"({"Status":7})"), UpToValidation,
         "2,Error.UnknownError (7)"},
        {"version time-out, status does not answer",
         [](MenuFlowRig& rig) {
             rig.TimeOut("mergeclientversion");
             // With no answer from the status address either, the notice carries no code, unlike
             // the -1 shown when that address reports Status 0.
             rig.Rig.Fake->When(std::string(StatusAddress)).NetworkError();
         },
         UpToVersion, "2,Error.UnknownError"},
        {"version time-out, status HTTP error", status(503, "busy"), UpToVersion, "2,Error.UnknownError"},
        {"version time-out, status not JSON", status(200, "<html>"), UpToVersion, "2,Error.UnknownError"},
        {"version time-out, servers up", status(200, R"({"Status":0})"), UpToVersion, "2,Error.UnknownError (-1)"},
        {"version time-out, server update", status(200, R"({"Status":112})"), UpToVersion,
         "2,Error.UndergoingServerUpdate"},
        {"version time-out, maintenance", status(200, R"({"Status":113})"), UpToVersion,
         "2,Error.UndergoingServerMaintenance"},
        {"version time-out, other status", status(200, R"({"Status":5})"), UpToVersion,
         "2,Error.ServerTemporarilyUnavailable"},
        {"validation blocked", reply("validation", R"({"Status":4})"), UpToValidation, "2,Error.UserInBlackList"},
        {"validation invalid token", reply("validation", R"({"Status":14})"), UpToValidation, "2,Error.InvalidToken"},
        {"validation code 30", reply("validation", R"({"Status":30})"), UpToValidation, "2,Error.UnknownError (30)"},
        {"validation time-out, maintenance",
         [](MenuFlowRig& rig) {
             // A time-out at validation leads to the same status check as one at the version, and
             // to the same maintenance notice.
             rig.TimeOut("validation");
             rig.Rig.Fake->When(std::string(StatusAddress)).Reply(200, R"({"Status":113})");
         },
         {"mergeclientversion", "validation", "status"}, "2,Error.UndergoingServerMaintenance"},
        {"initialization blocked, with the nickname", reply("applicationinitialization", R"({"Status":4,"Nick":"Kit"})"),
         UpToInitialization, "2,Error.UserInBlackListKit"},
        {"initialization invalid token", reply("applicationinitialization", R"({"Status":14})"), UpToInitialization,
         "2,Error.InvalidToken"},
        {"initialization code 9", reply("applicationinitialization", R"({"Status":9})"), UpToInitialization,
         "2,Error.UnknownError (9)"},
        {"initialization without a token",
         [](MenuFlowRig& rig) {
             rig.Reply("applicationinitialization", R"({"Status":28})");
             rig.Data->SetBool(StoredKeys::Siteauthorize, true);
         },
         UpToInitialization, "2,Error.UnknownError (28)"},
        {"initialization time-out, servers up",
         [](MenuFlowRig& rig) {
             rig.TimeOut("applicationinitialization");
             rig.Rig.Fake->When(std::string(StatusAddress)).Reply(200, R"({"Status":0})");
         },
         {"mergeclientversion", "validation", "applicationinitialization", "status"}, "2,Error.UnknownError (-1)"},
        {"device login refused",
         [](MenuFlowRig& rig) {
             // Without a token the flow asks for "profile" in place of "validation", so a refusal
             // there leaves nothing to validate.
             rig.Rig.Prefs.DeleteKey("ValtorApi.Token");
             rig.Reply("profile", R"({"Status":11})");
         },
         {"mergeclientversion", "profile"}, "2,Error.UnknownError (11)"},
    };
}

TEST(AuthorizationService, EveryStopShowsOneNoticeAndGoesNoFurther) {
    for (const auto& c : StopCases()) {
        SCOPED_TRACE(c.Name);
        MenuFlowRig rig;
        c.Script(rig);
        rig.Start();
        EXPECT_EQ(rig.Requests(), c.Requests);
        // The whole log is compared, so a second notice or any further window fails the case, as
        // does a notice window opened before its notice is fired.
        EXPECT_EQ(rig.Log.Lines, (Lines{Splash, "notice(" + c.Notice + ")", NoticeWindow}));
        EXPECT_TRUE(rig.Loader->GameLoads.empty());
    }
}

TEST(AuthorizationService, AnInitializationWithoutATokenDropsTheSiteFlag) {
    MenuFlowRig rig;
    rig.Reply("applicationinitialization", R"({"Status":28})");
    rig.Data->SetBool(StoredKeys::Siteauthorize, true);
    rig.Start();
    // Code 28 removes a stored flag, whereas a successful reply with an empty email leaves it
    // alone.
    EXPECT_FALSE(rig.Data->Has(StoredKeys::Siteauthorize));
}

TEST(AuthorizationService, ARefusedGameLoadEndsOnANoticeWithTheRetry) {
    MenuFlowRig rig;
    rig.Loader->Refuse = true;
    rig.Start();
    EXPECT_EQ(rig.Notices(), (Lines{"notice(2,Error.UnknownError)"}));
    rig.Loader->Refuse = false;
    // The refusal has ended the flow, so Authorize may start it again; after an accepted load the
    // same call does nothing.
    rig.Service->Authorize();
    rig.Settle();
    // The refused load is recorded too: one from the first run and one from the retry.
    EXPECT_EQ(rig.Loader->GameLoads.size(), 2u);
    EXPECT_EQ(rig.Notices().size(), 1u);
}

TEST(AuthorizationService, TheRetryRunsTheWholeFlowAgainFromTheVersion) {
    MenuFlowRig rig;
    rig.ReplyOnce("mergeclientversion", R"({"Status":7})");
    rig.Start();
    ASSERT_EQ(rig.Notices().size(), 1u);

    rig.Service->Authorize();
    rig.Settle();
    // The first run sends its validation beside the version request before Status 7 stops it. The
    // retry begins at the version again instead of going on from the validation, which makes five
    // requests in all.
    EXPECT_EQ(rig.Requests(),
              (Lines{"mergeclientversion", "validation", "mergeclientversion", "validation", "applicationinitialization"}));
    EXPECT_EQ(rig.Notices().size(), 1u);
    EXPECT_EQ(rig.Loader->GameLoads.size(), 1u);
}

TEST(AuthorizationService, AStartWhileTheFlowRunsIsIgnored) {
    MenuFlowRig rig;
    rig.Start();
    // The flow has handed over; nothing starts it again.
    rig.Service->Authorize();
    rig.Settle();
    // Still the three requests of a single run, although Authorize was called once more after the
    // game load.
    EXPECT_EQ(rig.Requests().size(), 3u);

    MenuFlowRig waiting;
    // Keeps the validation open for good, so the flow is still running when Authorize is called
    // twice below.
    waiting.Rig.Fake->When("https://backend.invalid/validation").NeverAnswer();
    waiting.Start();
    waiting.Service->Authorize();
    waiting.Service->Authorize();
    waiting.Settle();
    EXPECT_EQ(waiting.Requests(), (Lines{"mergeclientversion", "validation"}));
}

TEST(AuthorizationService, ARetryAfterAFailedLoginHandlesTheNextValidationOnce) {
    for (const char* failing : {"profile", "applicationinitialization"}) {
        SCOPED_TRACE(failing);
        MenuFlowRig rig;
        rig.Rig.Prefs.DeleteKey("ValtorApi.Token");
        rig.ReplyOnce(failing, R"({"Status":11})");
        rig.Start();
        ASSERT_EQ(rig.Notices().size(), 1u);
        for (int retry = 0; retry < 3; ++retry) {
            // Scripted anew for each retry, because the run before it has used up the single
            // reply. None is left after the loop, so the last Authorize succeeds.
            rig.ReplyOnce(failing, R"({"Status":11})");
            rig.Service->Authorize();
            rig.Settle();
        }
        rig.Service->Authorize();
        rig.Settle();
        Lines requests = rig.Requests();
        // There are five runs: the start, three failing retries and one that succeeds. When
        // "profile" fails, only the last run reaches the initialization, so it is asked once; when
        // the initialization itself fails, each run asks for it, which gives 5. A handler left
        // over from a failed run would answer the next validation as well and raise the count.
        EXPECT_EQ(std::count(requests.begin(), requests.end(), "applicationinitialization"),
                  std::string(failing) == "profile" ? 1 : 5);
        // One notice for the start and one for each of the three failing retries; the last run
        // adds none.
        EXPECT_EQ(rig.Notices().size(), 4u);
        EXPECT_EQ(rig.Loader->GameLoads.size(), 1u);
    }
}

TEST(AuthorizationService, RepliesAfterTheMenuHasGoneAreDropped) {
    MenuFlowRig rig;
    rig.TimeOut("mergeclientversion");
    rig.Rig.Fake->When(std::string(StatusAddress)).Reply(200, R"({"Status":113})");
    // Repeats the steps of Start without its Settle, because the flow has to be stopped halfway.
    rig.Rig.Facade->Initialize();
    rig.Restore->Initialize();
    rig.Service = std::make_shared<Menu::AuthorizationService>(rig.Data, rig.Net, rig.Loader, rig.Rig.Bus,
                                                               rig.Version, rig.Settings, rig.Urls, rig.Restore,
                                                               rig.Rig.Facade, rig.Texts, rig.Remote,
                                                               rig.Reachability);
    rig.Service->Initialize();
    // The version times out and the status check goes out; then the scene ends.
    for (int i = 0; i < 3 && rig.Requests().size() < UpToVersion.size(); ++i) rig.Rig.Frame();
    ASSERT_EQ(rig.Requests(), UpToVersion);
    rig.Service->Dispose();
    // Drops the test's own reference after Dispose, so the frames that follow deliver the reply
    // with the service already given up.
    rig.Service.reset();
    rig.Settle();
    // The status reply is 113, which shows the maintenance notice when the menu is still there, as
    // the stop cases expect.
    EXPECT_TRUE(rig.Notices().empty());
}

}  // namespace
}  // namespace tindrel::testing
