#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "backend/account/DynamicLinkDataVo.h"
#include "foundation/content/settings/DynamicLinkSettings.h"
#include "foundation/content/settings/UrlSettings.h"
#include "monetisation/share/DynamicLinksManager.h"
#include "platform/core/Log.h"
#include "platform/core/PercentEncoding.h"
#include "platform/json/JsonText.h"
#include "platform/sdk/dynamiclinks/DynamicLinksSdkStandIn.h"

namespace tindrel::testing {
namespace {

// The values are plain markers that the tests look for in the outgoing request. The social row has
// Type 1, the number SiteReferral is written as, and so its title "Join" is expected on links of
// that type.
constexpr const char* Settings = R"({
  "_dynamicLinkDomain": "https://link.example",
  "_socialMetaTagParametersModels": [{"Type": 1, "Title": "Join", "Description": "Sign up", "ImageUrl": "https://i.example/p.png"}],
  "_iOsParametersBundleId": "example.ios",
  "_androidParametersPackageName": "example.android"
})";

// The project's dynamic-link service over the stand-in of the outside service.
class DynamicLinks : public ::testing::Test {
protected:
    DynamicLinks() {
        // The manager was already built with this settings object, but shares it by pointer, so
        // the address set here is the one it uses.
        urls->SiteLink = "https://site.example";
        manager->Initialize();
    }
    ~DynamicLinks() override { manager->Dispose(); }

    std::optional<DynamicLinkDataVo> Received() { return holder->DynamicLinkData().Value(); }

    std::shared_ptr<sdk::DynamicLinksSdkStandIn> sdk = std::make_shared<sdk::DynamicLinksSdkStandIn>();
    std::shared_ptr<DynamicLinkDataHolder> holder = std::make_shared<DynamicLinkDataHolder>();
    std::shared_ptr<UrlSettings> urls = std::make_shared<UrlSettings>();
    // Declared last because it is built from the three members above, which must exist by then.
    std::shared_ptr<DynamicLinksManager> manager = std::make_shared<DynamicLinksManager>(
        sdk, holder, DynamicLinkSettings::ReadJson(Settings), urls);
};

TEST_F(DynamicLinks, AReceivedLinksPayloadReachesTheHolderAndTheLinkItselfIsNotLogged) {
    // Data is itself JSON held as a string, hence the escaped quotes. Reading the outer object
    // removes one layer and leaves {"user_id":42} as text for the holder.
    const std::string json = R"({"Type":1,"Data":"{\"user_id\":42}"})";
    const std::string url = "https://site.example/?param=" + core::PercentEncode(json);
    core::LogCapture log;
    sdk->InjectLink(url);
    ASSERT_TRUE(Received());
    EXPECT_EQ(Received()->Type, EDynamicLinkDataType::SiteReferral);
    EXPECT_EQ(Received()->Data, R"({"user_id":42})");
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.find("user_id"), std::string::npos) << line;
        EXPECT_EQ(line.find("param="), std::string::npos) << line;
    }
}

TEST_F(DynamicLinks, ALinkWithoutAReadablePayloadChangesNothing) {
    // Each link fails at a different step: no query, a name without a value, JSON that breaks off
    // after its first key, a malformed escape, a link longer than MaxLinkBytes, and arrays nested
    // 100 deep.
    const std::vector<std::string> links = {
        "https://site.example/",
        "https://site.example/?param",
        "https://site.example/?param=%7B%22Type%22%3A",
        "https://site.example/?param=%zz",
        "https://site.example/?param=" + std::string(DynamicLinksManager::MaxLinkBytes, 'a'),
        "https://site.example/?param=" + core::PercentEncode(std::string(100, '[') + std::string(100, ']')),
    };
    for (const std::string& link : links) {
        // Cut to 60 characters, as one of the links is longer than MaxLinkBytes and would flood
        // the trace.
        SCOPED_TRACE(link.substr(0, 60));
        sdk->InjectLink(link);
        EXPECT_FALSE(Received());
    }
}

TEST_F(DynamicLinks, ABuiltLinkCarriesTheTypeThenTheEscapedPayloadAndTheShortLinkComesNextTick) {
    const json::Json payload = json::Parse(R"({"user_id":42})");
    const std::string longLink = manager->LongLink(EDynamicLinkDataType::SiteReferral, payload);
    // The query follows the configured site address directly, with no slash put in between.
    const std::string prefix = "https://site.example?param=";
    ASSERT_EQ(longLink.substr(0, prefix.size()), prefix);
    EXPECT_EQ(core::PercentDecode(longLink.substr(prefix.size())), R"({"Type":1,"Data":"{\"user_id\":42}"})");

    struct Case {
        sdk::ShortLinkResult Answer;
        std::string Given;
        std::string Logged;
    };
    // Whatever the outcome, the callback runs exactly once. Cancelled and failed requests give an
    // empty link, and the reason is found only in the log.
    const std::vector<Case> cases = {
        {{sdk::ShortLinkStatus::Completed, "https://link.example/abc", ""}, "https://link.example/abc",
         "Generated short link https://link.example/abc"},
        {{sdk::ShortLinkStatus::Cancelled, "", ""}, "", "GetShortLinkAsync was canceled."},
        {{sdk::ShortLinkStatus::Failed, "", "offline"}, "", "GetShortLinkAsync encountered an error: offline"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Logged);
        sdk->Answer = c.Answer;
        core::LogCapture log;
        std::vector<std::string> given;
        manager->GenerateDynamicLink(EDynamicLinkDataType::SiteReferral, payload,
                                     [&](const std::string& link) { given.push_back(link); });
        EXPECT_TRUE(given.empty()) << "handed on in the next tick";
        manager->Tick();
        ASSERT_EQ(given.size(), 1u);
        EXPECT_EQ(given[0], c.Given);
        bool logged = false;
        for (const auto& line : log.Lines()) logged = logged || line.find(c.Logged) != std::string::npos;
        EXPECT_TRUE(logged);
    }
    // This is the request of the last case, the failed one. Its type and payload are the same in
    // every case, so it can be compared with the long link built at the top.
    const sdk::ShortLinkRequest& request = sdk->Requests.back();
    EXPECT_EQ(request.LongLink, longLink);
    EXPECT_EQ(request.DomainUriPrefix, "https://link.example");
    EXPECT_EQ(request.IosBundleId, "example.ios");
    EXPECT_EQ(request.AndroidPackageName, "example.android");
    EXPECT_EQ(request.Title, "Join");
}

TEST_F(DynamicLinks, AnAnswerOnTheServicesThreadWaitsForTheTickAndOneAfterTheManagerHasGoneIsDropped) {
    const json::Json payload = json::Parse(R"({"user_id":42})");
    sdk->AnswerAtOnce = false;
    std::vector<std::string> given;
    const auto keep = [&given](const std::string& link) { given.push_back(link); };
    manager->GenerateDynamicLink(EDynamicLinkDataType::SiteReferral, payload, keep);
    // The thread is joined before the check, so the answer has certainly arrived. The list is
    // still empty because the other thread only left the answer for the tick and did not run the
    // callback.
    std::thread([this] { sdk->CompletePending(); }).join();
    EXPECT_TRUE(given.empty());
    manager->Tick();
    EXPECT_EQ(given, std::vector<std::string>{"https://link.example/s"});

    auto gone = std::make_shared<DynamicLinksManager>(sdk, holder, DynamicLinkSettings::ReadJson(Settings), urls);
    gone->GenerateDynamicLink(EDynamicLinkDataType::SiteReferral, payload, keep);
    // Drops the test's own pointer while the request is still open, so the answer below comes
    // after its manager has gone.
    gone.reset();
    sdk->CompletePending();
    // The first manager shares the same service, so ticking it shows that the late answer was not
    // passed to it either; the list keeps its single link.
    manager->Tick();
    EXPECT_EQ(given.size(), 1u);
}

}  // namespace
}  // namespace tindrel::testing
