#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "webapi/requests/Authorization.h"
#include "webapi/requests/DeviceAuthorization.h"
#include "webapi/requests/ExchangeHardToValtor.h"
#include "webapi/requests/TaskComplete.h"
#include "webapi/requests/UserToken.h"
#include "webapi/state/WebUnprocessedRequest.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/core/PercentEncoding.h"
#include "platform/json/JsonRecord.h"
#include "platform/web/FakeWebRequestService.h"
#include "tests/webapi/ClientFixture.h"

namespace tindrel::testing {
namespace {

constexpr const char* Domain = "https://backend.invalid/";

// Records, with each reply of the two kinds the table sends, whether the login
// still held when the callback ran.
class LoginSeenByCallbacks final : public RecordingWebCallbacks {
public:
    const ValtorApi* Api = nullptr;
    std::vector<bool> AuthorizedAtCall;

    void OnLeaderboard(const LeaderboardReply& reply, ValtorApiErrorCode errorCode) override {
        AuthorizedAtCall.push_back(Api->IsAuthorized());
        RecordingWebCallbacks::OnLeaderboard(reply, errorCode);
    }
    void OnTaskComplete(const TaskCompleteReply& reply, ValtorApiErrorCode errorCode) override {
        AuthorizedAtCall.push_back(Api->IsAuthorized());
        RecordingWebCallbacks::OnTaskComplete(reply, errorCode);
    }
};

class ClientOverFake : public ::testing::Test {
protected:
    ClientOverFake() { callbacks.Api = &api; }

    web::FakeWebRequestService service;
    prefs::MemoryPlayerPrefs prefs;
    MemoryWebApiAssets assets{Domain};
    LoginSeenByCallbacks callbacks;
    ValtorApi api{service, prefs, assets};

    void SignIn(const std::string& token = "tok-1") {
        prefs.SetString("ValtorApi.Token", token);
        api.Initialize(&callbacks);
    }
};

struct Outcome {
    const char* Name;
    RequestType Type;
    bool Network;
    long Http;
    std::string Body;
    int Code;
    bool Queued;
    bool TokenDropped;
};

class ExchangeOutcomeTest : public ClientOverFake, public ::testing::WithParamInterface<Outcome> {};

TEST_P(ExchangeOutcomeTest, GivesTheCodeQueuesAndDropsTheToken) {
    const Outcome& c = GetParam();
    core::LogCapture log;
    SignIn();
    std::string path = c.Type == RequestType::TaskComplete ? "completetask" : "leaderboard";
    auto& rule = service.When(std::string(Domain) + path);
    if (c.Network) {
        rule.NetworkError("timed out");
    } else {
        rule.Reply(c.Http, c.Body);
    }
    if (c.Type == RequestType::TaskComplete) {
        api.Send(RequestType::TaskComplete, TaskComplete{{}, "merge10"});
    } else {
        api.Send(RequestType::Leaderboard);
    }
    EXPECT_TRUE(callbacks.Calls.empty());  // never inside the call
    service.Update();
    ASSERT_EQ(callbacks.Calls.size(), 1u);
    EXPECT_EQ(callbacks.Calls[0].Code.ErrorCode(), c.Code);
    EXPECT_EQ(api.Requests().Queue().GetUnprocessedRequests().size(), c.Queued ? 1u : 0u);
    EXPECT_EQ(api.IsAuthorized(), !c.TokenDropped);
    // The error handler ends the login before the callback sees the reply.
    EXPECT_EQ(callbacks.AuthorizedAtCall, std::vector<bool>{!c.TokenDropped});
    EXPECT_EQ(prefs.HasKey("ValtorApi.Token"), !c.TokenDropped);
    EXPECT_FALSE(log.Contains("tok-1"));
}

const std::string Place = R"("MyPlace":{"Nickname":"Lio","Place":1,"MembershipId":4,"Score":"12"})";

INSTANTIATE_TEST_SUITE_P(
    Table, ExchangeOutcomeTest,
    ::testing::Values(
        Outcome{"Success", RequestType::Leaderboard, false, 200, "{\"Status\":0," + Place + "}", 0, false, false},
        Outcome{"Http500WithStatus", RequestType::Leaderboard, false, 500, R"({"Status":112})", 112, false, false},
        Outcome{"Html", RequestType::Leaderboard, false, 200, "<html>oops</html>", -1, false, false},
        Outcome{"NoStatus", RequestType::Leaderboard, false, 200, "{" + Place + "}", -1, false, false},
        Outcome{"StatusAsText", RequestType::Leaderboard, false, 200, R"({"Status":"0"})", -1, false, false},
        Outcome{"Empty", RequestType::Leaderboard, false, 200, "", -1, false, false},
        Outcome{"InvalidToken", RequestType::Leaderboard, false, 200, R"({"Status":14})", 14, false, true},
        Outcome{"BlackList", RequestType::Leaderboard, false, 200, R"({"Status":4})", 4, false, true},
        Outcome{"NoUser", RequestType::Leaderboard, false, 200, R"({"Status":6})", 6, false, true},
        Outcome{"NoDeviceId", RequestType::Leaderboard, false, 200, R"({"Status":18})", 18, false, true},
        Outcome{"NoTokenKeepsLogin", RequestType::Leaderboard, false, 200, R"({"Status":28})", 28, false, false},
        Outcome{"SafeTimeout", RequestType::TaskComplete, true, 0, "", -1, true, false},
        Outcome{"SafeMaintenance", RequestType::TaskComplete, false, 503, R"({"Status":113})", 113, true, false},
        Outcome{"SafeAnswered", RequestType::TaskComplete, false, 200, R"({"Status":13,"Key":"merge10"})", 13, false,
                false},
        Outcome{"UnsafeTimeout", RequestType::Leaderboard, true, 0, "", -1, false, false},
        // Anything that is not a readable answer of the backend is a failure, and
        // a safe request is queued on every failure.
        Outcome{"SafeCaptivePortal", RequestType::TaskComplete, false, 200,
                R"(<html><form action="/login">Sign in to the Wi-Fi</form></html>)", -1, true, false},
        Outcome{"SafeEmpty", RequestType::TaskComplete, false, 200, "", -1, true, false},
        Outcome{"SafeNoContent", RequestType::TaskComplete, false, 204, "", -1, true, false},
        Outcome{"SafeNoStatus", RequestType::TaskComplete, false, 200, R"({"Key":"merge10"})", -1, true, false},
        Outcome{"SafeTypedReadingFails", RequestType::TaskComplete, false, 200, R"({"Status":0,"Key":7})", -1, true,
                false},
        Outcome{"SafeRedirect", RequestType::TaskComplete, false, 302, "<html>Moved</html>", -1, true, false},
        Outcome{"SafeRedirectWithJson", RequestType::TaskComplete, false, 302, R"({"Status":0,"Key":"merge10"})", -1,
                true, false},
        Outcome{"SafeHttpErrorClaimingSuccess", RequestType::TaskComplete, false, 500, R"({"Status":0,"Key":"merge10"})",
                -1, true, false},
        // A redirect is no answer of the backend whatever its body says: neither
        // a success nor a code that ends the login.
        Outcome{"RedirectWithJson", RequestType::Leaderboard, false, 301, "{\"Status\":0," + Place + "}", -1, false,
                false},
        Outcome{"RedirectClaimingInvalidToken", RequestType::Leaderboard, false, 307, R"({"Status":14})", -1, false,
                false},
        Outcome{"HttpErrorClaimingSuccess", RequestType::Leaderboard, false, 500, R"({"Status":0})", -1, false,
                false}),
    [](const auto& info) { return std::string(info.param.Name); });

std::string AsciiLower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

std::string JsonEscaped(const std::string& text) {
    std::string quoted = nlohmann::json(text).dump();
    return quoted.substr(1, quoted.size() - 2);
}

std::string SlashEscaped(std::string text) {
    for (std::size_t at = text.find('/'); at != std::string::npos; at = text.find('/', at + 2)) text.insert(at, "\\");
    return text;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Every form in which a secret could reach a log line: as it is, JSON-escaped
// (also as a server escaping "/" writes it), JSON-escaped twice (JSON inside a
// JSON string) and each of those percent-encoded; lower-cased, since the lines
// are searched without case.
std::vector<std::string> SecretForms(const std::string& secret) {
    std::vector<std::string> forms{secret, JsonEscaped(secret), SlashEscaped(JsonEscaped(secret)),
                                   JsonEscaped(JsonEscaped(secret))};
    for (std::size_t i = 0, n = forms.size(); i < n; ++i) forms.push_back(core::PercentEncode(forms[i]));
    for (std::string& form : forms) form = AsciiLower(form);
    return forms;
}

TEST_F(ClientOverFake, AnErrorPageOrErrorTextEchoingTheRequestLogsNoSecret) {
    // Values with characters that every escaping changes.
    const std::string token = R"(tk"9\x)";
    const std::string email = "lio@mail.invalid";
    const std::string password = "\xC3\xBC>\xC3\xBF\xC3\xBC";
    const std::string deviceId = "device/7f+3a";
    const Authorization login(email, password);
    ASSERT_NE(login.PasswordBase64.find_first_of("+"), std::string::npos);
    ASSERT_NE(login.PasswordBase64.find_first_of("/"), std::string::npos);
    std::vector<std::string> secrets{BackendTestPeer::Key, token, email, login.PasswordBase64, deviceId};

    struct Echo {
        const char* Name;
        RequestType Type;
        bool Network;
        // The page (or network error text) from the address and the request JSON as sent.
        std::function<std::string(const std::string& url, const std::string& json)> Page;
        // What is left of it to read.
        const char* Visible;
    };
    const Echo echoes[] = {
        {"address in an HTML page", RequestType::Authorization, false,
         [](const std::string& url, const std::string&) { return "<h1>404</h1><p>Cannot GET " + url + "</p>"; },
         "Cannot GET https://backend.invalid/auth?key=***&appId=77&json=%7B%22Token%22%3A%22***%22%2C%22Email"},
        {"address with lower-case hex", RequestType::Authorization, false,
         [](const std::string& url, const std::string&) { return "Moved to " + AsciiLower(url); },
         "Moved to https://backend.invalid/auth?key=***&appid=77"},
        {"request JSON with lower-case names", RequestType::Authorization, false,
         [](const std::string&, const std::string& json) {
             std::string page = Replaced(json, "\"Token\"", "\"token\"");
             page = Replaced(page, "\"Email\"", "\"email\"");
             return "<pre>" + Replaced(page, "\"PasswordBase64\"", "\"passwordbase64\"") + "</pre>";
         },
         R"(<pre>{"token":"***","email":"***","passwordbase64":"***"}</pre>)"},
        {"request JSON inside a JSON error, '/' escaped", RequestType::Authorization, false,
         [](const std::string&, const std::string& json) {
             return R"(<script>var e = {"error":"bad request )" + SlashEscaped(JsonEscaped(json)) + "\"};</script>";
         },
         R"(<script>var e = {"error":"bad request {\"Token\":\"***\",\"Email\":\"***\")"},
        {"values on their own", RequestType::Authorization, false,
         [&](const std::string&, const std::string&) {
             return "key " + std::string(BackendTestPeer::Key) + " &amp; session " + JsonEscaped(token) + " for " +
                    AsciiLower(email) + " / " + login.PasswordBase64;
         },
         "key *** &amp; session *** for *** / ***"},
        {"network error text", RequestType::Authorization, true,
         [](const std::string& url, const std::string&) { return "Could not connect to " + url; },
         "Could not connect to https://backend.invalid/auth?key=***&appId=77"},
        {"device login address", RequestType::DeviceAuthorization, false,
         [](const std::string& url, const std::string&) { return "Cannot GET " + url; },
         "Cannot GET https://backend.invalid/profile?key=***&appId=77&json=%7B%22DeviceId%22%3A%22***%22%7D"},
    };

    SignIn(token);
    for (const Echo& echo : echoes) {
        SCOPED_TRACE(echo.Name);
        const std::string path = std::string(Domain) + (echo.Type == RequestType::Authorization ? "auth" : "profile");
        auto send = [&] {
            if (echo.Type == RequestType::Authorization) {
                api.Send(RequestType::Authorization, login);
            } else {
                api.Send(RequestType::DeviceAuthorization, DeviceAuthorization{{}, deviceId});
            }
        };
        // A first send shows the address the client builds.
        service.ClearRequests();
        service.When(path).Once().NeverAnswer();
        send();
        const std::string url = service.Requests().at(0).Url;
        const std::string json = core::PercentDecode(url.substr(url.find("&json=") + 6));

        core::LogCapture log;
        const std::string page = echo.Page(url, json);
        if (echo.Network) {
            service.When(path).Once().NetworkError(page);
        } else {
            service.When(path).Once().Reply(404, page);
        }
        send();
        service.Update();
        EXPECT_TRUE(log.Contains(echo.Visible));
        for (const std::string& line : log.Lines()) {
            for (const std::string& secret : secrets) {
                for (const std::string& form : SecretForms(secret)) {
                    EXPECT_EQ(AsciiLower(line).find(form), std::string::npos) << line << "\n  holds " << form;
                }
            }
        }
    }
}

TEST_F(ClientOverFake, AStoredQueueOverTheCapKeepsItsNewestEntriesAndOnlyThoseAreResent) {
    Collection<Unprocessed> stored;
    for (int id = 0; id < 5000; ++id) {
        stored.List.emplace_back(id, RequestType::TaskComplete, R"({"Token":"","Key":"k)" + std::to_string(id) + "\"}");
    }
    prefs.SetString(WebUnprocessedRequest::UnprocessedKey, json::ToText(stored));
    prefs.SetInt(WebUnprocessedRequest::IdKey, 4999);
    core::LogCapture log;
    SignIn();

    auto queued = api.Requests().Queue().GetUnprocessedRequests();
    ASSERT_EQ(queued.size(), WebUnprocessedRequest::DefaultCapacity);
    EXPECT_EQ(queued.front().Id, 4900);
    EXPECT_EQ(queued.back().Id, 4999);
    EXPECT_TRUE(log.Contains("[WebUnprocessedRequest] Stored queue holds 5000 requests; the oldest 4900 are dropped"));
    // The next run reads the cut queue.
    Collection<Unprocessed> kept;
    json::FromText(prefs.GetString(WebUnprocessedRequest::UnprocessedKey), kept);
    EXPECT_EQ(kept.List.size(), WebUnprocessedRequest::DefaultCapacity);

    service.When(std::string(Domain) + "completetask").Reply(200, R"({"Status":0,"Key":"k"})");
    api.ResendFailedRequests();
    EXPECT_EQ(service.Requests().size(), WebUnprocessedRequest::DefaultCapacity);
    service.Update();
    EXPECT_TRUE(api.Requests().Queue().GetUnprocessedRequests().empty());
}

TEST_F(ClientOverFake, AReplyThatFailsItsTypedReadingIsUnknownErrorWithDefaults) {
    core::LogCapture log;
    api.Initialize(&callbacks);
    service.When(std::string(Domain) + "tasklist")
        .Reply(200, R"({"Status":0,"Tasks":[{"Key":"a","Reward":3,"GameEvents":[{"EventKey":"m","EventLifeType":"Weekly"}]}],"Token":"secret-tok"})");
    api.Send(RequestType::TaskList);
    service.Update();
    ASSERT_EQ(callbacks.Calls.size(), 1u);
    EXPECT_EQ(callbacks.Calls[0].Code, ValtorApiErrorCode::UnknownError);
    EXPECT_TRUE(callbacks.Last<TasksReply>().Tasks.empty());
    EXPECT_TRUE(log.Contains("[UserAuthorization] Response text: "));
    EXPECT_TRUE(log.Contains("[UserAuthorization] Request error: "));
    EXPECT_FALSE(log.Contains("secret-tok"));
}

TEST_F(ClientOverFake, DeviceLoginStoresTheTokenOnlyWhenThereIsOne) {
    api.Initialize(&callbacks);
    service.When(std::string(Domain) + "profile").Once().Reply(200, R"({"Status":0,"Token":""})");
    api.Send(RequestType::DeviceAuthorization, DeviceAuthorization{{}, "dev"});
    service.Update();
    EXPECT_EQ(callbacks.Calls.at(0).Code, ValtorApiErrorCode::UnknownError);
    EXPECT_FALSE(api.IsAuthorized());

    service.When(std::string(Domain) + "profile").Reply(200, R"({"Status":0,"Token":"new-tok"})");
    api.Send(RequestType::DeviceAuthorization, DeviceAuthorization{{}, "dev"});
    service.Update();
    EXPECT_TRUE(callbacks.Calls.at(1).Code.IsSuccess());
    EXPECT_EQ(prefs.GetString("ValtorApi.Token"), "new-tok");
}

TEST_F(ClientOverFake, MisuseFailsAtTheCallAndSendsNothing) {
    EXPECT_THROW(api.Send(RequestType::TaskList), core::InvalidOperationException);
    EXPECT_FALSE(api.IsAuthorized());
    api.Initialize(&callbacks);
    try {
        api.Send(RequestType::CompletedTasks);
        FAIL();
    } catch (const core::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "[ValtorApiRequests] You not authorized");
    }
    // A record other than the row's would reach the endpoint with the wrong members.
    EXPECT_THROW(api.Send(RequestType::Spin, TaskComplete{{}, "k"}), core::ArgumentException);
    EXPECT_THROW(api.Send(RequestType::Time, UserToken{}), core::ArgumentException);
    api.Send(RequestType::TaskList);  // needs no token
    EXPECT_EQ(service.Requests().size(), 1u);
    EXPECT_THROW(ExchangeHardToValtor::FromAmount(int64_t{1} << 31), core::ArgumentOutOfRangeException);
}

TEST_F(ClientOverFake, QueueSurvivesARestartAndResendsWithTheCurrentToken) {
    SignIn("old-tok");
    service.When(std::string(Domain) + "completetask").Once().NetworkError();
    service.When(std::string(Domain) + "completetask").Once().NetworkError();
    api.Send(RequestType::TaskComplete, TaskComplete{{}, "a"});
    api.Send(RequestType::TaskComplete, TaskComplete{{}, "b"});
    service.Update();
    EXPECT_EQ(prefs.GetInt("ValtorApi.UnprocessedRequest.Id"), 1);
    // Stored without the token.
    EXPECT_EQ(prefs.GetString("ValtorApi.UnprocessedRequest").find("old-tok"), std::string::npos);

    // A new client over the same preferences, after a new login.
    RecordingWebCallbacks later;
    ValtorApi restarted{service, prefs, assets};
    restarted.Initialize(&later);
    restarted.LogOut();
    restarted.ResendFailedRequests();  // not while logged out
    EXPECT_EQ(service.PendingCount(), 0u);
    EXPECT_EQ(restarted.Requests().Queue().GetUnprocessedRequests().size(), 2u);

    prefs.SetString("ValtorApi.Token", "new-tok");
    restarted.Initialize(&later);
    service.ClearRequests();
    service.When(std::string(Domain) + "completetask").Once().Reply(200, R"({"Status":0,"Key":"a"})");
    service.When(std::string(Domain) + "completetask").Once().NetworkError();
    restarted.ResendFailedRequests();
    ASSERT_EQ(service.Requests().size(), 2u);
    for (const auto& request : service.Requests()) {
        EXPECT_NE(request.Url.find("%22Token%22%3A%22new-tok%22"), std::string::npos);
    }
    service.Update();
    ASSERT_EQ(later.Calls.size(), 2u);
    // The failed one is queued again under a fresh id, its old entry removed.
    auto queued = restarted.Requests().Queue().GetUnprocessedRequests();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].Id, 2);
}

TEST(WebUnprocessedRequestTest, IdsSkipQueuedOnesAndTheQueueIsCapped) {
    prefs::MemoryPlayerPrefs prefs;
    {
        WebUnprocessedRequest queue(prefs);
        for (int i = 0; i < 3; ++i) queue.UnprocessedRequest(RequestType::TaskComplete, "{}");
        EXPECT_EQ(prefs.GetInt(WebUnprocessedRequest::IdKey), 2);
    }
    WebUnprocessedRequest restarted(prefs);
    restarted.UnprocessedRequest(RequestType::TaskComplete, "{}");
    EXPECT_EQ(restarted.GetUnprocessedRequests().back().Id, 3);

    WebUnprocessedRequest capped(prefs, 2);
    capped.UnprocessedRequest(RequestType::FailedRequest, "{}");
    auto entries = capped.GetUnprocessedRequests();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries.front().Id, 3);
    EXPECT_EQ(entries.back().Type, RequestType::FailedRequest);
}

TEST(WebUnprocessedRequestTest, EachChangeIsHandedToTheStoreWithoutWaitingForTheDisk) {
    prefs::MemoryPlayerPrefs prefs;
    WebUnprocessedRequest queue(prefs);
    queue.UnprocessedRequest(RequestType::TaskComplete, "{}");
    queue.UnprocessedRequest(RequestType::TaskComplete, "{}");
    queue.RemoveRequest(queue.GetUnprocessedRequests().front().Id);
    queue.Clear();
    EXPECT_EQ(prefs.SaveAsyncCount(), 4);
    EXPECT_EQ(prefs.SaveCount(), 4) << "no change waits for a commit of its own";
}

TEST(WebUnprocessedRequestTest, AnUnreadableStoredQueueIsDroppedNotFatal) {
    struct Case {
        const char* Text;
        const char* Fault;
    };
    const Case cases[] = {
        {"{\"List\":[{\"Id\":\"x\"}]", "Invalid JSON"},
        // 16 is the one number below the last request type that names none.
        {R"({"List":[{"Id":1,"Type":16,"Json":"{}"}]})", "List[0].Type: value 16 is not in use"},
        {R"({"List":[{"Id":1,"Type":2,"Json":"{}"},{"Id":2,"Type":50,"Json":"{}"}]})",
         "List[1].Type: value 50 is out of range (0 to 49)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        prefs::MemoryPlayerPrefs prefs;
        prefs.SetString(WebUnprocessedRequest::UnprocessedKey, c.Text);
        core::LogCapture log;
        WebUnprocessedRequest queue(prefs);
        EXPECT_TRUE(queue.GetUnprocessedRequests().empty());
        EXPECT_FALSE(prefs.HasKey(WebUnprocessedRequest::UnprocessedKey));
        EXPECT_TRUE(log.Contains("[WebUnprocessedRequest]"));
        EXPECT_TRUE(log.Contains(c.Fault));
    }
}

}  // namespace
}  // namespace tindrel::testing
