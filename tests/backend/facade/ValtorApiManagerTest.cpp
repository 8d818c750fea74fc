/*
 * Checks ValtorApiManager, the facade that sends backend requests and turns their replies into
 * signals. Most tests call a reply callback directly, or ask for something and let frames pass,
 * then compare two records: the signals fired, as text lines, and the paths of the requests sent.
 * A table covers the plain callbacks with one success and one failure, while later tests cover
 * what depends on state: a held token, a request already out, a saved-progress reply kept for a
 * while, and a purchase in flight. Each test first chooses between signed in and signed out where
 * that matters, because the same callback can fire different signals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/signals/SignalAchievementComplete.h"
#include "foundation/signals/SignalAchievementReward.h"
#include "foundation/signals/SignalAchievementsListReply.h"
#include "foundation/signals/SignalActualVersion.h"
#include "foundation/signals/SignalAdventureMapLevelUp.h"
#include "foundation/signals/SignalAdventureMapStatsResponse.h"
#include "foundation/signals/SignalApplicationInitializationError.h"
#include "foundation/signals/SignalApplicationInitializationSuccess.h"
#include "foundation/signals/SignalApplicationSettings.h"
#include "foundation/signals/SignalAuthorize.h"
#include "foundation/signals/SignalAvailableMembership.h"
#include "foundation/signals/SignalBuyProduct.h"
#include "foundation/signals/SignalBuyProductFailed.h"
#include "foundation/signals/SignalCardLevelUp.h"
#include "foundation/signals/SignalCardLevelUpFailed.h"
#include "foundation/signals/SignalCardsListReceive.h"
#include "foundation/signals/SignalChestOpened.h"
#include "foundation/signals/SignalCompletedAchievementsListReply.h"
#include "foundation/signals/SignalCompletedDepositFromSiteToGame.h"
#include "foundation/signals/SignalCompletedQuests.h"
#include "foundation/signals/SignalDeviceTokenAuthorizationSuccess.h"
#include "foundation/signals/SignalExchangeCompleted.h"
#include "foundation/signals/SignalExchangeStore.h"
#include "foundation/signals/SignalGetReferralCode.h"
#include "foundation/signals/SignalHardBalance.h"
#include "foundation/signals/SignalHardCurrencyLeaderboardList.h"
#include "foundation/signals/SignalJackpotPool.h"
#include "foundation/signals/SignalJackpotWinners.h"
#include "foundation/signals/SignalKeepAlive.h"
#include "foundation/signals/SignalLastTournamentStats.h"
#include "foundation/signals/SignalLeaderboardList.h"
#include "foundation/signals/SignalLootboxOpened.h"
#include "foundation/signals/SignalLootboxesListReceived.h"
#include "foundation/signals/SignalNetworkTime.h"
#include "foundation/signals/SignalNicknameChangeResult.h"
#include "foundation/signals/SignalOffersAndBonuses.h"
#include "foundation/signals/SignalQuestComplete.h"
#include "foundation/signals/SignalQuestReward.h"
#include "foundation/signals/SignalQuestsReply.h"
#include "foundation/signals/SignalReferralsList.h"
#include "foundation/signals/SignalRefuseOffer.h"
#include "foundation/signals/SignalRegistrationResponse.h"
#include "foundation/signals/SignalRetrieveServerProgress.h"
#include "platform/rx/Disposable.h"
#include "foundation/signals/SignalScienceBalance.h"
#include "foundation/signals/SignalServerSaveProgressResult.h"
#include "foundation/signals/SignalServerSaveTutorialResult.h"
#include "foundation/signals/SignalSetNickNameChangePrice.h"
#include "foundation/signals/SignalSiteBalance.h"
#include "foundation/signals/SignalSiteReferralResponse.h"
#include "foundation/signals/SignalSpinRewardWin.h"
#include "foundation/signals/SignalSpinRewardsGame.h"
#include "foundation/signals/SignalStockRefreshTimeReceived.h"
#include "foundation/signals/SignalTokenValidationError.h"
#include "foundation/signals/SignalTokenValidationSuccess.h"
#include "foundation/signals/SignalUnlinkDeviceResponse.h"
#include "foundation/signals/SignalRequestFailed.h"
#include "foundation/signals/SignalValtorApiError.h"
#include "foundation/signals/SignalWithdrawalConfirmationResult.h"
#include "platform/core/Log.h"
#include "tests/support/backend/BackendRig.h"
#include "tests/support/di/RecordingSignalLog.h"

namespace tindrel::testing {
namespace {

// Success reads as "0" in the expected lines, because the tables below compare codes through this
// text.
std::string Code(ValtorApiErrorCode code) { return code.ToString(); }

// Every signal the facade fires, one line each; signals that carry a code show it.
void RecordFacadeSignals(RecordingSignalLog& log) {
    // Lines appear in firing order, as the name alone or as the name with details in brackets,
    // such as "HardBalance(40)". A signal without an entry here leaves no line, so a new one must
    // be added before a test can notice it.
    log.Record<SignalAuthorize>("Authorize", [](const SignalAuthorize& s) { return Code(s.ErrorCode); })
        .Record<SignalGetReferralCode>("GetReferralCode",
                                       [](const SignalGetReferralCode& s) { return s.Link + "," + std::to_string(s.Code); })
        .Record<SignalTokenValidationSuccess>("TokenValidationSuccess")
        .Record<SignalTokenValidationError>("TokenValidationError",
                                            [](const SignalTokenValidationError& s) { return Code(s.ErrorCode); })
        .Record<SignalHardBalance>("HardBalance", [](const SignalHardBalance& s) { return std::to_string(s.Balance); })
        .Record<SignalScienceBalance>("ScienceBalance",
                                      [](const SignalScienceBalance& s) { return std::to_string(s.Balance); })
        .Record<SignalQuestsReply>("QuestsReply")
        .Record<SignalQuestReward>("QuestReward", [](const SignalQuestReward& s) { return s.Key; })
        .Record<SignalCompletedQuests>("CompletedQuests")
        .Record<SignalExchangeStore>("ExchangeStore")
        .Record<SignalExchangeCompleted>("ExchangeCompleted")
        .Record<SignalSpinRewardWin>("SpinRewardWin", [](const SignalSpinRewardWin& s) { return Code(s.ErrorCode); })
        .Record<SignalDeviceTokenAuthorizationSuccess>("DeviceTokenAuthorizationSuccess")
        .Record<SignalApplicationInitializationError>(
            "ApplicationInitializationError",
            [](const SignalApplicationInitializationError& s) { return Code(s.ErrorCode) + "," + s.NickName; })
        .Record<SignalAchievementReward>("AchievementReward", [](const SignalAchievementReward& s) { return s.Key; })
        .Record<SignalSpinRewardsGame>("SpinRewardsGame")
        .Record<SignalAchievementsListReply>("AchievementsListReply")
        .Record<SignalWithdrawalConfirmationResult>(
            "WithdrawalConfirmationResult", [](const SignalWithdrawalConfirmationResult& s) { return Code(s.ErrorCode); })
        .Record<SignalCompletedAchievementsListReply>("CompletedAchievementsListReply")
        .Record<SignalNetworkTime>("NetworkTime", [](const SignalNetworkTime& s) { return std::to_string(s.Time); })
        .Record<SignalKeepAlive>("KeepAlive", [](const SignalKeepAlive& s) { return s.IsServerEnable ? "up" : "down"; })
        .Record<SignalActualVersion>("ActualVersion", [](const SignalActualVersion& s) { return Code(s.ErrorCode); })
        .Record<SignalNicknameChangeResult>("NicknameChangeResult",
                                            [](const SignalNicknameChangeResult& s) { return Code(s.ErrorCode); })
        .Record<SignalLeaderboardList>("LeaderboardList")
        .Record<SignalHardCurrencyLeaderboardList>("HardCurrencyLeaderboardList")
        .Record<SignalCompletedDepositFromSiteToGame>(
            "CompletedDeposit", [](const SignalCompletedDepositFromSiteToGame& s) { return Code(s.ErrorCode); })
        .Record<SignalRegistrationResponse>("RegistrationResponse",
                                            [](const SignalRegistrationResponse& s) { return Code(s.ErrorCode); })
        .Record<SignalApplicationSettings>("ApplicationSettings")
        .Record<SignalServerSaveProgressResult>("ServerSaveProgressResult",
                                                [](const SignalServerSaveProgressResult& s) { return Code(s.ErrorCode); })
        .Record<SignalServerSaveTutorialResult>("ServerSaveTutorialResult",
                                                [](const SignalServerSaveTutorialResult& s) { return Code(s.ErrorCode); })
        .Record<SignalRetrieveServerProgress>("RetrieveServerProgress",
                                              [](const SignalRetrieveServerProgress& s) { return Code(s.ErrorCode); })
        .Record<SignalAdventureMapStatsResponse>("AdventureMapStatsResponse")
        .Record<SignalAdventureMapLevelUp>("AdventureMapLevelUp")
        .Record<SignalChestOpened>("ChestOpened", [](const SignalChestOpened& s) { return std::to_string(s.Reward); })
        .Record<SignalAvailableMembership>("AvailableMembership")
        .Record<SignalLastTournamentStats>("LastTournamentStats")
        .Record<SignalRefuseOffer>("RefuseOffer", [](const SignalRefuseOffer& s) { return Code(s.ErrorCode); })
        .Record<SignalOffersAndBonuses>("OffersAndBonuses",
                                        [](const SignalOffersAndBonuses& s) { return Code(s.ErrorCode); })
        .Record<SignalUnlinkDeviceResponse>("UnlinkDeviceResponse",
                                            [](const SignalUnlinkDeviceResponse& s) { return Code(s.ErrorCode); })
        .Record<SignalCardsListReceive>("CardsListReceive")
        .Record<SignalCardLevelUp>("CardLevelUp")
        .Record<SignalCardLevelUpFailed>("CardLevelUpFailed",
                                         [](const SignalCardLevelUpFailed& s) { return Code(s.ErrorCode); })
        .Record<SignalStockRefreshTimeReceived>("StockRefreshTimeReceived")
        .Record<SignalLootboxesListReceived>("LootboxesListReceived")
        .Record<SignalLootboxOpened>("LootboxOpened")
        .Record<SignalSiteBalance>("SiteBalance")
        .Record<SignalApplicationInitializationSuccess>("ApplicationInitializationSuccess")
        .Record<SignalJackpotPool>("JackpotPool",
                                   [](const SignalJackpotPool& s) {
                                       // Pool first, then the time of the last win, so a pool of
                                       // 100 with win date 50 reads "JackpotPool(100,50)".
                                       return std::to_string(s.Pool) + "," + std::to_string(s.LastWinTimeS);
                                   })
        .Record<SignalJackpotWinners>("JackpotWinners")
        .Record<SignalReferralsList>("ReferralsList")
        .Record<SignalBuyProduct>("BuyProduct",
                                  [](const SignalBuyProduct& s) {
                                      // The product type is written as its enum number, so
                                      // reordering the enum changes the expected text: Lootbox
                                      // with parameter "4" reads "BuyProduct(2,4)".
                                      return std::to_string(static_cast<int>(s.ProductType)) + "," + s.Parameter;
                                  })
        .Record<SignalBuyProductFailed>("BuyProductFailed",
                                        [](const SignalBuyProductFailed& s) {
                                            // Three parts: the code, the product type as a number
                                            // and the parameter. The last two tell which purchase
                                            // failed when a second one was refused.
                                            return Code(s.ErrorCode) + "," +
                                                   std::to_string(static_cast<int>(s.ProductType)) + "," + s.Parameter;
                                        })
        .Record<SignalSetNickNameChangePrice>("SetNickNameChangePrice",
                                              [](const SignalSetNickNameChangePrice& s) { return Code(s.ErrorCode); })
        .Record<SignalSiteReferralResponse>("SiteReferralResponse",
                                            [](const SignalSiteReferralResponse& s) { return Code(s.ErrorCode); })
        .Record<SignalValtorApiError>("ValtorApiError", [](const SignalValtorApiError& s) { return Code(s.ErrorCode); })
        .Record<SignalRequestFailed>("RequestFailed", [](const SignalRequestFailed& s) {
            // The request is also shown as a number; a failed OnApplicationSettings, for instance,
            // gives 25 followed by the code.
            return std::to_string(static_cast<int>(s.Request)) + "," + Code(s.ErrorCode);
        });
}

// The path words of the requests sent so far.
std::vector<std::string> SentPaths(const web::FakeWebRequestService& service) {
    std::vector<std::string> paths;
    for (const auto& request : service.Requests()) {
        // Cuts off as many characters as the base address has, without comparing them, so the
        // requests must all go to that base. A shorter address would make substr throw.
        std::string rest = request.Url.substr(std::string("https://backend.invalid/").size());
        // Without a question mark find returns npos and the whole rest is kept; "tasks?json=x" and
        // "tasks" both give "tasks".
        paths.push_back(rest.substr(0, rest.find('?')));
    }
    return paths;
}

// Starts out with the recorder attached, so signals from the first call in a test are logged. It
// does not sign in by itself: tests that depend on a token call SignIn or StartSignedOut first.
class FacadeTest : public ::testing::Test {
protected:
    FacadeTest() { RecordFacadeSignals(Log); }

    // Must stay the first member, since the log and the facade reference below are both taken from
    // it.
    FacadeRig Rig;
    RecordingSignalLog Log{*Rig.Bus};
    ValtorApiManager& Facade = *Rig.Facade;
};

using Lines = std::vector<std::string>;

// One row of the callback table: a call and the exact lines it must log for a good and a bad code.
struct CallbackCase {
    const char* Callback;
    // Wrapped in a std::function because the callbacks take different reply types, which could not
    // share one table as plain member pointers.
    std::function<void(ValtorApiManager&, ValtorApiErrorCode)> Call;
    // An empty list is an expectation too: no recorded signal may be fired.
    Lines OnSuccess;
    Lines OnFailure;
};

// A failure code with no special meaning to the facade.
const ValtorApiErrorCode Failure = ValtorApiErrorCode::InvalidSpinType;

std::vector<CallbackCase> CallbackCases() {
    // The failure code as text, spliced into the expected lines so that the table does not depend
    // on its number.
    const std::string f = Failure.ToString();
    // Binds a callback to a reply. The reply type is deduced from the member pointer, and leaving
    // the reply out passes a default one, which is enough where the signal shows just the code or
    // nothing.
    auto call = []<class Reply>(void (ValtorApiManager::*member)(const Reply&, ValtorApiErrorCode), Reply reply = {}) {
        // The reply is captured by value, because the returned function is called after this
        // function's local replies are gone.
        return std::function<void(ValtorApiManager&, ValtorApiErrorCode)>(
            [member, reply](ValtorApiManager& facade, ValtorApiErrorCode code) { (facade.*member)(reply, code); });
    };
    // Link and code both show up in the GetReferralCode line. That line is expected after a failed
    // login as well, with the same values.
    AuthorizationReply login;
    login.ReferralLink = "https://r/1";
    login.ReferralCode = 7;
    // The two amounts differ so that a mix-up of the balances would show: 40 must arrive as the
    // hard balance and 9 as the science balance.
    TokenValidationReply validation;
    validation.Balance = 40;
    validation.Science = 9;
    // The referral fields stay at their defaults, which is why the expected line reads
    // "GetReferralCode(,0)". The nick appears just in the failure line, where the error signal
    // carries it.
    DeviceAuthorizationReply device;
    device.Balance = 12;
    device.Nick = "Lio";
    TaskCompleteReply task;
    task.Key = "t1";
    CompleteAchievementReply achievement;
    achievement.Key = "a1";
    // A good withdrawal fires the new balance before its result, so listeners to the result can
    // already have the updated amount.
    ExchangeHardToValtorReply withdrawal;
    withdrawal.Balance = 3;
    // The reward becomes a ChestOpened signal of its own, after the level-up signal.
    AdventureMapLevelUpReply levelUp;
    levelUp.Reward = 5;
    GetJackpotPoolReply pool;
    pool.Pool = 100;
    // Arrives in the signal as LastWinTimeS, unchanged.
    pool.WinDate = 50;
    ApplicationInitializationReply init;
    init.Nick = "Lio";
    // Failures fall into several groups. Many callbacks fire the same signal with the code in it,
    // some fire a general ValtorApiError or a RequestFailed naming the request, and some stay
    // silent, such as the leaderboards. OnCompletedTasks and OnExchange fire the same line either
    // way. OnUpgradeCard fires two: its own failure first, then the general error. OnScoreShare
    // fires nothing in both cases.
    return {
        {"OnAuthorization", call(&ValtorApiManager::OnAuthorization, login), {"Authorize(0)", "GetReferralCode(https://r/1,7)"}, {"Authorize(" + f + ")", "GetReferralCode(https://r/1,7)"}},
        {"OnTokenValidation", call(&ValtorApiManager::OnTokenValidation, validation), {"TokenValidationSuccess", "HardBalance(40)", "ScienceBalance(9)"}, {"TokenValidationError(" + f + ")"}},
        {"OnTaskList", call(&ValtorApiManager::OnTaskList), {"QuestsReply"}, {}},
        {"OnTaskComplete", call(&ValtorApiManager::OnTaskComplete, task), {"QuestReward(t1)"}, {"ValtorApiError(" + f + ")"}},
        {"OnCompletedTasks", call(&ValtorApiManager::OnCompletedTasks), {"CompletedQuests"}, {"CompletedQuests"}},
        {"OnExchange", call(&ValtorApiManager::OnExchange), {"ExchangeStore"}, {"ExchangeStore"}},
        {"OnExchangeComplete", call(&ValtorApiManager::OnExchangeComplete), {"ExchangeCompleted"}, {}},
        {"OnSpin", call(&ValtorApiManager::OnSpin), {"SpinRewardWin(0)"}, {"SpinRewardWin(" + f + ")"}},
        {"OnDeviceAuthorization", call(&ValtorApiManager::OnDeviceAuthorization, device), {"DeviceTokenAuthorizationSuccess", "GetReferralCode(,0)", "HardBalance(12)"}, {"ApplicationInitializationError(" + f + ",Lio)"}},
        {"OnCompleteAchievement", call(&ValtorApiManager::OnCompleteAchievement, achievement), {"AchievementReward(a1)"}, {"ValtorApiError(" + f + ")"}},
        {"OnSpinRewards", call(&ValtorApiManager::OnSpinRewards), {"SpinRewardsGame"}, {}},
        {"OnAchievements", call(&ValtorApiManager::OnAchievements), {"AchievementsListReply"}, {}},
        {"OnExchangeHardToValtor", call(&ValtorApiManager::OnExchangeHardToValtor, withdrawal), {"HardBalance(3)", "WithdrawalConfirmationResult(0)"}, {"WithdrawalConfirmationResult(" + f + ")"}},
        {"OnCompletedAchievements", call(&ValtorApiManager::OnCompletedAchievements), {"CompletedAchievementsListReply"}, {}},
        {"OnKeepAlive", call(&ValtorApiManager::OnKeepAlive), {"KeepAlive(up)"}, {"KeepAlive(down)"}},
        {"OnClientActualVersion", call(&ValtorApiManager::OnClientActualVersion), {"ActualVersion(0)"}, {"ActualVersion(" + f + ")"}},
        {"OnNicknameChange", call(&ValtorApiManager::OnNicknameChange), {"NicknameChangeResult(0)"}, {"NicknameChangeResult(" + f + ")"}},
        {"OnScoreShare", call(&ValtorApiManager::OnScoreShare), {}, {}},
        {"OnLeaderboard", call(&ValtorApiManager::OnLeaderboard), {"LeaderboardList"}, {}},
        {"OnHardCurrencyLeaderboard", call(&ValtorApiManager::OnHardCurrencyLeaderboard), {"HardCurrencyLeaderboardList"}, {}},
        {"OnDepositFromSiteToGame", call(&ValtorApiManager::OnDepositFromSiteToGame), {"CompletedDeposit(0)"}, {"CompletedDeposit(" + f + ")"}},
        {"OnRegister", call(&ValtorApiManager::OnRegister), {"RegistrationResponse(0)", "GetReferralCode(,0)"}, {"RegistrationResponse(" + f + ")", "GetReferralCode(,0)"}},
        {"OnApplicationSettings", call(&ValtorApiManager::OnApplicationSettings), {"ApplicationSettings"}, {"RequestFailed(25," + f + ")"}},
        {"OnSaveProgress", call(&ValtorApiManager::OnSaveProgress), {"ServerSaveProgressResult(0)"}, {"ServerSaveProgressResult(" + f + ")"}},
        {"OnSaveTutorialProgress", call(&ValtorApiManager::OnSaveTutorialProgress), {"ServerSaveTutorialResult(0)"}, {"ServerSaveTutorialResult(" + f + ")"}},
        {"OnRetrieveProgress", call(&ValtorApiManager::OnRetrieveProgress), {"RetrieveServerProgress(0)"}, {"RetrieveServerProgress(" + f + ")"}},
        {"OnGetAdventureMapStats", call(&ValtorApiManager::OnGetAdventureMapStats), {"AdventureMapStatsResponse"}, {"RequestFailed(29," + f + ")"}},
        {"OnAdventureMapLevelUp", call(&ValtorApiManager::OnAdventureMapLevelUp, levelUp), {"AdventureMapLevelUp", "ChestOpened(5)"}, {"ValtorApiError(" + f + ")"}},
        {"OnGetAvailableMemberships", call(&ValtorApiManager::OnGetAvailableMemberships), {"AvailableMembership"}, {"RequestFailed(31," + f + ")"}},
        {"OnGetPreviousTournamentStats", call(&ValtorApiManager::OnGetPreviousTournamentStats), {"LastTournamentStats"}, {}},
        {"OnRefuseOffer", call(&ValtorApiManager::OnRefuseOffer), {"RefuseOffer(0)"}, {"RefuseOffer(" + f + ")"}},
        {"OnGetOffersAndBonuses", call(&ValtorApiManager::OnGetOffersAndBonuses), {"OffersAndBonuses(0)"}, {"OffersAndBonuses(" + f + ")"}},
        {"OnUnlinkDevice", call(&ValtorApiManager::OnUnlinkDevice), {"UnlinkDeviceResponse(0)"}, {"UnlinkDeviceResponse(" + f + ")"}},
        {"OnGetCards", call(&ValtorApiManager::OnGetCards), {"CardsListReceive"}, {"ValtorApiError(" + f + ")"}},
        {"OnUpgradeCard", call(&ValtorApiManager::OnUpgradeCard), {"CardLevelUp"}, {"CardLevelUpFailed(" + f + ")", "ValtorApiError(" + f + ")"}},
        {"OnGetUsualLootboxUpdateAt", call(&ValtorApiManager::OnGetUsualLootboxUpdateAt), {"StockRefreshTimeReceived"}, {"ValtorApiError(" + f + ")"}},
        {"OnGetLootboxesInfo", call(&ValtorApiManager::OnGetLootboxesInfo), {"LootboxesListReceived"}, {"ValtorApiError(" + f + ")"}},
        {"OnOpenLootbox", call(&ValtorApiManager::OnOpenLootbox), {"LootboxOpened"}, {"ValtorApiError(" + f + ")"}},
        {"OnGetSiteBalance", call(&ValtorApiManager::OnGetSiteBalance), {"SiteBalance"}, {"ValtorApiError(" + f + ")"}},
        {"OnApplicationInitialization", call(&ValtorApiManager::OnApplicationInitialization, init), {"ApplicationInitializationSuccess"}, {"ApplicationInitializationError(" + f + ",Lio)"}},
        {"OnGetJackpotPool", call(&ValtorApiManager::OnGetJackpotPool, pool), {"JackpotPool(100,50)"}, {}},
        {"OnGetJackpotWinnersInfo", call(&ValtorApiManager::OnGetJackpotWinnersInfo), {"JackpotWinners"}, {}},
        {"OnGetReferralList", call(&ValtorApiManager::OnGetReferralList), {"ReferralsList"}, {}},
        {"OnGetNicknameChangePrice", call(&ValtorApiManager::OnGetNicknameChangePrice), {"SetNickNameChangePrice(0)"}, {"SetNickNameChangePrice(" + f + ")"}},
        {"OnSetReferrer", call(&ValtorApiManager::OnSetReferrer), {"SiteReferralResponse(0)"}, {"SiteReferralResponse(" + f + ")"}},
    };
}

// Runs the table on one facade. OnTime and OnBuyProduct are not in it: the first takes no code and
// the second depends on a purchase in flight, so they have tests of their own.
TEST_F(FacadeTest, EachCallbackTurnsSuccessAndFailureIntoItsSignals) {
    // A token must be held, or the balance lines expected after a good validation would not come.
    Rig.SignIn("tok-1");
    for (const CallbackCase& c : CallbackCases()) {
        SCOPED_TRACE(c.Callback);
        // Cleared before both calls, so the lines compared belong to one call and not to the row
        // before.
        Log.Clear();
        c.Call(Facade, ValtorApiErrorCode::Success);
        EXPECT_EQ(Log.Lines, c.OnSuccess) << "on success";
        Log.Clear();
        c.Call(Facade, Failure);
        EXPECT_EQ(Log.Lines, c.OnFailure) << "on failure";
    }
}

TEST_F(FacadeTest, GoodListsAskForTheirCompletionStateAndAGoodWithdrawalForANewValidation) {
    Rig.SignIn("tok-1");
    // The replies are empty in both halves of the test, so it is the code alone that decides
    // whether a follow-up request goes out.
    Facade.OnTaskList({}, Failure);
    Facade.OnAchievements({}, Failure);
    Facade.OnExchangeHardToValtor({}, Failure);
    EXPECT_TRUE(SentPaths(*Rig.Fake).empty());

    // The good task list is followed by "tasks", the achievements by "userachievements" and the
    // withdrawal by "validation", sent in the order of the calls.
    Facade.OnTaskList({}, ValtorApiErrorCode::Success);
    Facade.OnAchievements({}, ValtorApiErrorCode::Success);
    Facade.OnExchangeHardToValtor({}, ValtorApiErrorCode::Success);
    EXPECT_EQ(SentPaths(*Rig.Fake), (Lines{"tasks", "userachievements", "validation"}));
}

TEST_F(FacadeTest, AValidationWithoutTokenLogsInByDeviceAndFiresNoValidationSignal) {
    Rig.SignIn("tok-1");
    // NoToken is treated apart from other failures: where the table expects TokenValidationError,
    // this code starts a login by device instead.
    Facade.OnTokenValidation({}, ValtorApiErrorCode::NoToken);

    EXPECT_TRUE(Log.Lines.empty());
    ASSERT_EQ(SentPaths(*Rig.Fake), Lines{"profile"});
    // The device's identifier has to be part of the login request, since it is what the login goes
    // by here.
    EXPECT_NE(Rig.Fake->Requests()[0].Url.find(Rig.Device->Id), std::string::npos);
}

TEST_F(FacadeTest, MembershipIsFilledByTheFirstGoodValidationOrDeviceLoginAndTheRecordIsReused) {
    Rig.SignIn("tok-1");
    // No record exists after signing in; it is created when the first good reply brings a
    // membership.
    ASSERT_EQ(Rig.Membership->GetObject(), nullptr);

    DeviceAuthorizationReply device;
    device.Membership = 3;
    Facade.OnDeviceAuthorization(device, ValtorApiErrorCode::Success);
    // Kept across the calls below to show that a later membership is written into this same
    // object, so whoever already holds it sees the change.
    auto kept = Rig.Membership->GetObject();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Id, 3);

    TokenValidationReply validation;
    validation.Membership = 5;
    // A failed validation carries a membership of 5, but the record must stay at 3.
    Facade.OnTokenValidation(validation, Failure);
    EXPECT_EQ(kept->Id, 3);
    Facade.OnTokenValidation(validation, ValtorApiErrorCode::Success);
    EXPECT_EQ(kept->Id, 5);
    // Compares the pointers, not the contents: a replaced record would leave earlier holders with
    // old data.
    EXPECT_EQ(Rig.Membership->GetObject(), kept);
}

TEST_F(FacadeTest, BalancesAndMembershipWaitForAHeldToken) {
    // Signed out, the good validation still announces itself, but the balances and the membership
    // in the same reply are not passed on. Compare the table, where the signed-in case logs three
    // lines.
    Rig.StartSignedOut();
    TokenValidationReply validation;
    validation.Membership = 5;
    Facade.OnTokenValidation(validation, ValtorApiErrorCode::Success);

    EXPECT_EQ(Log.Lines, Lines{"TokenValidationSuccess"});
    EXPECT_EQ(Rig.Membership->GetObject(), nullptr);
}

TEST_F(FacadeTest, OnlyAFirstLoginSendsTheAnalyticsEventAndItCarriesNothing) {
    Rig.SignIn("tok-secret");
    AuthorizationReply reply;
    // A default reply does not mark a first login, so a good code by itself sends no event.
    Facade.OnAuthorization(reply, ValtorApiErrorCode::Success);
    EXPECT_TRUE(Rig.Analytics->Events.empty());

    reply.FirstAuthorization = true;
    Facade.OnAuthorization(reply, ValtorApiErrorCode::Success);
    // The recorded entry is the bare event name, with neither the token nor the user in it.
    EXPECT_EQ(Rig.Analytics->Events, Lines{"first.start.auth"});
}

TEST_F(FacadeTest, AFailedTimeStillReachesTheClockWithZero) {
    // OnTime has no code parameter, so a failure reaches it as a default reply with a time of 0.
    // The signal is fired all the same; TimeProvider ignores the value but still announces that an
    // answer came.
    Facade.OnTime(TimeReply{});
    TimeReply reply;
    reply.Time = 1700000000123;
    Facade.OnTime(reply);
    EXPECT_EQ(Log.Lines, (Lines{"NetworkTime(0)", "NetworkTime(1700000000123)"}));
}

TEST_F(FacadeTest, QuestAndAchievementClaimsBecomeTheirRequestsUntilDisposed) {
    Rig.SignIn("tok-1");
    // These signals come from the game side, and the facade hears them on the bus; no method is
    // called on it directly.
    Rig.Bus->Fire(SignalQuestComplete("q7"));
    Rig.Bus->Fire(SignalAchievementComplete("a9"));
    ASSERT_EQ(SentPaths(*Rig.Fake), (Lines{"completetask", "achievementcomplete"}));
    // The claimed key must travel in the request's address, or the backend could not tell which
    // quest is meant.
    EXPECT_NE(Rig.Fake->Requests()[0].Url.find("q7"), std::string::npos);
    EXPECT_NE(Rig.Fake->Requests()[1].Url.find("a9"), std::string::npos);

    // After disposal the facade no longer listens, so the claim of "q8" adds nothing and the count
    // stays at two.
    Facade.Dispose();
    Rig.Bus->Fire(SignalQuestComplete("q8"));
    EXPECT_EQ(Rig.Fake->Requests().size(), 2u);
}

TEST_F(FacadeTest, ShareScoreSendsTheDecimalText) {
    Rig.SignIn("tok-1");
    Facade.ShareScore(mpz_class(0));
    // Thirty digits do not fit a 64-bit integer or keep their precision in a double, so the score
    // has to stay text from end to end.
    Facade.ShareScore(mpz_class("123456789012345678901234567890"));
    auto requests = Rig.Fake->Requests();
    ASSERT_EQ(requests.size(), 2u);
    // In percent-encoding %22 is a quote and %3A a colon, so this looks for "Score":"0" with the
    // value in quotes. Zero must be sent as a digit, not as empty text.
    EXPECT_NE(requests[0].Url.find("%22Score%22%3A%220%22"), std::string::npos) << requests[0].Url;
    EXPECT_NE(requests[1].Url.find("123456789012345678901234567890"), std::string::npos);
}

// Without a token, requests that need one are not sent and are answered on
// their own callback in the next frame, never by throwing at the caller.
TEST_F(FacadeTest, RequestsThatNeedATokenAreAnsweredNoTokenInTheNextFrame) {
    Rig.StartSignedOut();
    // Three requests are refused but two lines are expected later: a failed leaderboard fires no
    // signal, as in the callback table.
    EXPECT_NO_THROW(Facade.GetSiteBalance());
    EXPECT_NO_THROW(Facade.GetLeaderboard());
    EXPECT_NO_THROW(Facade.DepositFromSite(10));
    EXPECT_TRUE(Log.Lines.empty()) << "answered before the caller returned";
    EXPECT_TRUE(Rig.Fake->Requests().empty());

    // The refusals are queued and delivered by this frame, in the order of the requests. That lets
    // callers finish their own work before an answer reaches them.
    Rig.Frame();
    const std::string noToken = ValtorApiErrorCode::NoToken.ToString();
    EXPECT_EQ(Log.Lines, (Lines{"ValtorApiError(" + noToken + ")", "CompletedDeposit(" + noToken + ")"}));
    EXPECT_TRUE(Rig.Fake->Requests().empty());

    // Requests that need no token still go out.
    Facade.KeepAlive();
    Facade.NetworkTime();
    EXPECT_EQ(SentPaths(*Rig.Fake), (Lines{"keepalive", "time"}));
}

// Counts exact matches of a whole line. Tests use it where other lines, such as balances, may
// stand between the ones that matter.
size_t CountOf(const Lines& lines, const std::string& line) {
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
}

// The saved progress, the validation and the time answer alike whoever asks:
// asked again while one is out, nothing more is sent and one reply serves both.
TEST_F(FacadeTest, ASharedRequestAskedWhileOneIsOutIsSentOnceAndAnsweredOnce) {
    Rig.SignIn("tok-1");
    // The canned answers are set up before the first ask. The saved progress is a JSON document
    // held as a string inside the reply.
    Rig.Fake->When("https://backend.invalid/retrieveprogress").Reply(200, R"({"Status":0,"UserProgress":"{}"})");
    Rig.Fake->When("https://backend.invalid/validation").Reply(200, R"({"Status":0})");
    Rig.Fake->When("https://backend.invalid/time").Reply(200, R"({"Time":5})");
    // No frame runs between the two rounds, so the second one finds all three requests still
    // unanswered.
    for (int ask = 0; ask < 2; ++ask) {
        Facade.RetrieveProgress();
        Facade.TokenValidation();
        Facade.NetworkTime();
    }
    EXPECT_EQ(SentPaths(*Rig.Fake), (Lines{"retrieveprogress", "validation", "time"}));
    ASSERT_TRUE(Rig.Until([&] { return CountOf(Log.Lines, "NetworkTime(5)") == 1; }));
    // One more frame gives a surplus answer the chance to show up before the counts are checked.
    Rig.Frame();
    EXPECT_EQ(CountOf(Log.Lines, "RetrieveServerProgress(0)"), 1u);
    EXPECT_EQ(CountOf(Log.Lines, "TokenValidationSuccess"), 1u);

    // Once answered (and the saved progress's reply kept a few frames has gone),
    // the next ask goes out again.
    for (int frame = 0; frame < 40; ++frame) Rig.Frame();
    // Forty frames later the kept progress reply has expired, so this ask is sent again; the test
    // that waits five frames still gets the kept one.
    Facade.RetrieveProgress();
    Facade.TokenValidation();
    EXPECT_EQ(SentPaths(*Rig.Fake), (Lines{"retrieveprogress", "validation", "time", "retrieveprogress", "validation"}));
}

// The restore check's answer starts the loading, which reads the save at once:
// that ask gets the same reply again, not a second request.
TEST_F(FacadeTest, TheSavedProgressAskedWhileItsReplyIsDeliveredGetsThatReplyAgain) {
    Rig.SignIn("tok-1");
    // Status 86 is SaveDataNotFound. A reply with an error code is handed out again just like a
    // good one.
    Rig.Fake->When("https://backend.invalid/retrieveprogress").Reply(200, R"({"Status":86})");
    std::vector<std::string> heardLater;
    // Declared outside the callback, because a subscription kept in a local there would end with
    // the callback.
    rx::Disposable later;
    bool askedAgain = false;
    rx::Disposable first = Rig.Bus->Subscribe<SignalRetrieveServerProgress>([&](const SignalRetrieveServerProgress&) {
        // The repeated reply reaches this callback as well. std::exchange returns the old flag and
        // sets it, so the second time it stops here instead of subscribing and asking again
        // without end.
        if (std::exchange(askedAgain, true)) return;
        later = Rig.Bus->Subscribe<SignalRetrieveServerProgress>(
            [&](const SignalRetrieveServerProgress& s) { heardLater.push_back(Code(s.ErrorCode)); });
        Facade.RetrieveProgress();
    });
    Facade.RetrieveProgress();
    ASSERT_TRUE(Rig.Until([&] { return !heardLater.empty(); }));
    // Gives a further reply time to arrive; the list must still hold exactly one entry.
    Rig.Frame();
    EXPECT_EQ(heardLater, Lines{ValtorApiErrorCode::SaveDataNotFound.ToString()});
    EXPECT_EQ(SentPaths(*Rig.Fake), Lines{"retrieveprogress"});
}

// The loading asks a few frames after the restore check's reply: that reply
// serves it, until a save sends the backend a newer document.
TEST_F(FacadeTest, TheSavedProgressAskedAFewFramesAfterItsReplyGetsItUntilASave) {
    Rig.SignIn("tok-1");
    Rig.Fake->When("https://backend.invalid/retrieveprogress").Reply(200, R"({"Status":86})");
    Rig.Fake->When("https://backend.invalid/saveprogress").Reply(200, R"({"Status":0})");
    size_t heard = 0;
    rx::Disposable subscription =
        Rig.Bus->Subscribe<SignalRetrieveServerProgress>([&](const SignalRetrieveServerProgress&) { ++heard; });
    Facade.RetrieveProgress();
    ASSERT_TRUE(Rig.Until([&] { return heard == 1; }));
    // Five frames are within the time the reply is kept.
    for (int frame = 0; frame < 5; ++frame) Rig.Frame();
    Facade.RetrieveProgress();
    // The second answer has already been heard when the call returns, since no frame runs between
    // the ask and this check.
    EXPECT_EQ(heard, 2u);
    EXPECT_EQ(SentPaths(*Rig.Fake), Lines{"retrieveprogress"});

    // The save makes the kept reply out of date as soon as it is sent; its own answer has not
    // arrived when the next ask goes out.
    Facade.SaveProgress(json::Json::object());
    Facade.RetrieveProgress();
    EXPECT_EQ(SentPaths(*Rig.Fake), (Lines{"retrieveprogress", "saveprogress", "retrieveprogress"}));
}

// A login that stores a new token must not lean on a validation of the old one.
TEST_F(FacadeTest, ALoginLetsTheNextValidationGoOutWhileAnOlderOneIsOut) {
    Rig.SignIn("tok-1");
    Facade.TokenValidation();
    // Without this login the second validation would be merged into the first, which is still
    // unanswered. The login ends that sharing, because the older request was made with the earlier
    // token.
    Facade.OnDeviceAuthorization(DeviceAuthorizationReply{}, ValtorApiErrorCode::Success);
    Facade.TokenValidation();
    EXPECT_EQ(SentPaths(*Rig.Fake), (Lines{"validation", "validation"}));
}

TEST_F(FacadeTest, AValidationWithoutATokenHeldBecomesADeviceLogin) {
    Rig.StartSignedOut();
    Facade.TokenValidation();
    // The validation is refused with NoToken in this frame, and that refusal leads to the device
    // login. Three steps are joined here, yet no signal tells the game about the refusal.
    Rig.Frame();
    EXPECT_EQ(SentPaths(*Rig.Fake), Lines{"profile"});
    EXPECT_TRUE(Log.Lines.empty());
}

TEST_F(FacadeTest, AnUnreadableDeviceIdentifierIsAnsweredAsAFailedDeviceLogin) {
    Rig.StartSignedOut();
    Rig.Device->Unreadable = true;
    // The identifier is needed to build the login request. Failing to read it must not throw at
    // the caller; it becomes the answer of the login itself.
    EXPECT_NO_THROW(Facade.OnTokenValidation({}, ValtorApiErrorCode::NoToken));
    Rig.Frame();
    EXPECT_TRUE(Rig.Fake->Requests().empty());
    // The comma is followed by nothing because the signal's nickname is empty: no backend reply
    // supplied one.
    EXPECT_EQ(Log.Lines, Lines{"ApplicationInitializationError(" + ValtorApiErrorCode::NoDeviceId.ToString() + ",)"});
}

TEST_F(FacadeTest, APurchaseReplyCarriesTheProductItAnswersAndAFailureReachesTheWaitingPurchase) {
    Rig.SignIn("tok-1");
    Facade.BuyProduct(EProductType::Lootbox, "4");
    // The reply is empty and names no product, so the facade must remember type and parameter from
    // BuyProduct until the answer comes.
    Facade.OnBuyProduct({}, ValtorApiErrorCode::Success);
    EXPECT_EQ(Log.Lines, Lines{"BuyProduct(2,4)"});

    Log.Clear();
    Facade.BuyProduct(EProductType::Science, "pack");
    // The failure fires its specific signal first, with the product, and the general error second.
    // It also ends the purchase, which the last step of this test depends on.
    Facade.OnBuyProduct({}, Failure);
    EXPECT_EQ(Log.Lines,
              (Lines{"BuyProductFailed(" + Failure.ToString() + ",1,pack)", "ValtorApiError(" + Failure.ToString() + ")"}));

    Log.Clear();
    Facade.OnBuyProduct({}, ValtorApiErrorCode::Success);
    EXPECT_TRUE(Log.Lines.empty()) << "a reply with no purchase in flight answers nothing";
}

TEST_F(FacadeTest, ASecondPurchaseInFlightIsRefusedWithItsOwnProduct) {
    Rig.SignIn("tok-1");
    Facade.BuyProduct(EProductType::Cat, "100");
    // The second purchase is not sent, and it must not overwrite what the facade remembers about
    // the first.
    Facade.BuyProduct(EProductType::Skill, "Shop");
    EXPECT_EQ(SentPaths(*Rig.Fake), Lines{"buyproduct"});
    // The refusal is delivered by the scheduler. It names Skill, number 0, with "Shop", and not
    // the purchase still waiting.
    Rig.Scheduler->Update(0.0f, 0.0f);
    const std::string twice = ValtorApiErrorCode::DoubleRequest.ToString();
    EXPECT_EQ(Log.Lines, (Lines{"BuyProductFailed(" + twice + ",0,Shop)", "ValtorApiError(" + twice + ")"}));

    Log.Clear();
    Facade.OnBuyProduct({}, ValtorApiErrorCode::Success);
    // The first purchase, Cat with "100", is still in flight after the refusal and gets its own
    // answer.
    EXPECT_EQ(Log.Lines, Lines{"BuyProduct(3,100)"});
}

TEST_F(FacadeTest, APurchaseWithoutATokenFailsWithItsProduct) {
    Rig.StartSignedOut();
    Facade.BuyProduct(EProductType::Science, "pack");
    // No request was sent, so this frame brings the answer. It still names the product, Science as
    // 1 and "pack", so the waiting shop entry can be released.
    Rig.Frame();
    const std::string noToken = ValtorApiErrorCode::NoToken.ToString();
    EXPECT_EQ(Log.Lines, (Lines{"BuyProductFailed(" + noToken + ",1,pack)", "ValtorApiError(" + noToken + ")"}));
    Log.Clear();
    Facade.BuyProduct(EProductType::Science, "pack");
    Rig.Frame();
    EXPECT_EQ(Log.Lines.size(), 2u) << "the refused purchase is no longer in flight";
}

TEST_F(FacadeTest, CallbackLogLinesShowTheCodeAndNeverTheToken) {
    // Capturing starts before the sign-in, so lines logged while the token is stored are searched
    // too.
    core::LogCapture capture;
    Rig.SignIn("tok-secret");
    Facade.OnAuthorization({}, Failure);
    Facade.OnSaveTutorialProgress({}, Failure);
    bool sawCode = false;
    for (const auto& line : capture.Lines()) {
        // All captured lines are searched, not just those of the two callbacks.
        EXPECT_EQ(line.find("tok-secret"), std::string::npos) << line;
        if (line == "[ValtorApiManager] OnAuthorization errorCode: " + Failure.ToString()) sawCode = true;
    }
    // Guards the loop above: with no captured lines it would pass without having checked anything.
    EXPECT_TRUE(sawCode);
}

}  // namespace
}  // namespace tindrel::testing
