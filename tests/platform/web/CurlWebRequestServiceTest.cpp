/*
 * Exercises CurlWebRequestService against a real HTTP server on the loopback interface, comparing
 * what the server received with what the completion was given. A test sets a route on the server,
 * sends a request and then pumps the service, because completions are delivered from Update and
 * not from Send. Exchange wraps that cycle for a single request, while the tests about order,
 * cancelling and refusal call Send and Update themselves. Plain http to a host other than this
 * machine is refused before anything is sent, so several tests use such URLs as exchanges that
 * finish in the very next Update.
 */
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/web/CurlWebRequestService.h"
#include "tests/support/web/LoopbackServer.h"
#include "tests/support/web/WebPump.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using tindrel::core::LogCapture;
using tindrel::testing::LoopbackReply;
using tindrel::testing::LoopbackServer;
using tindrel::testing::PumpFor;
using tindrel::testing::PumpUntil;
using namespace tindrel::web;

namespace {

// A JSON value with every character that breaks a query when left raw, and UTF-8.
const std::string Awkward = R"({"Nick":"a&b=c+d#e f","Town":"Zürich €"})";
// The same, percent-encoded by hand as the layer above would send it.
const std::string AwkwardEncoded =
    "%7B%22Nick%22%3A%22a%26b%3Dc%2Bd%23e%20f%22%2C%22Town%22%3A%22Z%C3%BCrich%20%E2%82%AC%22%7D";

// Starts from Put because that factory takes a body, then overwrites the method. This also allows
// combinations the factories don't offer, such as the GET with a body in MisuseIsRefusedAtTheCall.
WebRequest WithBody(WebMethod method, std::string url, std::string body) {
    WebRequest request = WebRequest::Put(std::move(url), std::move(body));
    request.Method = method;
    return request;
}

// The time-out is in whole seconds and 1 is the smallest value that can be sent, since validation
// rejects zero and negative ones.
WebRequest GetWithTimeout(std::string url, int seconds) {
    WebRequest request = WebRequest::Get(std::move(url));
    request.TimeoutSeconds = seconds;
    return request;
}

// Members are destroyed in reverse order of declaration, so the service goes first, while the
// server it talks to and the log it writes to still exist. gtest builds a new fixture for each
// test, so routes, recorded requests and log lines don't carry over from one to the next.
class CurlWebRequestServiceTest : public ::testing::Test {
protected:
    std::string Url(const std::string& path) const { return server.BaseUrl() + path; }

    // Sends and pumps until the completion arrives.
    WebResult Exchange(WebRequest request) {
        std::optional<WebResult> result;
        service.Send(std::move(request), [&](const WebResult& r) { result = r; });
        // EXPECT and not ASSERT, because gtest's fatal assertions can't be used in a function that
        // returns a value. After a failed wait the caller gets a default WebResult and its own
        // checks still run.
        EXPECT_TRUE(PumpUntil(service, [&] { return result.has_value(); }));
        return result.value_or(WebResult{});
    }

    LogCapture log;  // before the service: its lines are captured to the end
    LoopbackServer server;
    CurlWebRequestService service;
};

TEST_F(CurlWebRequestServiceTest, GetCarriesItsQueryIntactAndReturnsTheReply) {
    server.Route("GET", "/profile", LoopbackReply(200, R"({"Status":0})"));

    // The query is already percent-encoded and must pass through untouched: a second encoding
    // would turn %7B into %257B, and decoding it would let the & inside the nick start a new
    // parameter.
    WebResult result = Exchange(WebRequest::Get(Url("/profile?key=k1&appId=7&json=" + AwkwardEncoded)));

    EXPECT_FALSE(result.IsNetworkError);
    EXPECT_FALSE(result.IsHttpError);
    EXPECT_EQ(result.StatusCode, 200);
    EXPECT_EQ(result.Body, R"({"Status":0})");
    EXPECT_TRUE(result.Error.empty());
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Method, "GET");
    EXPECT_EQ(requests[0].Target, "/profile?key=k1&appId=7&json=" + AwkwardEncoded);
    // Target shows the bytes on the wire, whereas QueryValue gives the decoded value, so %C3%BC
    // has to come back as the two UTF-8 bytes of ü.
    EXPECT_EQ(requests[0].QueryValue("json"), Awkward);
    EXPECT_EQ(requests[0].QueryValue("key"), "k1");
    EXPECT_TRUE(requests[0].Body.empty());
}

// A body over curl's own expect-continue threshold, so the handshake and chunking would
// show if they were left on.
TEST_F(CurlWebRequestServiceTest, BodiesArriveWholeWithALengthAndNoChunksOrExpect) {
    // The filler alone is 2 * 1024 * 1024 = 2,097,152 bytes. The awkward text in front holds
    // multi-byte characters, so a length counted in characters would come out too small.
    const std::string big = Awkward + std::string(2 * 1024 * 1024, 'x');
    struct Case {
        WebMethod Method;
        std::string Body;
        const char* Verb;
    };
    const std::vector<Case> cases = {
        {WebMethod::Put, Awkward, "PUT"},
        {WebMethod::Put, big, "PUT"},
        {WebMethod::Post, big, "POST"},
        {WebMethod::Put, "", "PUT"},
    };
    server.Route("*", "/saveprogress", LoopbackReply(200, "{}"));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Verb) + " of " + std::to_string(c.Body.size()) + " bytes");
        // Without this, requests[0] would still be the first case's request and the count of 1
        // would fail from the second case on.
        server.ClearRequests();

        WebResult result = Exchange(WithBody(c.Method, Url("/saveprogress?key=k&appId=1"), c.Body));

        EXPECT_EQ(result.StatusCode, 200);
        auto requests = server.Requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].Method, c.Verb);
        EXPECT_EQ(requests[0].Body, c.Body);
        EXPECT_EQ(requests[0].Header("Content-Length"), std::to_string(c.Body.size()));
        EXPECT_FALSE(requests[0].HasHeader("Transfer-Encoding"));
        EXPECT_FALSE(requests[0].HasHeader("Expect"));
        // The transport adds no content type of its own.
        EXPECT_FALSE(requests[0].HasHeader("Content-Type"));
    }
}

// Counterpart of the Content-Type check in the body test: the header is on the wire here only
// because the caller set it.
TEST_F(CurlWebRequestServiceTest, CallerHeadersAreSent) {
    server.Route("POST", "/inputs", LoopbackReply());

    WebRequest request = WebRequest::Post(Url("/inputs"), "a=1");
    request.Headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"X-Trace", "7"}};
    Exchange(request);

    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].Header("X-Trace"), "7");
}

// The HTTP error flag follows the status, so 404, 500 and 503 raise it and 204 doesn't. The body
// is handed over either way, which lets a caller read a JSON error such as {"Status":112} from a
// 500 reply.
TEST_F(CurlWebRequestServiceTest, ErrorStatusesAreHttpErrorsThatKeepTheirBody) {
    struct Case {
        int Status;
        std::string Body;
        std::string ContentType;
        bool HttpError;
    };
    const std::vector<Case> cases = {
        {404, "not here", "text/plain", true},
        {500, R"({"Status":112})", "application/json", true},
        {503, "<html><body>down</body></html>", "text/html", true},
        {204, "", "text/plain", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Status);
        // Each pass sets the same path again, and the newest route is the one expected to answer.
        server.Route("GET", "/status", LoopbackReply(c.Status, c.Body, c.ContentType));

        WebResult result = Exchange(WebRequest::Get(Url("/status")));

        EXPECT_FALSE(result.IsNetworkError);
        EXPECT_EQ(result.IsHttpError, c.HttpError);
        EXPECT_EQ(result.StatusCode, c.Status);
        EXPECT_EQ(result.Body, c.Body);
        // The error text goes with the flag: present for 404, empty for 204.
        EXPECT_EQ(result.Error.empty(), !c.HttpError);
    }
}

// A 302 is an ordinary result with neither error flag set, and the caller decides what to do with
// it. The target is routed too, so a transport that followed the redirect would show up as status
// 200 and a second request.
TEST_F(CurlWebRequestServiceTest, RedirectsAreDeliveredNotFollowed) {
    server.Route("GET", "/moved",
                 LoopbackReply(302, "").WithHeader("Location", Url("/target")));
    server.Route("GET", "/target", LoopbackReply(200, "followed"));

    WebResult result = Exchange(WebRequest::Get(Url("/moved")));

    EXPECT_EQ(result.StatusCode, 302);
    EXPECT_FALSE(result.IsNetworkError);
    EXPECT_FALSE(result.IsHttpError);
    EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(CurlWebRequestServiceTest, ExchangesWithoutAReplyAreNetworkErrors) {
    // Two ways of ending without a reply. The dropped connection has a generous 60 seconds, so the
    // time-out plays no part in it; the slow route holds its reply for 5 seconds against a limit
    // of 1.
    server.Route("GET", "/dropped", LoopbackReply(200, "partial").Dropped());
    server.Route("GET", "/slow", LoopbackReply(200, "late").After(5s));
    struct Case {
        std::string Path;
        int TimeoutSeconds;
    };
    for (const Case& c : {Case{"/dropped", 60}, Case{"/slow", 1}}) {
        SCOPED_TRACE(c.Path);
        WebResult result = Exchange(GetWithTimeout(Url(c.Path), c.TimeoutSeconds));

        EXPECT_TRUE(result.IsNetworkError);
        EXPECT_FALSE(result.IsHttpError);
        EXPECT_TRUE(result.Body.empty());
        EXPECT_FALSE(result.Error.empty());
    }
}

// The cap is inclusive: a body of exactly MaxReplyBytes, 4194304, is delivered whole, and one byte
// more turns the exchange into a network error with status 0 and an empty body.
TEST_F(CurlWebRequestServiceTest, AReplyLongerThanTheCapIsANetworkErrorAndIsNotKept) {
    server.Route("GET", "/largest", LoopbackReply(200, std::string(MaxReplyBytes, 'x')));
    server.Route("GET", "/long", LoopbackReply(200, std::string(MaxReplyBytes + 1, 'x')));
    // With no length announced, the excess can be noticed only while the body is arriving, so this
    // takes a different way to the cap than the route with a declared length.
    server.Route("GET", "/streamed", LoopbackReply(200, std::string(10'000'000, 'x')).Streamed());
    // The cap outranks the status: this 500 must come back as a network error and not as an HTTP
    // error.
    server.Route("GET", "/error-page", LoopbackReply(500, std::string(MaxReplyBytes + 1, 'x')));

    WebResult largest = Exchange(WebRequest::Get(Url("/largest")));
    EXPECT_FALSE(largest.IsNetworkError);
    EXPECT_EQ(largest.Body.size(), MaxReplyBytes);

    // A declared length over the cap, a body of no declared length, an error page.
    for (const char* path : {"/long", "/streamed", "/error-page"}) {
        SCOPED_TRACE(path);
        // Cleared for each path, or the line logged for the first one would satisfy the check for
        // the others.
        log.Clear();
        WebResult result = Exchange(WebRequest::Get(Url(path)));

        EXPECT_TRUE(result.IsNetworkError);
        EXPECT_FALSE(result.IsHttpError);
        EXPECT_EQ(result.StatusCode, 0);
        EXPECT_TRUE(result.Body.empty());
        EXPECT_EQ(result.Error, "The reply is longer than 4194304 bytes");
        EXPECT_TRUE(log.Contains("[CurlWebRequestService] GET 127.0.0.1 -> network error: The reply is longer than"))
            << (log.Lines().empty() ? "" : log.Lines().back());
    }
}

TEST_F(CurlWebRequestServiceTest, ConnectionRefusedIsANetworkError) {
    // The server is destroyed at the end of the inner block, so its address is a real loopback one
    // at which it no longer listens when the request goes out.
    std::string deadUrl;
    {
        LoopbackServer gone;
        deadUrl = gone.BaseUrl() + "/x";
    }
    WebResult result = Exchange(WebRequest::Get(deadUrl));
    EXPECT_TRUE(result.IsNetworkError);
}

TEST_F(CurlWebRequestServiceTest, CompletionsArriveInTheOrderExchangesFinish) {
    server.Route("GET", "/slow", LoopbackReply(200, "slow").After(1500ms));
    server.Route("GET", "/fast", LoopbackReply(200, "fast"));
    std::vector<std::string> order;

    // Both callbacks append their body to the same list, so the list shows the order of delivery.
    // The 1500 ms delay gives the later request time to overtake this one.
    service.Send(WebRequest::Get(Url("/slow")), [&](const WebResult& r) { order.push_back(r.Body); });
    // The slow one is being served before the fast one is sent.
    ASSERT_TRUE(PumpUntil(service, [&] { return server.RequestCount() == 1; }));
    service.Send(WebRequest::Get(Url("/fast")), [&](const WebResult& r) { order.push_back(r.Body); });
    ASSERT_TRUE(PumpUntil(service, [&] { return order.size() == 2; }));

    EXPECT_EQ(order, (std::vector<std::string>{"fast", "slow"}));
}

TEST_F(CurlWebRequestServiceTest, CompletionNeverRunsInsideSendOrInTheUpdateThatSentIt) {
    server.Route("GET", "/a", LoopbackReply(200, "a"));
    // Each callback stores the number current when it ran, and -1 means it hasn't run. The
    // predicate given to PumpUntil raises the number at each check, so a completion delivered in
    // the same Update as the one that sent it would store an equal number and fail the strict
    // comparison at the end.
    int update = 0;
    int firstAt = -1;
    int secondAt = -1;

    service.Send(WebRequest::Get(Url("/a")), [&](const WebResult&) {
        firstAt = update;
        // Refused at once, yet delivered no earlier than the next Update.
        service.Send(WebRequest::Get("http://0.0.0.0/x"), [&](const WebResult&) { secondAt = update; });
    });
    // No Update has run yet, so even a reply that is already back must not have been delivered.
    EXPECT_EQ(firstAt, -1);
    ASSERT_TRUE(PumpUntil(service, [&] {
        ++update;
        return secondAt >= 0;
    }));
    EXPECT_GT(secondAt, firstAt);
}

// 0.0.0.0 reaches this machine on Linux, so a transport that ignored the policy would
// show up at the loopback server; the test never leaves the machine either way.
TEST_F(CurlWebRequestServiceTest, PlainHttpToARemoteHostIsRefusedWithoutSending) {
    server.Route("GET", "/x", LoopbackReply(200, "reached"));
    std::optional<WebResult> result;

    service.Send(WebRequest::Get("http://0.0.0.0:" + std::to_string(server.Port()) + "/x?token=T0KEN"),
                 [&](const WebResult& r) { result = r; });
    // Send doesn't report the refusal. The exchange counts as pending, like one that was sent,
    // until Update delivers its network error, so callers have a single place to handle failure.
    EXPECT_FALSE(result.has_value());
    EXPECT_EQ(service.PendingCount(), 1u);
    service.Update();

    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->IsNetworkError);
    // The error names the rule that was broken but must not repeat the token from the query.
    EXPECT_NE(result->Error.find("https"), std::string::npos);
    EXPECT_EQ(result->Error.find("T0KEN"), std::string::npos);
    // A request that had gone out after all gets 100 ms to reach the server; checking the count at
    // once could pass too early.
    PumpFor(service, 100ms);
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_TRUE(log.Contains("[CurlWebRequestService] GET 0.0.0.0 not sent. Refused: plain http"));
}

TEST_F(CurlWebRequestServiceTest, CancelledExchangesNeverComplete) {
    server.Route("GET", "/slow", LoopbackReply(200, "late").After(300ms));
    server.Route("GET", "/fast", LoopbackReply(200, "fast"));
    int calls = 0;
    bool sentinel = false;

    WebRequestHandle running = service.Send(WebRequest::Get(Url("/slow")), [&](const WebResult&) { ++calls; });
    // Once the server has seen the request, the cancel below hits an exchange in progress and not
    // one still waiting to start.
    ASSERT_TRUE(PumpUntil(service, [&] { return server.RequestCount() == 1; }));
    // Refused, so due in the very next Update.
    WebRequestHandle refused = service.Send(WebRequest::Get("http://example.com/"), [&](const WebResult&) { ++calls; });
    EXPECT_TRUE(running.IsPending());
    running.Cancel();
    // The outcome of this one is already settled and only waits for delivery, which Cancel must
    // still prevent.
    refused.Cancel();
    EXPECT_FALSE(running.IsPending());
    EXPECT_EQ(service.PendingCount(), 0u);

    // A later exchange still completes, and the cancelled ones stay silent past their reply.
    service.Send(WebRequest::Get(Url("/fast")), [&](const WebResult&) { sentinel = true; });
    ASSERT_TRUE(PumpUntil(service, [&] { return sentinel; }));
    // 500 ms is longer than the 300 ms the slow reply is held back, so a completion that had
    // survived its cancel would have time to run.
    PumpFor(service, 500ms);
    EXPECT_EQ(calls, 0);
}

TEST_F(CurlWebRequestServiceTest, ACompletionCanCancelAnotherOfTheSameUpdate) {
    // Both refused, so both finish in the same Update.
    WebRequestHandle second;
    int secondCalls = 0;
    service.Send(WebRequest::Get("http://example.com/1"), [&](const WebResult&) { second.Cancel(); });
    second = service.Send(WebRequest::Get("http://example.com/2"), [&](const WebResult&) { ++secondCalls; });
    service.Update();
    // The second Update would expose a completion that had been put off and not dropped.
    service.Update();
    EXPECT_EQ(secondCalls, 0);
}

// Both requests are refused and so fall due in the same Update. The exception must be contained
// around the one completion: its message goes to the log, the next completion still runs and
// nothing leaves Update.
TEST_F(CurlWebRequestServiceTest, AThrowingCompletionIsLoggedAndTheOthersStillRun) {
    bool secondRan = false;
    service.Send(WebRequest::Get("http://example.com/1"), [](const WebResult&) {
        throw tindrel::core::InvalidOperationException("[Resolver] broken");
    });
    service.Send(WebRequest::Get("http://example.com/2"), [&](const WebResult&) { secondRan = true; });

    EXPECT_NO_THROW(service.Update());

    EXPECT_TRUE(secondRan);
    EXPECT_TRUE(log.Contains("[CurlWebRequestService] A completion failed: [Resolver] broken"));
}

TEST_F(CurlWebRequestServiceTest, LogsMethodHostAndOutcomeButNeverTheUrlOrBody) {
    // The secrets sit in each place a log line could copy from: the path, the query, the request
    // body and the reply body.
    server.Route("PUT", "/save", LoopbackReply(500, "oops"));
    server.Route("GET", "/auth", LoopbackReply(200, R"({"Token":"R3PLYT0KEN"})"));

    Exchange(WebRequest::Put(Url("/save?key=APPK3Y&appId=1"), R"({"Password":"S3CRET"})"));
    Exchange(WebRequest::Get(Url("/auth?json=%7B%22Token%22%3A%22T0KEN%22%7D")));

    EXPECT_TRUE(log.Contains("[CurlWebRequestService] PUT 127.0.0.1 -> 500"));
    EXPECT_TRUE(log.Contains("[CurlWebRequestService] GET 127.0.0.1 -> 200"));
    // T0KEN is also the tail of R3PLYT0KEN, so a leaked reply body would fail both checks.
    for (const char* secret : {"APPK3Y", "S3CRET", "T0KEN", "R3PLYT0KEN", "/save", "/auth"}) {
        EXPECT_FALSE(log.Contains(secret)) << secret;
    }
}

// An invalid request is the caller's mistake and throws from Send, unlike a refused host, which is
// reported through the completion. Nothing is left behind: no exchange is pending and a later
// Update has nothing to deliver.
TEST_F(CurlWebRequestServiceTest, MisuseIsRefusedAtTheCall) {
    int calls = 0;
    EXPECT_THROW(service.Send(WithBody(WebMethod::Get, Url("/x"), "b"),
                              [&](const WebResult&) { ++calls; }),
                 tindrel::core::ArgumentException);
    service.Update();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(service.PendingCount(), 0u);
}

// Uses no fixture because the service needs a shorter life than the server and the handle. The
// destructor must drop the running exchange without calling its completion, and the handle, which
// outlives the service, must then report that it is no longer pending.
TEST(CurlWebRequestServiceLifetime, DestroyingTheServiceDropsExchangesInFlight) {
    LogCapture log;
    LoopbackServer server;
    server.Route("GET", "/slow", LoopbackReply().After(2s));
    int calls = 0;
    WebRequestHandle handle;
    {
        CurlWebRequestService service;
        handle = service.Send(WebRequest::Get(server.BaseUrl() + "/slow"), [&](const WebResult&) { ++calls; });
        // Makes sure the exchange is in flight when the block ends and the service is destroyed.
        ASSERT_TRUE(PumpUntil(service, [&] { return server.RequestCount() == 1; }));
    }
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(handle.IsPending());
}

}  // namespace
