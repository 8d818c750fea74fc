/*
 * Sends real HTTP requests through CurlBlockingWebTransport to a LoopbackServer in the same
 * process, then checks both the returned WebResult and what the server recorded. The first test
 * shares one transport between threads and compares the bodies received with those sent. The
 * second makes one request time out and has another refused, and expects both to come back as
 * results marked as network errors.
 */
#include "platform/core/Log.h"
#include "platform/web/CurlBlockingWebTransport.h"
#include "tests/support/web/LoopbackServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using tindrel::testing::LoopbackReply;
using tindrel::testing::LoopbackServer;
using namespace tindrel::web;

namespace {

WebRequest FormPost(std::string url, std::string body) {
    WebRequest request = WebRequest::Post(std::move(url), std::move(body));
    // Replaces the whole header list. The body goes out as given, without form encoding.
    request.Headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    return request;
}

TEST(CurlBlockingWebTransport, PostsFromWorkerThreadsAndWritesNoLog) {
    tindrel::core::LogCapture log;
    LoopbackServer server;
    server.Route("POST", "/inputs/TOKEN/tag/http", LoopbackReply(200, R"({"response":"ok"})"));
    CurlBlockingWebTransport transport;
    const std::vector<std::string> bodies = {R"({"message":"[A] one","batteryLevel":"0.5"})",
                                             R"({"message":"[B] zwei € & = +"})"};
    // Sized up front, so each worker writes its own element and the vector never reallocates under
    // them.
    std::vector<WebResult> results(bodies.size());

    std::vector<std::thread> workers;
    for (size_t i = 0; i < bodies.size(); ++i) {
        // i is copied because the loop changes it while the threads run.
        workers.emplace_back([&, i] {
            results[i] = transport.SendAndWait(FormPost(server.BaseUrl() + "/inputs/TOKEN/tag/http", bodies[i]));
        });
    }
    // The results may be read only after these joins.
    for (auto& worker : workers) worker.join();

    for (const auto& result : results) {
        EXPECT_FALSE(result.IsNetworkError);
        EXPECT_EQ(result.StatusCode, 200);
    }
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    std::vector<std::string> received;
    for (const auto& request : requests) {
        EXPECT_EQ(request.Method, "POST");
        EXPECT_EQ(request.Header("Content-Type"), "application/x-www-form-urlencoded");
        EXPECT_EQ(request.Header("Content-Length"), std::to_string(request.Body.size()));
        EXPECT_FALSE(request.HasHeader("Transfer-Encoding"));
        received.push_back(request.Body);
    }
    // The workers race, so the order of arrival is open; sorting both lists compares contents
    // alone.
    std::sort(received.begin(), received.end());
    std::vector<std::string> expected = bodies;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(received, expected);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(CurlBlockingWebTransport, FailuresComeBackAsNetworkErrors) {
    LoopbackServer server;
    server.Route("POST", "/slow", LoopbackReply(200, "late").After(5s));
    CurlBlockingWebTransport transport;

    WebRequest slow = FormPost(server.BaseUrl() + "/slow", "a");
    // Well below the 5 s the server waits, so the timeout ends the request before a reply can.
    slow.TimeoutSeconds = 1;
    WebResult timedOut = transport.SendAndWait(slow);
    EXPECT_TRUE(timedOut.IsNetworkError);

    // Same policy as the frame transport; 0.0.0.0 would land on the loopback server.
    WebResult refused = transport.SendAndWait(FormPost("http://0.0.0.0:" + std::to_string(server.Port()) + "/slow", "b"));
    EXPECT_TRUE(refused.IsNetworkError);
    // The text tells a refusal under the https rule from a failed connection, and the count of 1
    // below shows that only the slow request reached the server.
    EXPECT_NE(refused.Error.find("https"), std::string::npos);
    EXPECT_EQ(server.RequestCount(), 1u);
}

}  // namespace
