/*
 * Checks CheckWebUrl, which allows https to any host, plain http only to this machine, and no
 * other scheme. Its result also carries the host for use in messages and an error text that is
 * empty exactly when the URL is allowed.
 */
#include "platform/web/WebUrlPolicy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tindrel::web;

namespace {

struct UrlCase {
    std::string Url;
    bool Allowed;
    std::string Host;
};

TEST(WebUrlPolicy, HttpsAnywhereHttpOnlyToThisMachine) {
    const std::vector<UrlCase> cases = {
        {"https://api.example.com/profile?key=a&json=%7B%7D", true, "api.example.com"},
        {"HTTPS://API.Example.com/", true, "api.example.com"},
        {"http://127.0.0.1:8080/x", true, "127.0.0.1"},
        {"http://127.255.3.4/x", true, "127.255.3.4"},
        {"http://localhost:3000/x", true, "localhost"},
        {"http://LocalHost/x", true, "localhost"},
        {"http://[::1]:9000/x", true, "[::1]"},
        {"http://user:pw@127.0.0.1/x", true, "127.0.0.1"},
        // Remote hosts in clear text, whatever they are dressed as.
        {"http://api.example.com/profile?key=a", false, "api.example.com"},
        {"http://127.0.0.1.example.com/", false, "127.0.0.1.example.com"},
        {"http://127.0.0.1@example.com/", false, "example.com"},
        {"http://localhost.example.com/", false, "localhost.example.com"},
        {"http://example.com#@127.0.0.1/", false, "example.com"},
        {"http://0.0.0.0/", false, "0.0.0.0"},
        {"http://128.0.0.1/", false, "128.0.0.1"},
        {"http://[::2]/", false, "[::2]"},
        {"http://10.0.0.1/", false, "10.0.0.1"},
        // Not http at all, or not a URL.
        {"ftp://127.0.0.1/file", false, "127.0.0.1"},
        {"file:///etc/passwd", false, ""},
        {"127.0.0.1/x", false, ""},
        {"", false, ""},
        {"https://exa mple.com/", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Url);
        WebUrlCheck check = CheckWebUrl(c.Url);
        EXPECT_EQ(check.Allowed, c.Allowed);
        EXPECT_EQ(check.Error.empty(), c.Allowed);
        // An empty Host in a row means that no particular host is expected, so it isn't compared.
        if (!c.Host.empty()) {
            EXPECT_EQ(check.Host, c.Host);
        }
    }
}

TEST(WebUrlPolicy, RefusalNamesTheRuleButNotTheQuery) {
    WebUrlCheck check = CheckWebUrl("http://api.example.com/auth?json=%7B%22Token%22%3A%22T0KEN%22%7D");
    EXPECT_FALSE(check.Allowed);
    EXPECT_NE(check.Error.find("https"), std::string::npos);
    EXPECT_NE(check.Error.find("api.example.com"), std::string::npos);
    EXPECT_EQ(check.Error.find("T0KEN"), std::string::npos);
    // The path is withheld along with the query; of the URL, the message gives the host.
    EXPECT_EQ(check.Error.find("auth"), std::string::npos);
}

}  // namespace
