#include <gtest/gtest.h>

#include <httplib.h>

#include <string>

#include "tests/local-backend/LocalBackendFixture.h"
#include "webapi/records/AdventureMapLevelUpReply.h"
#include "webapi/records/AuthorizationReply.h"
#include "webapi/records/RetrieveProgressReply.h"
#include "webapi/records/TokenValidationReply.h"
#include "webapi/requests/Authorization.h"
#include "webapi/requests/ExchangeHardToValtor.h"

namespace tindrel::testing {
namespace {

using R = RequestType;
using Code = ValtorApiErrorCode;

// After unlinking, the game hears "no device id" on its old token, clears its
// data and signs in by device again, which starts a new profile.
TEST(ProtocolAnswersTest, AnUnlinkedDeviceIsAnsweredNoDeviceIdAndSignsInAgain) {
    TempFolder folder;
    RunningBackend backend(folder.Path() / "backend.db");
    LocalPlayer player(backend, "phone");
    ASSERT_EQ(player.Register("me@mail.invalid", "pw"), Code::Success);
    const std::int64_t account = player.Id();
    const std::string oldToken = player.Client.Prefs.GetString("ValtorApi.Token");
    ASSERT_EQ(player.Send(R::UnlinkDevice, Authorization("me@mail.invalid", "pw")), Code::Success);

    EXPECT_EQ(player.Send(R::TokenValidation), Code::NoDeviceId);
    EXPECT_EQ(player.Client.Prefs.GetString("ValtorApi.Token"), "") << "the client forgets the token on this code";

    player.Client.Login("phone");
    EXPECT_EQ(player.Send(R::TokenValidation), Code::Success);
    EXPECT_FALSE(player.Last<TokenValidationReply>().IsLinkActive);
    EXPECT_NE(player.Id(), account);
    // And the account signs in on it again by e-mail.
    EXPECT_EQ(player.Send(R::Authorization, Authorization("me@mail.invalid", "pw")), Code::Success);
    EXPECT_EQ(player.Id(), account);

    // Signed in again, the device's old token is simply unknown.
    player.Client.Prefs.SetString("ValtorApi.Token", oldToken);
    player.Client.Api.Initialize(&player.Client.Callbacks);
    EXPECT_EQ(player.Send(R::TokenValidation), Code::InvalidToken);
}

// A site account plays on one device at a time: a sign-in elsewhere is told
// what freeing it costs, the unlink from there frees it (the first for free,
// a later one for site balance, at most once a week) and the sign-in then
// brings the account's saved profile.
TEST(ProtocolAnswersTest, AnAccountTiedToAnotherDeviceIsFreedAtItsPriceAndThenSignsIn) {
    TempFolder folder;
    localbackend::ServiceSettings settings;
    settings.UnlinkPrice = 50;
    RunningBackend backend(folder.Path() / "backend.db", settings);
    LocalPlayer phone(backend, "phone");
    ASSERT_EQ(phone.Register("me@mail.invalid", "pw"), Code::Success);
    const std::int64_t account = phone.Id();
    phone.Set("site_balance", 70);
    LocalPlayer tablet(backend, "tablet");
    const Authorization me("me@mail.invalid", "pw");

    ASSERT_EQ(tablet.Send(R::Authorization, me), Code::AccountIsAlreadyTied);
    EXPECT_EQ(tablet.Last<AuthorizationReply>().UnlinkPrice, 0) << "the first unlink is free";
    EXPECT_EQ(tablet.Last<AuthorizationReply>().ValtorBalance, 70);
    EXPECT_NE(tablet.Id(), account) << "the tablet still plays its own profile";
    ASSERT_EQ(tablet.Send(R::UnlinkDevice, me), Code::Success);
    EXPECT_EQ(phone.Send(R::TokenValidation), Code::NoDeviceId) << "the phone is freed";
    ASSERT_EQ(tablet.Send(R::Authorization, me), Code::Success);
    EXPECT_EQ(tablet.Id(), account);
    EXPECT_FALSE(tablet.Last<AuthorizationReply>().IsNewProfile) << "the account's profile is the one played";
    EXPECT_EQ(tablet.Column("site_balance"), 70);

    // Back on the phone, within the week and then after it.
    phone.Client.Login("phone");
    ASSERT_EQ(phone.Send(R::Authorization, me), Code::AccountIsAlreadyTied);
    EXPECT_EQ(phone.Last<AuthorizationReply>().UnlinkPrice, 50);
    EXPECT_EQ(phone.Send(R::UnlinkDevice, me), Code::UnlinkingTheDeviceMoreThanOnceAWeek);
    backend.Advance(8 * 86'400'000LL);
    tablet.Set("site_balance", 40);
    EXPECT_EQ(phone.Send(R::UnlinkDevice, me), Code::NotEnoughMoneyOnBalance);
    tablet.Set("site_balance", 60);
    ASSERT_EQ(phone.Send(R::UnlinkDevice, me), Code::Success);
    ASSERT_EQ(phone.Send(R::Authorization, me), Code::Success);
    EXPECT_EQ(phone.Id(), account);
    EXPECT_EQ(phone.Column("site_balance"), 10);
}

// The document is stored as the text that came, so numbers past 64 bits, exact
// decimals and member order come back unchanged.
TEST(ProtocolAnswersTest, ASavedDocumentComesBackAsSent) {
    TempFolder folder;
    RunningBackend backend(folder.Path() / "backend.db");
    LocalPlayer player(backend, "phone");
    const std::string token = player.Client.Prefs.GetString("ValtorApi.Token");
    const std::string document = R"({"Coins": 123456789012345678901234567890, "Rate": 1.10, "b": [1, {"a": "}"}]})";
    const std::string query = "?key=" + httplib::detail::encode_query_param(LocalKey) + "&appId=41";
    httplib::Client http("127.0.0.1", backend.Port());

    for (const char* word : {"/saveprogress", "/savetutorialprogress"}) {
        SCOPED_TRACE(word);
        // An earlier "Data" member is replaced by the last, as the reader's tree does.
        std::string body = R"({"Token":")" + token + R"(","Data":{"old":1},"Data":)" + document + "}";
        auto saved = http.Put(std::string(word) + query, body, "application/json");
        ASSERT_TRUE(saved);
        EXPECT_EQ(json::Parse(saved->body).value("Status", -1), 0) << saved->body;
    }
    ASSERT_EQ(player.Send(R::RetrieveProgress), Code::Success);
    EXPECT_EQ(player.Last<RetrieveProgressReply>().UserProgress, document);
    EXPECT_EQ(player.Last<RetrieveProgressReply>().TutorialProgress, document);

    auto broken = http.Put("/saveprogress" + query, R"({"Token":")" + token + R"(","Data":{"a":)", "application/json");
    ASSERT_TRUE(broken);
    EXPECT_EQ(json::Parse(broken->body).value("Status", -1), Code::JsonInvalid.ErrorCode());
    ASSERT_EQ(player.Send(R::RetrieveProgress), Code::Success);
    EXPECT_EQ(player.Last<RetrieveProgressReply>().UserProgress, document) << "a refused save changes nothing";
}

TEST(ProtocolAnswersTest, TheMapLevelsUpToItsLastLocationAndNoFurtherPayingNothing) {
    TempFolder folder;
    localbackend::ContentPack content = DemoContent();
    content.LastLocation = 2;
    RunningBackend backend(folder.Path() / "backend.db", {}, content);
    LocalPlayer player(backend, "phone");
    const std::int64_t hard = player.Column("hard");

    ASSERT_EQ(player.Send(R::AdventureMapLevelUp), Code::Success);
    const std::int32_t reward = player.Last<AdventureMapLevelUpReply>().Reward;
    EXPECT_GT(reward, 0);
    EXPECT_EQ(player.Column("map_level"), 2);
    EXPECT_EQ(player.Column("hard"), hard + reward);
    for (int ask = 0; ask < 3; ++ask) {
        EXPECT_EQ(player.Send(R::AdventureMapLevelUp), Code::NoLevel);
        EXPECT_EQ(player.Column("map_level"), 2);
        EXPECT_EQ(player.Column("hard"), hard + reward);
    }
}

TEST(ProtocolAnswersTest, AWithdrawalNeedsAConfirmedEmailAndTakesNothingWithout) {
    TempFolder folder;
    RunningBackend backend(folder.Path() / "backend.db");
    LocalPlayer player(backend, "phone");
    const std::int64_t hard = player.Column("hard");
    EXPECT_EQ(player.Send(R::ExchangeHardToValtor, ExchangeHardToValtor::FromAmount(5)), Code::EmailNotVerified);
    EXPECT_EQ(player.Column("hard"), hard);
    EXPECT_EQ(player.Column("site_balance"), 0);

    ASSERT_EQ(player.Register("me@mail.invalid"), Code::Success);
    EXPECT_EQ(player.Send(R::ExchangeHardToValtor, ExchangeHardToValtor::FromAmount(5)), Code::Success);
    EXPECT_EQ(player.Column("hard"), hard - 5);
    EXPECT_EQ(player.Column("site_balance"), 5);
}

}  // namespace
}  // namespace tindrel::testing
