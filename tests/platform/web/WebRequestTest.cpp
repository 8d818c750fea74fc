/*
 * Checks the defaults a request gets from its factory and the rules ValidateWebRequest applies to
 * it, which throws ArgumentException for a request that must not be sent.
 */
#include "platform/web/WebRequest.h"

#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tindrel::web;

namespace {

TEST(WebRequest, DefaultsToAGetWithASixtySecondTimeOut) {
    WebRequest request = WebRequest::Get("https://a.example/");
    EXPECT_EQ(request.Method, WebMethod::Get);
    EXPECT_EQ(request.TimeoutSeconds, 60);
    EXPECT_NO_THROW(ValidateWebRequest(request));
}

TEST(WebRequest, MisuseIsRefused) {
    struct Case {
        const char* What;
        WebRequest Request;
    };
    // The request is valid apart from the header passed in, so a throw can come only from that
    // header.
    auto withHeader = [](std::string name, std::string value) {
        WebRequest request = WebRequest::Post("https://a.example/", "x");
        request.Headers.emplace_back(std::move(name), std::move(value));
        return request;
    };
    auto withTimeout = [](int seconds) {
        WebRequest request = WebRequest::Get("https://a.example/");
        request.TimeoutSeconds = seconds;
        return request;
    };
    WebRequest getWithBody = WebRequest::Put("https://a.example/", "body");
    getWithBody.Method = WebMethod::Get;
    // Each row breaks a single rule, so one check can't stand in for another that is missing.
    // Header names are compared without regard to case, hence the lower-case transfer-encoding,
    // and a line break is refused in both name and value because it would start a header of its
    // own.
    const std::vector<Case> cases = {
        {"GET with a body", getWithBody},
        {"no time-out", withTimeout(0)},
        {"negative time-out", withTimeout(-5)},
        {"chunked asked for", withHeader("transfer-encoding", "chunked")},
        {"expect asked for", withHeader("Expect", "100-continue")},
        {"own length", withHeader("Content-Length", "3")},
        {"header injection in value", withHeader("X-A", "1\r\nX-B: 2")},
        {"header injection in name", withHeader("X-A\nX-B", "1")},
        {"colon in name", withHeader("X-A:", "1")},
        {"empty name", withHeader("", "1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_THROW(ValidateWebRequest(c.Request), tindrel::core::ArgumentException);
    }
    // The same helper with a permitted header passes, which confirms that its base request is
    // valid.
    EXPECT_NO_THROW(ValidateWebRequest(withHeader("Content-Type", "application/x-www-form-urlencoded")));
}

}  // namespace
