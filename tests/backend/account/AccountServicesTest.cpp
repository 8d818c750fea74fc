/*
 * Drives the account services by the signals, stored keys and web replies they react to, and
 * checks what they fire, store or call in turn. Most tests build one service over an in-memory
 * store, a signal bus and recording fakes, then play the backend's part by firing the answer
 * themselves; the deposit test over the peer sends real requests through the facade instead. A
 * service hears nothing until Initialize, so recorders and stored keys are set up before that call
 * where the start itself is under test. Services with a Dispose are disposed before the bus they
 * listen on goes away.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/account/AuthorizedContentManager.h"
#include "backend/account/DLSiteReferralStrategy.h"
#include "backend/account/DepositManager.h"
#include "backend/account/DynamicLinksWrapper.h"
#include "backend/account/LoginSuggestManager.h"
#include "backend/account/MorvaneAdService.h"
#include "backend/account/NetRequestService.h"
#include "backend/account/UnlinkDeviceService.h"
#include "backend/account/ValtorMergeNetworkService.h"
#include "foundation/content/settings/ServerSettingDatabase.h"
#include "foundation/signals/SignalAuthorize.h"
#include "foundation/signals/SignalAuthorizedContentAvailability.h"
#include "foundation/signals/SignalCompletedDepositFromSiteToGame.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "foundation/signals/SignalGetReferralCode.h"
#include "foundation/signals/SignalHardBalance.h"
#include "foundation/signals/SignalSiteBalance.h"
#include "foundation/signals/SignalSiteReferralResponse.h"
#include "foundation/signals/SignalSiteReferrerCode.h"
#include "foundation/signals/SignalSyncTime.h"
#include "foundation/signals/SignalTimeUpdated.h"
#include "foundation/signals/SignalTokenValidationError.h"
#include "foundation/signals/SignalTokenValidationSuccess.h"
#include "foundation/storage/DataService.h"
#include "foundation/utils/DateTimeHelper.h"
#include "platform/core/Log.h"
#include "platform/core/TimeSpan.h"
#include "platform/prefs/MemoryPlayerPrefs.h"
#include "tests/support/backend/BackendRig.h"
#include "tests/support/di/RecordingSignalLog.h"
#include "tests/support/economy/EconomyFakes.h"
#include "tests/support/economy/RecordingPopUpQueue.h"
#include "tests/support/foundation/ManualTimeProvider.h"
#include "tests/support/foundation/RecordingValtorApiManager.h"

namespace tindrel::testing {
namespace {

using Lines = std::vector<std::string>;

// Each call makes a separate, empty store. A test that needs data to outlive a service keeps the
// pointer and hands it to the next one.
std::shared_ptr<DataService> MemoryData() {
    return std::make_shared<DataService>(std::make_shared<prefs::MemoryPlayerPrefs>());
}

std::shared_ptr<ServerSettingDatabase> DepositLimits(int lower, int upper) {
    ServerSettingVo setting;
    setting.DepositLowerLimit = lower;
    setting.DepositUpperLimit = upper;
    auto database = std::make_shared<ServerSettingDatabase>();
    database->SetSetting(setting);
    return database;
}

// Plays the backend's successful answer to a site balance request, so a DepositManager can be fed
// without any request being made.
void SiteBalance(di::SignalBus& bus, int32_t balance) {
    GetSiteBalanceReply reply;
    reply.ValtorBalance = balance;
    bus.Fire(SignalSiteBalance(ValtorApiErrorCode::Success, reply));
}

// Starts from a site balance of 0 until the first answer, and each answer replaces the last:
// min(500, 300) = 300, then min(100, 300) = 100.
TEST(DepositManager, TheMostThatCanBeDepositedIsTheSmallerOfBalanceAndUpperLimit) {
    BackendSignals signals;
    DepositManager deposits(signals.Bus, std::make_shared<RecordingValtorApiManager>(), DepositLimits(10, 300));
    deposits.Initialize();
    EXPECT_EQ(deposits.DepositSettings().SiteBalance, 0);
    SiteBalance(*signals.Bus, 500);
    EXPECT_EQ(deposits.GetMaxValtorForDeposit(), 300);
    EXPECT_EQ(deposits.DepositSettings().DepositLowerLimit, 10);
    SiteBalance(*signals.Bus, 100);
    EXPECT_EQ(deposits.GetMaxValtorForDeposit(), 100);
    deposits.Dispose();
}

// Balance, deposit and the validation after it over loopback HTTP; a refusal
// reaches the deposit screen with its code.
TEST(DepositOverThePeer, BalanceDepositAndTheValidationThatFollows) {
    FacadeRig rig(GameFixturesDir());
    RecordingSignalLog log(*rig.Bus);
    // Both signals go into the same Lines, so the waits below can count them together: a finished
    // deposit is one line for its answer and one for the hard balance.
    log.Record<SignalCompletedDepositFromSiteToGame>(
           "CompletedDeposit", [](const SignalCompletedDepositFromSiteToGame& s) { return s.ErrorCode.ToString(); })
        .Record<SignalHardBalance>("HardBalance", [](const SignalHardBalance& s) { return std::to_string(s.Balance); });
    DepositManager deposits(rig.Bus, rig.Facade, DepositLimits(10, 300));
    deposits.Initialize();
    rig.SignIn();

    rig.Facade->GetSiteBalance();
    // The request is answered over HTTP, so the balance is there only after the rig has been run
    // for a while; reading it straight after the call would still give 0.
    ASSERT_TRUE(rig.Until([&] { return deposits.DepositSettings().SiteBalance == 500; }));
    EXPECT_EQ(deposits.GetMaxValtorForDeposit(), 300);

    deposits.MakeDepositFromSite(250);
    // Waiting for two lines rather than one keeps the test running until the validation after the
    // deposit has delivered its balance too.
    ASSERT_TRUE(rig.Until([&] { return log.Lines.size() == 2; }));
    EXPECT_EQ(log.All<SignalCompletedDepositFromSiteToGame>().size(), 1u);
    EXPECT_EQ(log.Last<SignalCompletedDepositFromSiteToGame>()->ErrorCode, ValtorApiErrorCode::Success);
    EXPECT_EQ(log.Last<SignalHardBalance>()->Balance, 40);
    bool amountSent = false;
    for (const auto& request : rig.Peer->Requests()) {
        // The requests of the whole session are listed, sign-in and balance included, so the path
        // picks out the deposit. The search text has no space after the colon, as the request's
        // JSON is written compactly.
        if (request.Path == "/api/sitetogamedeposit")
            amountSent = request.QueryValue("json").find("\"Amount\":250") != std::string::npos;
    }
    EXPECT_TRUE(amountSent);

    // The log starts again from zero lines, or the wait below would be met by the first deposit's
    // two.
    log.Clear();
    rig.Peer->Script("sitetogamedeposit", LoopbackReply(200, R"({"Status":79})"));
    deposits.MakeDepositFromSite(250);
    // A refused deposit is awaited for two lines as well, so the test does not stop at the refusal
    // itself.
    ASSERT_TRUE(rig.Until([&] { return log.Lines.size() == 2; }));
    EXPECT_EQ(log.Last<SignalCompletedDepositFromSiteToGame>()->ErrorCode, ValtorApiErrorCode::NoDepositAmount);
    deposits.Dispose();
}

// An AuthorizedContentManager that has already started, with its availability signals logged as
// yes or no. The members are built in the order declared, and log and manager both take the bus
// from signals, so signals must stay first.
struct AuthorizedRig {
    explicit AuthorizedRig(bool siteAccount) {
        // The key is set only for a site account and is otherwise absent, not false. It has to be
        // in the store, and the recorder on the bus, before Initialize, which already decides
        // whether to announce no.
        if (siteAccount) data->SetBool(AuthorizedContentManager::SiteAuthorizeKey, true);
        log.Record<SignalAuthorizedContentAvailability>(
            "Available", [](const SignalAuthorizedContentAvailability& s) { return s.IsAvailable ? "yes" : "no"; });
        manager.Initialize();
    }
    ~AuthorizedRig() { manager.Dispose(); }
    // A token validation that succeeded; the flag for the link is the one part of the reply that
    // the tests vary.
    void Validate(bool linkActive) {
        TokenValidationReply reply;
        reply.IsLinkActive = linkActive;
        signals.Bus->Fire(SignalTokenValidationSuccess(reply, ValtorApiErrorCode::Success));
    }

    BackendSignals signals;
    RecordingSignalLog log{*signals.Bus};
    std::shared_ptr<DataService> data = MemoryData();
    AuthorizedContentManager manager{signals.Bus, data};
};

// The single no comes from Initialize. With no site key stored, neither an active nor an inactive
// link adds a line; an authorization answer does, yes for Success and no for an error.
TEST(AuthorizedContentManager, WithoutASiteAccountItSaysNoAtStartAndValidationsChangeNothing) {
    AuthorizedRig rig(false);
    rig.Validate(false);
    rig.Validate(true);
    EXPECT_EQ(rig.log.Lines, Lines{"Available(no)"});
    rig.signals.Bus->Fire(SignalAuthorize(ValtorApiErrorCode::Success, false, 0, 0, "", ""));
    rig.signals.Bus->Fire(SignalAuthorize(ValtorApiErrorCode::InvalidEmailOrPassword, false, 0, 0, "", ""));
    EXPECT_EQ(rig.log.Lines, (Lines{"Available(no)", "Available(yes)", "Available(no)"}));
}

// With the key stored nothing is announced at the start; the first validation decides. An inactive
// link removes the key and says no, and the second inactive one finds no key and stays silent, so
// there are two lines and not three.
TEST(AuthorizedContentManager, AnInactiveLinkForgetsTheSiteAccount) {
    AuthorizedRig rig(true);
    EXPECT_TRUE(rig.log.Lines.empty());
    rig.Validate(true);
    EXPECT_TRUE(rig.data->Has(AuthorizedContentManager::SiteAuthorizeKey));
    rig.Validate(false);
    EXPECT_FALSE(rig.data->Has(AuthorizedContentManager::SiteAuthorizeKey));
    rig.Validate(false);
    EXPECT_EQ(rig.log.Lines, (Lines{"Available(yes)", "Available(no)"}));
}

// InvalidToken is also a validation error but leaves the store as it was. Only NoDeviceId clears
// it, so a new error code must not be let into that branch lightly: the player's profile goes with
// it.
TEST(UnlinkDeviceService, OnlyAnUnknownDeviceEmptiesTheStore) {
    BackendSignals signals;
    auto data = MemoryData();
    data->SetString("player.profile", "{}");
    UnlinkDeviceService service(signals.Bus, data);
    service.Initialize();
    signals.Bus->Fire(SignalTokenValidationError(ValtorApiErrorCode::InvalidToken));
    EXPECT_TRUE(data->Has("player.profile"));
    signals.Bus->Fire(SignalTokenValidationError(ValtorApiErrorCode::NoDeviceId));
    EXPECT_FALSE(data->Has("player.profile"));
    service.Dispose();
}

// Answers for SiteReferral links only, which leaves ReferralId without a strategy for the test
// below.
class RecordingStrategy final : public IDynamicLinkStrategy {
public:
    EDynamicLinkDataType Type() const override { return EDynamicLinkDataType::SiteReferral; }
    void Handle(const std::string& data) override { Handled.push_back(data); }
    std::vector<std::string> Handled;
};

TEST(DynamicLinksWrapper, ALinkIsHandledOnceAndClearedAndOneWithoutStrategyIsOnlyReported) {
    auto holder = std::make_shared<DynamicLinkDataHolder>();
    // The link is set before any wrapper exists, so Initialize has to look at the value already
    // held and not just wait for changes.
    holder->DynamicLinkData().SetValue(DynamicLinkDataVo{EDynamicLinkDataType::SiteReferral, "early"});
    auto strategy = std::make_shared<RecordingStrategy>();
    {
        DynamicLinksWrapper wrapper(holder, {strategy});
        wrapper.Initialize();
        EXPECT_EQ(strategy->Handled, Lines{"early"}) << "a link opened before the scene is handled";
        EXPECT_FALSE(holder->DynamicLinkData().Value().has_value());

        core::LogCapture capture;
        // A type that no strategy claims must not throw out of SetValue, which is where the
        // wrapper is called from. The link is cleared as well, so it is not reported again by the
        // next wrapper.
        EXPECT_NO_THROW(holder->DynamicLinkData().SetValue(DynamicLinkDataVo{EDynamicLinkDataType::ReferralId, "x"}));
        EXPECT_TRUE(capture.Contains("[DynamicLinksWrapper] Strategies with type: ReferralId not found"));
        EXPECT_FALSE(holder->DynamicLinkData().Value().has_value());
        wrapper.Dispose();
    }
    // The next game scene finds nothing left to handle.
    DynamicLinksWrapper next(holder, {strategy});
    // The holder outlives the wrapper, as it would between scenes. If the link had not been
    // cleared, this Initialize would hand over early a second time.
    next.Initialize();
    EXPECT_EQ(strategy->Handled, Lines{"early"});
    next.Dispose();
}

// The inviter's code comes apart from the player's own: a link never touches
// the referral code and link the player shares.
TEST(DLSiteReferralStrategy, SetsTheReferrerAndTurnsEachAnswerIntoItsSignalNeverThePlayersOwnCode) {
    struct Case {
        ValtorApiErrorCode Code;
        std::string Line;
    };
    // The error for an earlier invitation has its own message; InvalidToken stands for the other
    // errors, which share the general one.
    const Case cases[] = {
        {ValtorApiErrorCode::Success, "Referrer(321)"},
        {ValtorApiErrorCode::InvitedUserWasInvitedBefore, "Notification(Error.AlreadyInvited)"},
        {ValtorApiErrorCode::InvalidToken, "Notification(Error.UnknownError)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        BackendSignals signals;
        RecordingSignalLog log(*signals.Bus);
        // The player's own code is recorded so that it can be missed: the comparison with one
        // exact line below fails if this signal is ever fired.
        log.Record<SignalGetReferralCode>("OwnCode",
                                          [](const SignalGetReferralCode& s) { return s.Link + "," + std::to_string(s.Code); })
            .Record<SignalSiteReferrerCode>("Referrer",
                                            [](const SignalSiteReferrerCode& s) { return std::to_string(s.Code); })
            .Record<SignalGameplayNotification>("Notification",
                                                [](const SignalGameplayNotification& s) { return s.Message; });
        auto facade = std::make_shared<RecordingValtorApiManager>();
        DLSiteReferralStrategy strategy(signals.Bus, facade);
        strategy.Handle(R"({"user_id":321})");
        // Handle reads the number from user_id and makes one call to the backend. Nothing is
        // announced until the answer comes, which the test fires itself.
        EXPECT_EQ(facade->Calls, Lines{"SetReferralCode"});
        signals.Bus->Fire(SignalSiteReferralResponse(c.Code, 321));
        // The same answer again must add no line, so the strategy has to stop listening after the
        // first one.
        signals.Bus->Fire(SignalSiteReferralResponse(c.Code, 321));
        EXPECT_EQ(log.Lines, Lines{c.Line}) << "the strategy hears one answer";
    }
}

// The second text is valid JSON whose user_id is not a number. Both kinds must end inside Handle,
// without an exception and without a call to the backend.
TEST(DLSiteReferralStrategy, DataThatIsNotTheLinksJsonIsNotHandled) {
    BackendSignals signals;
    auto facade = std::make_shared<RecordingValtorApiManager>();
    DLSiteReferralStrategy strategy(signals.Bus, facade);
    EXPECT_NO_THROW(strategy.Handle("not json"));
    EXPECT_NO_THROW(strategy.Handle(R"({"user_id":"many"})"));
    EXPECT_TRUE(facade->Calls.empty());
}

// Plays several game scenes in a row. Each Start builds a new LoginSuggestManager over the same
// store, clock and pop-up queue, so what one scene remembers for the next can only pass through
// the store.
struct SuggestRig {
    SuggestRig() { syncs = signals.Bus->Subscribe<SignalSyncTime>([this]() { ++syncRequests; }); }
    // A game scene's start: the manager asks for the clock, which answers at `nowMs`.
    void Start(int64_t nowMs) {
        LoginSuggestManager manager(signals.Bus, data, clock, tutorial, popUps);
        // Both are noted before Initialize because earlier scenes may have left a pop-up or a
        // stored offer; the checks compare with that state and not with an empty one.
        const std::size_t before = popUps->Queued.size();
        const bool stored = data->Has(LoginSuggestManager::OfferKey);
        manager.Initialize();
        EXPECT_EQ(popUps->Queued.size(), before) << "nothing is decided before the clock answers";
        EXPECT_EQ(data->Has(LoginSuggestManager::OfferKey), stored);
        // The signal carries no time, so the clock must be set before it is fired; the other way
        // round the manager would decide by the previous scene's time.
        clock->SetMilliseconds(nowMs);
        signals.Bus->Fire(SignalTimeUpdated());
        // Later answers decide nothing more.
        signals.Bus->Fire(SignalTimeUpdated());
        manager.Dispose();
    }

    BackendSignals signals;
    std::shared_ptr<DataService> data = MemoryData();
    std::shared_ptr<ManualTimeProvider> clock = std::make_shared<ManualTimeProvider>(0);
    std::shared_ptr<FixedTutorial> tutorial = std::make_shared<FixedTutorial>();
    std::shared_ptr<RecordingPopUpQueue> popUps = std::make_shared<RecordingPopUpQueue>();
    int syncRequests = 0;
    rx::Disposable syncs;
};

// 1,700,049,600 seconds are 19676.5 days of 86,400 seconds, so adding or taking half a DayMs lands
// exactly on a midnight.
constexpr int64_t Noon = 1'700'049'600'000;  // 2023-11-15 12:00 UTC
constexpr int64_t DayMs = 86'400'000;

TEST(LoginSuggestManager, SuggestsOncePerServerDayAfterTheClockAnswers) {
    SuggestRig rig;
    rig.Start(Noon);
    EXPECT_EQ(rig.syncRequests, 1);
    EXPECT_EQ(rig.popUps->Queued, Lines{"MemberShipWindow"});
    // What is stored is the end of the current day, in ticks and not milliseconds: twelve hours
    // after noon.
    const int64_t nextMidnight = DateTimeHelper::ToTicks(Noon + DayMs / 2);
    EXPECT_EQ(rig.data->GetLong(LoginSuggestManager::OfferKey), nextMidnight);

    // One second before midnight the stored time has not been reached, so the queue stays at one;
    // one second after it a second pop-up is queued.
    rig.Start(Noon + DayMs / 2 - 1000);
    EXPECT_EQ(rig.popUps->Queued.size(), 1u) << "the same server day";
    rig.Start(Noon + DayMs / 2 + 1000);
    EXPECT_EQ(rig.popUps->Queued.size(), 2u) << "the next server day";
}

// An unfinished tutorial stores nothing, so the same day is still open when the tutorial is done.
// A site account skips only the pop-up: the day is stored all the same.
TEST(LoginSuggestManager, ASiteAccountIsNeverSuggestedButTheDayIsStillStoredAndTheTutorialComesFirst) {
    SuggestRig rig;
    rig.tutorial->Complete = false;
    rig.Start(Noon);
    EXPECT_FALSE(rig.data->Has(LoginSuggestManager::OfferKey));

    rig.tutorial->Complete = true;
    rig.data->SetBool(LoginSuggestManager::SiteAuthorizeKey, true);
    rig.Start(Noon);
    EXPECT_TRUE(rig.popUps->Queued.empty());
    EXPECT_TRUE(rig.data->Has(LoginSuggestManager::OfferKey));
}

// Only the values are encoded, so the & inside a&b becomes %26 while those of the template still
// separate parameters. A placeholder may appear more than once, as {0} does.
TEST(NetRequestService, ValuesPutIntoTheAddressAreEncodedAndErrorsReachTheFailure) {
    EXPECT_EQ(NetRequestService::FormatAddress("https://status.invalid/?q={0}&r={1}&again={0}", {"{\"AppId\":7}", "a&b"}),
              "https://status.invalid/?q=%7B%22AppId%22%3A7%7D&r=a%26b&again=%7B%22AppId%22%3A7%7D");

    auto service = std::make_shared<web::FakeWebRequestService>();
    service->When("https://ok.invalid/").Reply(200, "body");
    service->When("https://down.invalid/").Reply(503, "busy");
    NetRequestService requests(service);
    Lines outcomes;
    requests.GetRequest("https://ok.invalid/", [&](const std::string& body) { outcomes.push_back("ok " + body); },
                        [&] { outcomes.push_back("failed"); });
    requests.GetRequest("https://down.invalid/", [&](const std::string& body) { outcomes.push_back("ok " + body); },
                        [&] { outcomes.push_back("failed"); });
    // This address has no reply set up and the failure callback is null; the request must pass
    // without a crash and adds no outcome.
    requests.GetRequest("https://none.invalid/", [&](const std::string& body) { outcomes.push_back("ok " + body); },
                        nullptr);
    // The fake delivers its replies here, in the order of the requests. A 503 counts as a failure
    // even though it has a body.
    service->Update();
    EXPECT_EQ(outcomes, (Lines{"ok body", "failed"}));
    EXPECT_EQ(service->Requests()[0].TimeoutSeconds, 60);
}

TEST(ValtorMergeNetworkService, KeepsTheAddressWithCommasAndHandsItOutWithDots) {
    auto service = std::make_shared<web::FakeWebRequestService>();
    service->When("https://ip.invalid/").Reply(200, R"({"ip":"1.2.3.4","country":"Freedonia","cc":"FD"})");
    auto urls = std::make_shared<UrlSettings>();
    urls->IpGetRequest = "https://ip.invalid/";
    ValtorMergeNetworkService network(std::make_shared<NetRequestService>(service), urls);
    network.Initialize();
    // Initialize only sends the lookup; there is no address until the reply has been delivered by
    // Update.
    EXPECT_FALSE(network.HasExternalIP());
    service->Update();
    ASSERT_TRUE(network.HasExternalIP());
    EXPECT_EQ(network.GetIp(), "1.2.3.4");
    EXPECT_EQ(network.GetExternalIP(), "Freedonia(FD)/1,2,3,4");
    EXPECT_EQ(std::any_cast<std::string>(network.GetExternalIpEvent().at("Freedonia")), "1,2,3,4");
}

// The empty body comes with status 500 and the page with 200, so the loop covers both a failed
// request and a successful one that is not JSON.
TEST(ValtorMergeNetworkService, AFailedOrUnreadableLookupLeavesNoAddress) {
    for (const char* body : {"", "<html>"}) {
        auto service = std::make_shared<web::FakeWebRequestService>();
        service->When("https://ip.invalid/").Reply(*body == '\0' ? 500 : 200, body);
        auto urls = std::make_shared<UrlSettings>();
        urls->IpGetRequest = "https://ip.invalid/";
        ValtorMergeNetworkService network(std::make_shared<NetRequestService>(service), urls);
        network.Initialize();
        service->Update();
        EXPECT_FALSE(network.HasExternalIP());
    }
}

// Hands out one shared SettingsVo, so a change made by the service is visible in Settings even
// without a save; Saves tells whether it was also written.
class MemorySettings final : public ISettingsService {
public:
    std::shared_ptr<SettingsVo> GetSetting() override { return Settings; }
    void Save() override { ++Saves; }
    void Load() override {}
    void SetDefault() override {}
    std::shared_ptr<SettingsVo> Settings = std::make_shared<SettingsVo>();
    int Saves = 0;
};

// The stored choice must be set before Initialize, which copies it into the observable value.
// Changing it updates that value and the settings together, and the count of 1 shows that starting
// up saves nothing.
TEST(MorvaneAdService, StartsFromTheSettingsAndSavesTheChoice) {
    auto settings = std::make_shared<MemorySettings>();
    settings->Settings->DontShowAd = true;
    MorvaneAdService service(settings);
    service.Initialize();
    EXPECT_TRUE(service.IsAdDontShowSidebar().Value());
    service.SetAdDontShow(false);
    EXPECT_FALSE(service.IsAdDontShowSidebar().Value());
    EXPECT_FALSE(settings->Settings->DontShowAd);
    EXPECT_EQ(settings->Saves, 1);
}

}  // namespace
}  // namespace tindrel::testing
