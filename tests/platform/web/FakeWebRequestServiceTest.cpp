/*
 * Checks a scripted web service that answers from rules and not from a network, so that code built
 * on it can be tested without a server. Rules are added with When and match by the start of the
 * URL and, if given, the method, the newest first. Send only queues an outcome and the next Update
 * delivers it, in the same manner as the curl transport, including refusals, cancelling and
 * completions that throw. SendAndWait returns its answer directly and may be called from several
 * threads. Requests keeps what was sent for later inspection.
 */
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/web/FakeWebRequestService.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace tindrel::web;

namespace {

class FakeWebRequestServiceTest : public ::testing::Test {
protected:
    // Sends and runs one Update; the completion is expected exactly then.
    WebResult Exchange(WebRequest request) {
        std::optional<WebResult> result;
        fake.Send(std::move(request), [&](const WebResult& r) { result = r; });
        EXPECT_FALSE(result.has_value()) << "completed inside Send";
        // Exactly one Update: pumping until the result arrives would hide a delivery that came too
        // late.
        fake.Update();
        EXPECT_TRUE(result.has_value()) << "not completed by the next Update";
        return result.value_or(WebResult{});
    }

    // Declared before the fake so that it is capturing by the time the fake is built and outlives
    // it.
    tindrel::core::LogCapture log;
    FakeWebRequestService fake;
};

TEST_F(FakeWebRequestServiceTest, AnswersByTheNewestMatchingRule) {
    // The general rule has to come first. Added last, it would be the newest match for each
    // api.example URL and hide the three rules below.
    fake.When("https://api.example/").Reply(200, "general");
    fake.When(WebMethod::Put, "https://api.example/save").Reply(200, "saved");
    fake.When("https://api.example/down").Reply(500, R"({"Status":112})");
    fake.When("https://api.example/lost").NetworkError("Cannot resolve destination host");

    struct Case {
        WebRequest Request;
        bool NetworkError;
        bool HttpError;
        long Status;
        std::string Body;
    };
    // A rule's URL is a prefix: the PUT to /saveprogress?key=k starts with /save and gets "saved".
    // The last case matches no rule and ends as a network error with status 0, so a forgotten rule
    // shows up as a failure and not as a reply.
    const std::vector<Case> cases = {
        {WebRequest::Get("https://api.example/time"), false, false, 200, "general"},
        {WebRequest::Put("https://api.example/saveprogress?key=k", "{}"), false, false, 200, "saved"},
        // The method narrows the rule: a GET of the same prefix falls to the general one.
        {WebRequest::Get("https://api.example/saveprogress"), false, false, 200, "general"},
        {WebRequest::Get("https://api.example/down"), false, true, 500, R"({"Status":112})"},
        {WebRequest::Get("https://api.example/lost"), true, false, 0, ""},
        {WebRequest::Get("https://other.example/"), true, false, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Request.Url);
        WebResult result = Exchange(c.Request);
        EXPECT_EQ(result.IsNetworkError, c.NetworkError);
        EXPECT_EQ(result.IsHttpError, c.HttpError);
        EXPECT_EQ(result.StatusCode, c.Status);
        EXPECT_EQ(result.Body, c.Body);
    }
}

TEST_F(FakeWebRequestServiceTest, RecordsEveryRequestAsSent) {
    fake.When("https://api.example/").Reply(200);
    WebRequest put = WebRequest::Put("https://api.example/saveprogress?key=k&appId=1", R"({"Token":"t"})");
    put.Headers = {{"X-A", "1"}};

    Exchange(WebRequest::Get("https://api.example/time"));
    // Passed as a copy, so put is still intact for the header comparison below.
    Exchange(put);
    // This one is refused for being plain http to a remote host, yet it is recorded like the
    // others.
    Exchange(WebRequest::Get("http://api.example/refused"));

    auto requests = fake.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].Url, "https://api.example/time");
    EXPECT_EQ(requests[1].Method, WebMethod::Put);
    EXPECT_EQ(requests[1].Body, R"({"Token":"t"})");
    EXPECT_EQ(requests[1].Headers, put.Headers);
    EXPECT_EQ(requests[2].Url, "http://api.example/refused");
    fake.ClearRequests();
    EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(FakeWebRequestServiceTest, OnceRulesStepAsideAfterOneAnswer) {
    fake.When("https://api.example/").Reply(200, "then");
    // As the newer rule it takes the first request and is then used up, so the older rule with the
    // same prefix answers from there on. The third exchange shows that it doesn't come back.
    fake.When("https://api.example/").Once().NetworkError();

    EXPECT_TRUE(Exchange(WebRequest::Get("https://api.example/a")).IsNetworkError);
    EXPECT_EQ(Exchange(WebRequest::Get("https://api.example/a")).Body, "then");
    EXPECT_EQ(Exchange(WebRequest::Get("https://api.example/a")).Body, "then");
}

TEST_F(FakeWebRequestServiceTest, RefusesWhatTheRealTransportRefuses) {
    // The loopback request below is answered by this rule, so the network error for the remote one
    // comes from the URL policy and not from the lack of a match.
    fake.When("").Reply(200, "would have answered");

    WebResult remote = Exchange(WebRequest::Get("http://api.example/profile"));
    EXPECT_TRUE(remote.IsNetworkError);
    EXPECT_NE(remote.Error.find("https"), std::string::npos);
    // Nothing is contacted on port 1; the policy lets the loopback address through and the rule
    // supplies the reply.
    EXPECT_EQ(Exchange(WebRequest::Get("http://127.0.0.1:1/x")).Body, "would have answered");

    WebRequest getWithBody = WebRequest::Put("https://api.example/", "b");
    getWithBody.Method = WebMethod::Get;
    EXPECT_THROW(fake.Send(getWithBody, [](const WebResult&) {}), tindrel::core::ArgumentException);
}

TEST_F(FakeWebRequestServiceTest, NeverAnsweringRequestsStayPendingUntilCancelled) {
    fake.When("https://api.example/hang").NeverAnswer();
    int calls = 0;

    WebRequestHandle handle = fake.Send(WebRequest::Get("https://api.example/hang"), [&](const WebResult&) { ++calls; });
    // An ordinary answer would arrive in the first of these Updates.
    for (int i = 0; i < 5; ++i) fake.Update();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(handle.IsPending());
    EXPECT_EQ(fake.PendingCount(), 1u);

    handle.Cancel();
    fake.Update();
    EXPECT_EQ(fake.PendingCount(), 0u);
    EXPECT_EQ(calls, 0);
}

// The first Update runs 1, which cancels 2 and sends 3, then skips 2 and logs the exception from
// 4. The second delivers 3. The third has nothing left, which shows that 2 was dropped for good
// and that 4 isn't tried again.
TEST_F(FakeWebRequestServiceTest, DeliversLikeTheFrameTransport) {
    fake.When("https://api.example/").Reply(200);
    std::vector<std::string> order;
    // Captured by reference in the first callback and filled in before the first Update, so it is
    // valid by the time that callback cancels it.
    WebRequestHandle cancelled;

    fake.Send(WebRequest::Get("https://api.example/1"), [&](const WebResult&) {
        order.push_back("1");
        cancelled.Cancel();
        // Sent from a completion: waits for the next Update.
        fake.Send(WebRequest::Get("https://api.example/3"), [&](const WebResult&) { order.push_back("3"); });
    });
    cancelled = fake.Send(WebRequest::Get("https://api.example/2"), [&](const WebResult&) { order.push_back("2"); });
    fake.Send(WebRequest::Get("https://api.example/4"), [](const WebResult&) {
        throw tindrel::core::InvalidOperationException("[Resolver] broken");
    });

    EXPECT_NO_THROW(fake.Update());
    EXPECT_EQ(order, std::vector<std::string>{"1"});
    EXPECT_TRUE(log.Contains("[FakeWebRequestService] A completion failed: [Resolver] broken"));
    EXPECT_FALSE(cancelled.IsPending());
    fake.Update();
    EXPECT_EQ(order, (std::vector<std::string>{"1", "3"}));
    fake.Update();
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(FakeWebRequestServiceTest, BlockingSendsAnswerAtOnceFromAnyThread) {
    fake.When("https://logs.example/").Reply(200, "ok");
    // Newer than the general rule, so it wins for /hang, while /inputs doesn't start with it and
    // still gets "ok".
    fake.When("https://logs.example/hang").NeverAnswer();

    std::vector<std::thread> workers;
    // Four threads with 25 requests each make the 100 recorded requests checked below; a lost
    // record under concurrent calls would lower the count. No Update is needed, as SendAndWait
    // doesn't go through the queue of completions.
    for (int i = 0; i < 4; ++i) {
        workers.emplace_back([this] {
            for (int j = 0; j < 25; ++j) {
                EXPECT_EQ(fake.SendAndWait(WebRequest::Post("https://logs.example/inputs", "{}")).Body, "ok");
            }
        });
    }
    // The count may be read only after the join, when no worker can still be sending.
    for (auto& worker : workers) worker.join();

    EXPECT_EQ(fake.Requests().size(), 100u);
    // A blocking call has nobody to cancel it, so a rule that never answers must give a network
    // error here and not hang the caller.
    EXPECT_TRUE(fake.SendAndWait(WebRequest::Post("https://logs.example/hang", "{}")).IsNetworkError);
}

}  // namespace
