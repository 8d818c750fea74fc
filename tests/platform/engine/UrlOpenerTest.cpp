/*
 * Drives the headless opener with one list of addresses it must open and one it must refuse, then
 * compares what it recorded and what reached the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/HeadlessUrlOpener.h"

namespace tindrel::engine {
namespace {

TEST(UrlOpenerTest, OnlyPlainHttpAndHttpsAddressesAreOpened) {
    const std::vector<std::string> accepted{
        "https://example.com",
        "http://example.com/path?ref=abc#top",
        "HTTPS://Example.com/",
        "https://example.com:8443/x",
    };
    const std::vector<std::string> refused{
        "javascript:alert(1)",
        "file:///etc/passwd",
        "market://details?id=game",
        "mailto:someone@example.com",
        "intent://scan/#Intent;end",
        "ftp://example.com",
        "https:example.com",
        "https://",
        "https:///path",
        "https://:443/path",
        "https://example.com/a b",
        "https://example.com/\n--flag",
        " https://example.com",
        "httpsx://example.com",
        "",
    };
    HeadlessUrlOpener opener;
    core::LogCapture log;

    for (const auto& url : accepted) EXPECT_TRUE(opener.OpenURL(url)) << url;
    for (const auto& url : refused) EXPECT_FALSE(opener.OpenURL(url)) << url;

    EXPECT_EQ(opener.Opened(), accepted);
    EXPECT_EQ(log.Count(core::LogLevel::Warning), refused.size());
    // A refused address may carry a code or a token: it is not written out.
    EXPECT_FALSE(log.Contains("passwd"));
    EXPECT_TRUE(log.Contains("[UrlOpener] Refused to open"));
}

}  // namespace
}  // namespace tindrel::engine
