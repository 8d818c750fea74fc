#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "webapi/catalogue/RequestCatalogue.h"
#include "webapi/requests/Authorization.h"
#include "webapi/requests/CardUpgrade.h"
#include "webapi/requests/CompleteAchievement.h"
#include "webapi/requests/DepositFromSiteToGame.h"
#include "webapi/requests/DeviceAuthorization.h"
#include "webapi/requests/ExchangeComplete.h"
#include "webapi/requests/ExchangeHardToValtor.h"
#include "webapi/requests/Failed.h"
#include "webapi/requests/Lootbox.h"
#include "webapi/requests/NicknameChange.h"
#include "webapi/requests/Product.h"
#include "webapi/requests/RefuseOffer.h"
#include "webapi/requests/Register.h"
#include "webapi/requests/SaveProgress.h"
#include "webapi/requests/SaveTutorialProgress.h"
#include "webapi/requests/ScoreShare.h"
#include "webapi/requests/SetReferrer.h"
#include "webapi/requests/Spin.h"
#include "webapi/requests/TaskComplete.h"
#include "webapi/requests/UserToken.h"
#include "platform/core/Exceptions.h"
#include "platform/web/CurlWebRequestService.h"
#include "platform/web/FakeWebRequestService.h"
#include "tests/webapi/ClientFixture.h"
#include "tests/support/web/WebPump.h"

namespace tindrel::testing {
namespace {

struct SaveDocument {
    int Level = 0;
    std::string Name;
    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Level", &SaveDocument::Level), json::Field("Name", &SaveDocument::Name));
    }
};

json::Json Document(int level, const std::string& name) { return json::ToJson(SaveDocument{level, name}); }

// One request as the backend must see it.
struct Case {
    RequestType Type;
    // Null for a request sent with its row's own record.
    std::function<void(ValtorApi&)> Call;
    std::string Method;
    std::string Path;
    // Members of the request JSON, in order; empty for a bare GET.
    std::vector<std::string> Members;
    std::string Callback;
};

const std::vector<std::string> TokenOnly{"Token"};

std::vector<Case> Cases() {
    using R = RequestType;
    return {
        {R::Authorization, [](ValtorApi& a) { a.Send(R::Authorization, Authorization("a@b.invalid", "pw")); },
         "GET", "auth", {"Token", "Email", "PasswordBase64"}, "OnAuthorization"},
        {R::Register, [](ValtorApi& a) { a.Send(R::Register, Register("a@b.invalid", "pw", "10.0.0.1", 5)); },
         "GET", "registeratsite", {"Token", "Email", "PasswordBase64", "ReferrerCode", "Ip"}, "OnRegister"},
        {R::TaskList, nullptr, "GET", "tasklist", {}, "OnTaskList"},
        {R::TaskComplete, [](ValtorApi& a) { TaskComplete r; r.Key = "k"; a.Send(R::TaskComplete, r); },
         "GET", "completetask", {"Token", "Key"}, "OnTaskComplete"},
        {R::CompletedTasks, nullptr, "GET", "tasks", TokenOnly, "OnCompletedTasks"},
        {R::TokenValidation, nullptr, "GET", "validation", TokenOnly, "OnTokenValidation"},
        {R::FailedRequest, [](ValtorApi& a) { a.Requests().Send(R::FailedRequest, Failed{}); },
         "GET", "failedrequest", {}, "OnFailed"},
        {R::FailNext, [](ValtorApi& a) { a.Requests().Send(R::FailNext); }, "GET", "failnext", {}, "OnFailNext"},
        {R::Exchange, nullptr, "GET", "exchange", TokenOnly, "OnExchange"},
        {R::ExchangeComplete, [](ValtorApi& a) { a.Send(R::ExchangeComplete, ExchangeComplete{}); },
         "GET", "exchangecomplete", {"Token", "Key"}, "OnExchangeComplete"},
        {R::Spin, [](ValtorApi& a) { Spin r; r.Type = ESpinType::Gold; a.Send(R::Spin, r); },
         "GET", "spin", {"Token", "Type"}, "OnSpin"},
        {R::DeviceAuthorization,
         [](ValtorApi& a) { DeviceAuthorization r; r.DeviceId = "dev"; a.Send(R::DeviceAuthorization, r); },
         "GET", "profile", {"DeviceId"}, "OnDeviceAuthorization"},
        {R::CompleteAchievement, [](ValtorApi& a) { a.Send(R::CompleteAchievement, CompleteAchievement{}); },
         "GET", "achievementcomplete", {"Token", "Key"}, "OnCompleteAchievement"},
        {R::SpinRewards, nullptr, "GET", "spinrewards", TokenOnly, "OnSpinRewards"},
        {R::Achievements, nullptr, "GET", "achievements", {}, "OnAchievements"},
        {R::ExchangeHardToValtor,
         [](ValtorApi& a) { a.Send(R::ExchangeHardToValtor, ExchangeHardToValtor::FromAmount(5)); },
         "GET", "hardtovaltor", {"Token", "Hard"}, "OnExchangeHardToValtor"},
        {R::CompletedAchievements, nullptr, "GET", "userachievements", TokenOnly, "OnCompletedAchievements"},
        {R::Time, nullptr, "GET", "time", {}, "OnTime"},
        {R::ClientAcutalVersion, nullptr, "GET", "mergeclientversion", {}, "OnClientActualVersion"},
        {R::ChangeNickname, [](ValtorApi& a) { a.Send(R::ChangeNickname, NicknameChange{}); },
         "GET", "nicknamechange", {"Token", "Nick"}, "OnNicknameChange"},
        {R::ShareScore, [](ValtorApi& a) { a.Send(R::ShareScore, ScoreShare{}); },
         "GET", "sharescore", {"Token", "Score"}, "OnScoreShare"},
        {R::Leaderboard, nullptr, "GET", "leaderboard", TokenOnly, "OnLeaderboard"},
        {R::HardCurrencyLeaderboard, nullptr, "GET", "hardleaderboard", TokenOnly, "OnHardCurrencyLeaderboard"},
        {R::DepositFromSiteToGame, [](ValtorApi& a) { a.Send(R::DepositFromSiteToGame, DepositFromSiteToGame{}); },
         "GET", "sitetogamedeposit", {"Token", "Amount"}, "OnDepositFromSiteToGame"},
        {R::ApplicationSettings, nullptr, "GET", "appsettings", {}, "OnApplicationSettings"},
        {R::SaveProgress, [](ValtorApi& a) { a.Send(R::SaveProgress, SaveProgress<json::Json>{{}, Document(3, "x")}); },
         "PUT", "saveprogress", {"Token", "Data"}, "OnSaveProgress"},
        {R::SaveTutorialProgress,
         [](ValtorApi& a) { a.Send(R::SaveTutorialProgress, SaveTutorialProgress<json::Json>{{}, Document(1, "t")}); },
         "PUT", "savetutorialprogress", {"Token", "Data"}, "OnSaveTutorialProgress"},
        {R::RetrieveProgress, nullptr, "GET", "retrieveprogress", TokenOnly, "OnRetrieveProgress"},
        {R::GetAdventureMapStats, nullptr, "GET", "getadventuremapstats", TokenOnly, "OnGetAdventureMapStats"},
        {R::AdventureMapLevelUp, nullptr, "GET", "adventuremaplevelup", TokenOnly, "OnAdventureMapLevelUp"},
        {R::GetAvailableMemberships, nullptr, "GET", "availablestatuses", TokenOnly, "OnGetAvailableMemberships"},
        {R::GetPreviousTournamentStats, nullptr,
         "GET", "previoustournamentstats", TokenOnly, "OnGetPreviousTournamentStats"},
        {R::RefuseOffer, [](ValtorApi& a) { a.Send(R::RefuseOffer, RefuseOffer{}); },
         "GET", "refuseoffer", {"Token", "Key"}, "OnRefuseOffer"},
        {R::GetOffersAndBonuses, nullptr, "GET", "getoffersandbonuses", TokenOnly, "OnGetOffersAndBonuses"},
        {R::KeepAlive, nullptr, "GET", "keepalive", {}, "OnKeepAlive"},
        {R::UnlinkDevice, [](ValtorApi& a) { a.Send(R::UnlinkDevice, Authorization("a@b.invalid", "pw")); },
         "GET", "unlink", {"Token", "Email", "PasswordBase64"}, "OnUnlinkDevice"},
        {R::GetCards, nullptr, "GET", "getcards", TokenOnly, "OnGetCards"},
        {R::UpgradeCard, [](ValtorApi& a) { CardUpgrade r; r.CardId = 7; a.Send(R::UpgradeCard, r); },
         "GET", "upgradecard", {"Token", "CardId"}, "OnUpgradeCard"},
        {R::GetUsualLootboxUpdateAt, nullptr, "GET", "getusuallootboxtime", TokenOnly, "OnGetUsualLootboxUpdateAt"},
        {R::GetLootboxesInfo, nullptr, "GET", "getlootboxesinfo", TokenOnly, "OnGetLootboxesInfo"},
        {R::OpenLootbox, [](ValtorApi& a) { Lootbox r; r.LootboxId = 2; a.Send(R::OpenLootbox, r); },
         "GET", "openlootbox", {"Token", "LootboxId"}, "OnOpenLootbox"},
        {R::GetSiteBalance, nullptr, "GET", "getsitebalance", TokenOnly, "OnGetSiteBalance"},
        {R::ApplicationInitialization, nullptr,
         "GET", "applicationinitialization", TokenOnly, "OnApplicationInitialization"},
        {R::GetJackpotPool, nullptr, "GET", "getjackpotpool", TokenOnly, "OnGetJackpotPool"},
        {R::GetJackpotWinnersInfo, nullptr, "GET", "getjackpotwinnersinfo", TokenOnly, "OnGetJackpotWinnersInfo"},
        {R::GetReferralsList, nullptr, "GET", "getreferrallist", TokenOnly, "OnGetReferralList"},
        {R::BuyProduct, [](ValtorApi& a) { a.Send(R::BuyProduct, Product{}); },
         "GET", "buyproduct", {"Token", "ProductType", "PuchaseParam"}, "OnBuyProduct"},
        {R::GetNicknameChangePrice, nullptr, "GET", "getnicknamechangeprice", TokenOnly, "OnGetNicknameChangePrice"},
        {R::SetReferrer, [](ValtorApi& a) { SetReferrer r; r.SiteReferrerId = 123; a.Send(R::SetReferrer, r); },
         "GET", "setreferrer", {"Token", "SiteReferrerId"}, "OnSetReferrer"},
    };
}

void Send(const Case& c, ValtorApi& api) {
    if (c.Call) {
        c.Call(api);
    } else {
        api.Send(c.Type);
    }
}

std::vector<std::string> MemberNames(const std::string& text) {
    std::vector<std::string> names;
    const auto document = nlohmann::ordered_json::parse(text);
    for (const auto& item : document.items()) names.push_back(item.key());
    return names;
}

class CatalogueTest : public ::testing::Test {
protected:
    BackendTestPeer peer{FixturesDir()};
    web::CurlWebRequestService service;
    prefs::MemoryPlayerPrefs prefs;
    MemoryWebApiAssets assets{peer.Domain()};
    RecordingWebCallbacks callbacks;
    ValtorApi api{service, prefs, assets};
};

TEST_F(CatalogueTest, EveryRequestTypeHasItsWireFormTokenRuleAndCallback) {
    std::vector<Case> cases = Cases();
    ASSERT_EQ(cases.size(), 49u);
    ASSERT_EQ(RequestCatalogue().size(), 49u);
    api.Initialize(&callbacks);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path);
        bool needsToken = BackendTestPeer::TokenPaths().count(c.Path) != 0;
        EXPECT_EQ(FindRequestRow(c.Type).NeedsToken, needsToken);
        // Without a token, token-carrying requests fail at the call and send nothing.
        api.LogOut();
        peer.Server().ClearRequests();
        if (needsToken) {
            EXPECT_THROW(Send(c, api), core::InvalidOperationException);
            EXPECT_EQ(service.PendingCount(), 0u);
        }
        prefs.SetString("ValtorApi.Token", BackendTestPeer::IssuedToken);
        api.Initialize(&callbacks);
        callbacks.Calls.clear();

        Send(c, api);
        ASSERT_TRUE(PumpUntil(service, [&] { return !callbacks.Calls.empty(); }));
        auto requests = peer.Requests();
        ASSERT_EQ(requests.size(), 1u);
        const LoopbackRequest& request = requests[0];
        EXPECT_EQ(request.Method, c.Method);
        EXPECT_EQ(request.Path, "/api/" + c.Path);
        EXPECT_FALSE(request.HasHeader("Expect"));
        EXPECT_FALSE(request.HasHeader("Transfer-Encoding"));
        EXPECT_EQ(callbacks.Calls[0].Callback, c.Callback);
        EXPECT_EQ(FindRequestRow(c.Type).CallbackName, c.Callback);
        if (callbacks.Calls[0].HasCode) {
            EXPECT_TRUE(callbacks.Calls[0].Code.IsSuccess()) << callbacks.Calls[0].Code.ToString();
        }

        // The order of the query as sent, from the raw request line.
        std::vector<std::string> queryKeys;
        std::string query = request.Target.substr(std::min(request.Target.find('?'), request.Target.size()));
        for (std::size_t at = 0; at + 1 < query.size();) {
            std::size_t end = std::min(query.find('&', at + 1), query.size());
            std::string pair = query.substr(at + 1, end - at - 1);
            queryKeys.push_back(pair.substr(0, pair.find('=')));
            at = end;
        }
        if (c.Path == "time" || c.Path == "keepalive") {
            EXPECT_EQ(request.Target, "/api/" + c.Path);
            continue;
        }
        if (c.Method == "PUT") {
            EXPECT_EQ(queryKeys, (std::vector<std::string>{"key", "appId"}));
            EXPECT_EQ(MemberNames(request.Body), c.Members);
        } else {
            EXPECT_EQ(queryKeys, (std::vector<std::string>{"key", "appId", "json"}));
            EXPECT_TRUE(request.Body.empty());
            EXPECT_EQ(MemberNames(request.QueryValue("json")), c.Members);
        }
    }
}

TEST(CatalogueTimeoutTest, EveryRequestTypeIsSentWithTheSixtySecondTimeOut) {
    web::FakeWebRequestService service;
    prefs::MemoryPlayerPrefs prefs;
    prefs.SetString("ValtorApi.Token", "tok-1");
    MemoryWebApiAssets assets{"https://backend.invalid/"};
    RecordingWebCallbacks callbacks;
    ValtorApi api{service, prefs, assets};
    api.Initialize(&callbacks);
    for (const Case& c : Cases()) {
        service.ClearRequests();
        Send(c, api);
        const auto requests = service.Requests();
        ASSERT_EQ(requests.size(), 1u) << c.Path;
        EXPECT_EQ(requests[0].TimeoutSeconds, 60) << c.Path;
    }
}

TEST_F(CatalogueTest, ValuesWithUrlCharactersArriveUnchangedAndPutCarriesTheDocument) {
    prefs.SetString("ValtorApi.Token", BackendTestPeer::IssuedToken);
    api.Initialize(&callbacks);
    api.Send(RequestType::ChangeNickname, NicknameChange{{}, "a&b=c+d #e"});
    api.Send(RequestType::SaveProgress, SaveProgress<json::Json>{{}, Document(3, "x y")});
    ASSERT_TRUE(PumpUntil(service, [&] { return callbacks.Calls.size() == 2; }));
    for (const LoopbackRequest& request : peer.Requests()) {
        if (request.Method == "GET") {
            EXPECT_EQ(request.QueryValue("json"), R"({"Token":"tok-123","Nick":"a&b=c+d #e"})");
        } else {
            EXPECT_EQ(request.Body, R"({"Token":"tok-123","Data":{"Level":3,"Name":"x y"}})");
        }
        EXPECT_EQ(request.QueryValue("key"), BackendTestPeer::Key);
    }
}

TEST_F(CatalogueTest, RepliesAreReadIntoTheirRecords) {
    api.Initialize(&callbacks);
    api.Send(RequestType::DeviceAuthorization, DeviceAuthorization{{}, "device-1"});
    ASSERT_TRUE(PumpUntil(service, [&] { return callbacks.Calls.size() == 1; }));
    // The token is in force by the time the callback runs.
    EXPECT_EQ(api.Token(), BackendTestPeer::IssuedToken);
    EXPECT_EQ(callbacks.Last<DeviceAuthorizationReply>().Science, 9000000000);
    EXPECT_EQ(callbacks.Last<DeviceAuthorizationReply>().HasReferrer, "True");

    api.Send(RequestType::GetCards);
    api.Send(RequestType::GetCards);
    ASSERT_TRUE(PumpUntil(service, [&] { return callbacks.Calls.size() == 3; }));
    EXPECT_EQ(callbacks.Calls[1].Callback, "OnGetCards");
    EXPECT_EQ(callbacks.Last<GetCardsReply>().Cards.at(0).ToString(), "cardId: 3, experience: 10, level: 2");

    api.Send(RequestType::Time);
    ASSERT_TRUE(PumpUntil(service, [&] { return callbacks.Calls.size() == 4; }));
    EXPECT_EQ(callbacks.Last<TimeReply>().Time, 1700000000123);
}

TEST_F(CatalogueTest, AnythingButAnAnswerOfTheBackendGivesUnknownErrorAndIsQueued) {
    struct Failure {
        const char* Name;
        LoopbackReply Reply;
    };
    const Failure failures[] = {
        {"dropped connection", LoopbackReply().Dropped()},
        {"captive portal page", LoopbackReply(200, "<html>Sign in to the Wi-Fi</html>", "text/html")},
        // Were it followed, the task list would answer it with a success.
        {"redirect with a success body", LoopbackReply(302, R"({"Status":0,"Key":"merge10"})")
                                             .WithHeader("Location", peer.Domain() + "tasklist")},
    };
    prefs.SetString("ValtorApi.Token", BackendTestPeer::IssuedToken);
    api.Initialize(&callbacks);
    std::size_t queued = 0;
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.Name);
        peer.Server().ClearRequests();
        callbacks.Calls.clear();
        peer.Script("completetask", failure.Reply);
        api.Send(RequestType::TaskComplete, TaskComplete{{}, "merge10"});
        ASSERT_TRUE(PumpUntil(service, [&] { return callbacks.Calls.size() == 1; }));
        EXPECT_EQ(callbacks.Calls[0].Code, ValtorApiErrorCode::UnknownError);
        EXPECT_EQ(peer.Requests().size(), 1u);
        EXPECT_EQ(api.Requests().Queue().GetUnprocessedRequests().size(), ++queued);
    }
}

}  // namespace
}  // namespace tindrel::testing
