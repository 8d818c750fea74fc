#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "webapi/catalogue/RequestCatalogue.h"
#include "platform/web/CurlWebRequestService.h"
#include "tests/webapi/ClientFixture.h"
#include "tests/support/web/WebPump.h"

namespace tindrel::test {
namespace {

struct SaveDocument {
    int Level = 0;
    std::string Name;
    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Level", &SaveDocument::Level), json::Field("Name", &SaveDocument::Name));
    }
};

// One request as the backend must see it.
struct Case {
    RequestType Type;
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
        {R::Authorization, [](ValtorApi& a) { a.Authorization({"a@b.invalid", "pw"}); }, "GET", "auth",
         {"Token", "Email", "PasswordBase64"}, "OnAuthorization"},
        {R::Register, [](ValtorApi& a) { a.Register({"a@b.invalid", "pw", "10.0.0.1", 5}); }, "GET", "registeratsite",
         {"Token", "Email", "PasswordBase64", "ReferrerCode", "Ip"}, "OnRegister"},
        {R::TaskList, [](ValtorApi& a) { a.TaskList(); }, "GET", "tasklist", {}, "OnTaskList"},
        {R::TaskComplete, [](ValtorApi& a) { TaskComplete r; r.Key = "k"; a.TaskComplete(r); }, "GET", "completetask",
         {"Token", "Key"}, "OnTaskComplete"},
        {R::CompletedTasks, [](ValtorApi& a) { a.CompletedTasks(); }, "GET", "tasks", TokenOnly, "OnCompletedTasks"},
        {R::TokenValidation, [](ValtorApi& a) { a.TokenValidation(); }, "GET", "validation", TokenOnly,
         "OnTokenValidation"},
        {R::FailedRequest, [](ValtorApi& a) { a.Requests().FailedRequest({}); }, "GET", "failedrequest", {}, "OnFailed"},
        {R::FailNext, [](ValtorApi& a) { a.Requests().FailNext(); }, "GET", "failnext", {}, "OnFailNext"},
        {R::Exchange, [](ValtorApi& a) { a.ExchangeList(); }, "GET", "exchange", TokenOnly, "OnExchange"},
        {R::ExchangeComplete, [](ValtorApi& a) { a.ExchangeComplete({}); }, "GET", "exchangecomplete",
         {"Token", "Key"}, "OnExchangeComplete"},
        {R::Spin, [](ValtorApi& a) { Spin r; r.Type = ESpinType::Gold; a.Spin(r); }, "GET", "spin", {"Token", "Type"},
         "OnSpin"},
        {R::DeviceAuthorization, [](ValtorApi& a) { DeviceAuthorization r; r.DeviceId = "dev"; a.DeviceAuthorization(r); },
         "GET", "profile", {"DeviceId"}, "OnDeviceAuthorization"},
        {R::CompleteAchievement, [](ValtorApi& a) { a.CompleteAchievement({}); }, "GET", "achievementcomplete",
         {"Token", "Key"}, "OnCompleteAchievement"},
        {R::SpinRewards, [](ValtorApi& a) { a.SpinStats(); }, "GET", "spinrewards", TokenOnly, "OnSpinRewards"},
        {R::Achievements, [](ValtorApi& a) { a.Achievements(); }, "GET", "achievements", {}, "OnAchievements"},
        {R::ExchangeHardToValtor, [](ValtorApi& a) { a.ExchangeHardToValtor(ExchangeHardToValtor::FromAmount(5)); },
         "GET", "hardtovaltor", {"Token", "Hard"}, "OnExchangeHardToValtor"},
        {R::CompletedAchievements, [](ValtorApi& a) { a.CompletedAchievements(); }, "GET", "userachievements",
         TokenOnly, "OnCompletedAchievements"},
        {R::Time, [](ValtorApi& a) { a.Time(); }, "GET", "time", {}, "OnTime"},
        {R::ClientAcutalVersion, [](ValtorApi& a) { a.ClientActualVersion(); }, "GET", "mergeclientversion", {},
         "OnClientActualVersion"},
        {R::ChangeNickname, [](ValtorApi& a) { a.ChangeNickname({}); }, "GET", "nicknamechange", {"Token", "Nick"},
         "OnNicknameChange"},
        {R::ShareScore, [](ValtorApi& a) { a.ShareScore({}); }, "GET", "sharescore", {"Token", "Score"}, "OnScoreShare"},
        {R::Leaderboard, [](ValtorApi& a) { a.GetLeaderboard(); }, "GET", "leaderboard", TokenOnly, "OnLeaderboard"},
        {R::HardCurrencyLeaderboard, [](ValtorApi& a) { a.GetHardCurrencyLeaderboard(); }, "GET", "hardleaderboard",
         TokenOnly, "OnHardCurrencyLeaderboard"},
        {R::DepositFromSiteToGame, [](ValtorApi& a) { a.DepositFromSiteToGame({}); }, "GET", "sitetogamedeposit",
         {"Token", "Amount"}, "OnDepositFromSiteToGame"},
        {R::ApplicationSettings, [](ValtorApi& a) { a.GetApplicationSettings(); }, "GET", "appsettings", {},
         "OnApplicationSettings"},
        {R::SaveProgress, [](ValtorApi& a) { a.SaveProgress(SaveProgress<SaveDocument>{{}, {3, "x"}}); }, "PUT",
         "saveprogress", {"Token", "Data"}, "OnSaveProgress"},
        {R::SaveTutorialProgress,
         [](ValtorApi& a) { a.SaveTutorialProgress(SaveTutorialProgress<SaveDocument>{{}, {1, "t"}}); }, "PUT",
         "savetutorialprogress", {"Token", "Data"}, "OnSaveTutorialProgress"},
        {R::RetrieveProgress, [](ValtorApi& a) { a.RetrieveProgress(); }, "GET", "retrieveprogress", TokenOnly,
         "OnRetrieveProgress"},
        {R::GetAdventureMapStats, [](ValtorApi& a) { a.GetAdventureMapStats(); }, "GET", "getadventuremapstats",
         TokenOnly, "OnGetAdventureMapStats"},
        {R::AdventureMapLevelUp, [](ValtorApi& a) { a.AdventureMapLevelUp(); }, "GET", "adventuremaplevelup", TokenOnly,
         "OnAdventureMapLevelUp"},
        {R::GetAvailableMemberships, [](ValtorApi& a) { a.GetAvailableMemberships(); }, "GET", "availablestatuses",
         TokenOnly, "OnGetAvailableMemberships"},
        {R::GetPreviousTournamentStats, [](ValtorApi& a) { a.GetPreviousTournamentStats(); }, "GET",
         "previoustournamentstats", TokenOnly, "OnGetPreviousTournamentStats"},
        {R::RefuseOffer, [](ValtorApi& a) { a.RefuseOffer({}); }, "GET", "refuseoffer", {"Token", "Key"},
         "OnRefuseOffer"},
        {R::GetOffersAndBonuses, [](ValtorApi& a) { a.GetOffersAndBonuses(); }, "GET", "getoffersandbonuses", TokenOnly,
         "OnGetOffersAndBonuses"},
        {R::KeepAlive, [](ValtorApi& a) { a.KeepAlive(); }, "GET", "keepalive", {}, "OnKeepAlive"},
        {R::UnlinkDevice, [](ValtorApi& a) { a.UnlinkDevice({"a@b.invalid", "pw"}); }, "GET", "unlink",
         {"Token", "Email", "PasswordBase64"}, "OnUnlinkDevice"},
        {R::GetCards, [](ValtorApi& a) { a.GetCards(); }, "GET", "getcards", TokenOnly, "OnGetCards"},
        {R::UpgradeCard, [](ValtorApi& a) { a.UpgradeCard(7); }, "GET", "upgradecard", {"Token", "CardId"},
         "OnUpgradeCard"},
        {R::GetUsualLootboxUpdateAt, [](ValtorApi& a) { a.GetUsualLootboxUpdateAt(); }, "GET", "getusuallootboxtime",
         TokenOnly, "OnGetUsualLootboxUpdateAt"},
        {R::GetLootboxesInfo, [](ValtorApi& a) { a.GetLootboxesInfo(); }, "GET", "getlootboxesinfo", TokenOnly,
         "OnGetLootboxesInfo"},
        {R::OpenLootbox, [](ValtorApi& a) { a.OpenLootbox(2); }, "GET", "openlootbox", {"Token", "LootboxId"},
         "OnOpenLootbox"},
        {R::GetSiteBalance, [](ValtorApi& a) { a.GetSiteBalance(); }, "GET", "getsitebalance", TokenOnly,
         "OnGetSiteBalance"},
        {R::ApplicationInitialization, [](ValtorApi& a) { a.ApplicationInitialization(); }, "GET",
         "applicationinitialization", TokenOnly, "OnApplicationInitialization"},
        {R::GetJackpotPool, [](ValtorApi& a) { a.GetJackpotPool(); }, "GET", "getjackpotpool", TokenOnly,
         "OnGetJackpotPool"},
        {R::GetJackpotWinnersInfo, [](ValtorApi& a) { a.GetJackpotWinnersInfo(); }, "GET", "getjackpotwinnersinfo",
         TokenOnly, "OnGetJackpotWinnersInfo"},
        {R::GetReferralsList, [](ValtorApi& a) { a.GetReferralList(); }, "GET", "getreferrallist", TokenOnly,
         "OnGetReferralList"},
        {R::BuyProduct, [](ValtorApi& a) { a.BuyProduct({}); }, "GET", "buyproduct",
         {"Token", "ProductType", "PuchaseParam"}, "OnBuyProduct"},
        {R::GetNicknameChangePrice, [](ValtorApi& a) { a.GetNicknameChangePrice(); }, "GET", "getnicknamechangeprice",
         TokenOnly, "OnGetNicknameChangePrice"},
        {R::SetReferrer, [](ValtorApi& a) { a.SetReferrer(123); }, "GET", "setreferrer", {"Token", "SiteReferrerId"},
         "OnSetReferrer"},
    };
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
            EXPECT_THROW(c.Call(api), core::InvalidOperationException);
            EXPECT_EQ(service.PendingCount(), 0u);
        }
        prefs.SetString("ValtorApi.Token", BackendTestPeer::IssuedToken);
        api.Initialize(&callbacks);
        callbacks.Calls.clear();

        c.Call(api);
        ASSERT_TRUE(PumpUntil(service, [&] { return !callbacks.Calls.empty(); }));
        auto requests = peer.Requests();
        ASSERT_EQ(requests.size(), 1u);
        const LoopbackRequest& request = requests[0];
        EXPECT_EQ(request.Method, c.Method);
        EXPECT_EQ(request.Path, "/api/" + c.Path);
        EXPECT_FALSE(request.HasHeader("Expect"));
        EXPECT_FALSE(request.HasHeader("Transfer-Encoding"));
        EXPECT_EQ(callbacks.Calls[0].Callback, c.Callback);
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

TEST_F(CatalogueTest, ValuesWithUrlCharactersArriveUnchangedAndPutCarriesTheDocument) {
    prefs.SetString("ValtorApi.Token", BackendTestPeer::IssuedToken);
    api.Initialize(&callbacks);
    api.ChangeNickname(NicknameChange{{}, "a&b=c+d #e"});
    api.SaveProgress(SaveProgress<SaveDocument>{{}, {3, "x y"}});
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
    api.DeviceAuthorization(DeviceAuthorization{{}, "device-1"});
    ASSERT_TRUE(PumpUntil(service, [&] { return callbacks.Calls.size() == 1; }));
    // The token is in force by the time the callback runs.
    EXPECT_EQ(api.Token(), BackendTestPeer::IssuedToken);
    EXPECT_EQ(callbacks.Last<DeviceAuthorizationReply>().Science, 9000000000);
    EXPECT_EQ(callbacks.Last<DeviceAuthorizationReply>().HasReferrer, "True");

    api.GetCards();
    api.GetCards();
    ASSERT_TRUE(PumpUntil(service, [&] { return callbacks.Calls.size() == 3; }));
    EXPECT_EQ(callbacks.Calls[1].Callback, "OnGetCards");
    EXPECT_EQ(callbacks.Last<GetCardsReply>().Cards.at(0).ToString(), "cardId: 3, experience: 10, level: 2");

    api.Time();
    ASSERT_TRUE(PumpUntil(service, [&] { return callbacks.Calls.size() == 4; }));
    EXPECT_EQ(callbacks.Last<TimeReply>().Time, 1700000000123);
}

TEST_F(CatalogueTest, ABackendThatDropsTheConnectionGivesUnknownError) {
    prefs.SetString("ValtorApi.Token", BackendTestPeer::IssuedToken);
    api.Initialize(&callbacks);
    peer.Script("completetask", LoopbackReply().Dropped());
    api.TaskComplete(TaskComplete{{}, "merge10"});
    ASSERT_TRUE(PumpUntil(service, [&] { return callbacks.Calls.size() == 1; }));
    EXPECT_EQ(callbacks.Calls[0].Code, ValtorApiErrorCode::UnknownError);
    EXPECT_EQ(api.Requests().Queue().GetUnprocessedRequests().size(), 1u);
}

}  // namespace
}  // namespace tindrel::test
