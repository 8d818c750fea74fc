/*
 * Fires share signals on a bus and checks which outlet receives the referral link: a page in the
 * browser opener or a request on the share sheet. The fixture wires the manager to a profile, a
 * parsed link table and two outlets that record what they get. A test sets the link on the
 * profile, fires one signal and reads the records. The last test reads the link table alone,
 * without a manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/account/ReferralSystemManager.h"
#include "foundation/content/settings/SocialNetworkShareSettings.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalDeclarations.h"
#include "foundation/signals/SignalShareInSocialNetwork.h"
#include "monetisation/share/ShareInSocialNetworkManager.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/HeadlessShareIntent.h"
#include "platform/engine/HeadlessUrlOpener.h"

namespace tindrel::testing {
namespace {

// The tests depend on the gaps and repeats here. Type 1 has two rows, so a lookup can show that
// the first one wins. WhatsApp has no row, and the content list is empty, so both of those lookups
// must fail.
constexpr const char* Table = R"({
  "socialNetworkShareLinks": [
    {"SocialNetworkType": 0, "ShareLinkBase": "https://twitter.example/intent?text="},
    {"SocialNetworkType": 1, "ShareLinkBase": "https://facebook.example/share?u="},
    {"SocialNetworkType": 1, "ShareLinkBase": "https://second.example/?u="},
    {"SocialNetworkType": 3, "ShareLinkBase": "https://sheet.example/?t="}
  ],
  "socialNetworkShareContentLinks": []
})";

// The game scene's share service over a profile, the referral manager and headless outlets.
class Sharing : public ::testing::Test {
protected:
    // The signals are declared on the container before the manager is initialised, since the
    // manager works on that same bus.
    void SetUp() override {
        DeclareProjectSignals(project);
        DeclareGameSignals(project);
        manager->Initialize();
    }
    void TearDown() override { manager->Dispose(); }

    // The signal goes through the bus and is not handed to the manager, so a test passes only if
    // the manager is listening. Tests read the outlets straight afterwards, which needs delivery
    // to finish inside Fire.
    void Share(SocialNetworkType type) { bus->Fire(SignalShareInSocialNetwork(type, ContentType::ReferralLink)); }

    di::Container project;
    // The container owns the bus, so this pointer has a deleter that does nothing; a normal one
    // would destroy the bus a second time. Copies of it do not keep the bus alive, which is why
    // project is declared first and destroyed last.
    std::shared_ptr<di::SignalBus> bus{std::shared_ptr<di::SignalBus>(&project.Bus(), [](di::SignalBus*) {})};
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>();
    std::shared_ptr<SocialNetworkShareSettings> settings = SocialNetworkShareSettings::ReadJson(Table);
    std::shared_ptr<engine::HeadlessUrlOpener> browser = std::make_shared<engine::HeadlessUrlOpener>();
    std::shared_ptr<engine::HeadlessShareIntent> sheet = std::make_shared<engine::HeadlessShareIntent>();
    // The referral manager and the share manager get the same profile, so a link set by a test is
    // visible to both. This member has to follow the ones it is built from.
    std::shared_ptr<ShareInSocialNetworkManagerAndroid> manager = std::make_shared<ShareInSocialNetworkManagerAndroid>(
        bus, std::make_shared<ReferralSystemManager>(bus, profile), settings, profile, browser, sheet);
};

TEST_F(Sharing, ANetworkOpensItsFirstSharePageWithTheLinkAsOneEscapedValue) {
    struct Case {
        const char* Name;
        const char* Link;
        SocialNetworkType Type;
        const char* Opened;
    };
    // The whole link must arrive as one query value, so ':' becomes %3A, '/' becomes %2F and '+'
    // becomes %2B, which a form decoder would otherwise read as a space.
    const std::vector<Case> cases = {
        {"plain", "https://tindrel.example/r/77", SocialNetworkType::Twitter,
         "https://twitter.example/intent?text=https%3A%2F%2Ftindrel.example%2Fr%2F77"},
        // '&' and '#' stay inside the shared text instead of ending the value.
        {"query", "https://tindrel.example/r?code=77&x=1#top", SocialNetworkType::Twitter,
         "https://twitter.example/intent?text=https%3A%2F%2Ftindrel.example%2Fr%3Fcode%3D77%26x%3D1%23top"},
        // An escaped link is not escaped twice.
        {"escaped", "https%3A%2F%2Ftindrel.example%2Fr%2F77", SocialNetworkType::Facebook,
         "https://facebook.example/share?u=https%3A%2F%2Ftindrel.example%2Fr%2F77"},
        {"plus", "https://tindrel.example/r/a+b", SocialNetworkType::Twitter,
         "https://twitter.example/intent?text=https%3A%2F%2Ftindrel.example%2Fr%2Fa%2Bb"},
        // A stray '%' is kept as a character.
        {"stray percent", "https://tindrel.example/100%", SocialNetworkType::Twitter,
         "https://twitter.example/intent?text=https%3A%2F%2Ftindrel.example%2F100%25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        profile->ReferralLink = c.Link;
        Share(c.Type);
        // Calling back() on an empty list is undefined, so the test stops here if nothing was
        // opened.
        ASSERT_FALSE(browser->Opened().empty());
        EXPECT_EQ(browser->Opened().back(), c.Opened);
    }
    // The cases share one browser, so this total shows that each share opened exactly one page.
    EXPECT_EQ(browser->Opened().size(), cases.size());
    EXPECT_TRUE(sheet->Requests().empty());
}

TEST_F(Sharing, NoneHandsThePlayersOwnLinkToTheShareSheet) {
    profile->ReferralLink = "https://tindrel.example/r?code=77&x=1";
    Share(SocialNetworkType::None);
    ASSERT_EQ(sheet->Requests().size(), 1u);
    EXPECT_EQ(sheet->Requests()[0].Subject, "Tindrel");
    // The sheet takes plain text and not a URL value, so '&' and '=' stay unescaped here.
    EXPECT_EQ(sheet->Requests()[0].Text, profile->ReferralLink);
    EXPECT_EQ(sheet->Requests()[0].MimeType, "text/plain");
    EXPECT_EQ(sheet->Requests()[0].ChooserTitle, "Share to:");
    EXPECT_TRUE(browser->Opened().empty());
}

TEST_F(Sharing, NothingIsSharedWithoutALinkOrWithoutTheNetworksSharePage) {
    // Twitter has a row in the table, so the empty link is the only thing that stops this share.
    Share(SocialNetworkType::Twitter);
    EXPECT_TRUE(browser->Opened().empty()) << "no referral link yet";

    profile->ReferralLink = "https://tindrel.example/r/77";
    core::LogCapture log;
    // Now the link is set and the row is missing, so the two reasons are tested apart.
    Share(SocialNetworkType::WhatsApp);
    EXPECT_TRUE(browser->Opened().empty());
    EXPECT_TRUE(sheet->Requests().empty());
    bool named = false;
    for (const auto& line : log.Lines()) named = named || line.find("There is no url for WhatsApp") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST(SocialNetworkShareSettingsTable, AMissingContentEntryIsRefusedByItsName) {
    auto settings = SocialNetworkShareSettings::ReadJson(Table);
    EXPECT_THROW(
        {
            try {
                // The inner handler checks the text and then rethrows; without the rethrow
                // EXPECT_THROW would report that nothing was thrown.
                settings->GetContent(ContentType::ReferralLink);
            } catch (const std::exception& error) {
                EXPECT_STREQ(error.what(), "There is no url for ReferralLink");
                throw;
            }
        },
        std::exception);
    EXPECT_EQ(settings->GetBaseUrl(SocialNetworkType::Facebook), "https://facebook.example/share?u=");
}

}  // namespace
}  // namespace tindrel::testing
