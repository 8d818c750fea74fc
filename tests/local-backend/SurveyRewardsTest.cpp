/*
 * Posts reward reports to a running backend and checks the HTTP status together with the player's
 * hard balance. The fixture starts a server and one player, and Report and Body assemble the
 * request, with the secret in a header and the rest in JSON. A good report is credited once per
 * transaction, while a report that is refused must leave the balance alone and its transaction
 * unspent. The last test calls SurveyRewards directly, so that it can be built without the secret
 * the route tests use.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "local-backend/service/SurveyRewards.h"
#include "platform/core/Log.h"
#include "tests/local-backend/LocalBackendFixture.h"
#include "webapi/RequestType.h"
#include "webapi/records/TokenValidationReply.h"

namespace tindrel::testing {
namespace {

// A provider's report to the running server's reward route.
class SurveyRewardsTest : public ::testing::Test {
protected:
    // A null secret leaves the header out, which is a different request from one whose header has
    // an empty value. The result is -1 when no response arrived, which matches no expected status.
    int Report(const std::string& body, const std::string* secret) {
        httplib::Client client("127.0.0.1", backend.Port());
        httplib::Headers headers;
        if (secret != nullptr) headers.emplace(localbackend::SurveyRewards::SecretHeader, *secret);
        auto result = client.Post("/survey/reward", headers, body, "application/json");
        return result ? result->status : -1;
    }
    int Report(const std::string& body) {
        const std::string secret = LocalSurveySecret;
        return Report(body, &secret);
    }
    // The account goes in as quoted text and the amount as a bare number: account 7, transaction t
    // and amount 5 give {"UserId":"7","TransactionId":"t","Amount":5}. The transaction is not
    // escaped, so a double quote or backslash in it would break the JSON.
    std::string Body(std::int64_t account, const std::string& transaction, std::int64_t amount) {
        return R"({"UserId":")" + std::to_string(account) + R"(","TransactionId":")" + transaction +
               R"(","Amount":)" + std::to_string(amount) + "}";
    }

    // Declared first so that capture begins before the server starts and ends after it has
    // stopped.
    core::LogCapture log;
    TempFolder folder;
    RunningBackend backend{folder.Path() / "backend.db"};
    LocalPlayer player{backend, "device-1"};
    // Reports name the player by this column's value, not by the player's id.
    std::int64_t account = player.Column("referral_code");
};

TEST_F(SurveyRewardsTest, AReportIsCreditedOnceAndTheClientReadsTheBalanceBack) {
    const std::int64_t before = player.Column("hard");
    EXPECT_EQ(Report(Body(account, "tx-1", 40)), 200);
    EXPECT_EQ(player.Column("hard"), before + 40);

    EXPECT_EQ(Report(Body(account, "tx-1", 40)), 409) << "a report sent again";
    EXPECT_EQ(Report(Body(account, "tx-1", 90)), 409) << "the same transaction with another amount";
    EXPECT_EQ(player.Column("hard"), before + 40);

    EXPECT_EQ(Report(Body(account, "tx-2", 5)), 200);
    ASSERT_TRUE(player.Send(RequestType::TokenValidation).IsSuccess());
    // The two accepted reports add 40 and 5. The 409 replies in between add nothing, not even the
    // difference between 90 and 40.
    EXPECT_EQ(player.Last<TokenValidationReply>().Balance, before + 45);
}

TEST_F(SurveyRewardsTest, AReportWithoutTheSecretIsRefusedAndCreditsNothing) {
    const std::int64_t before = player.Column("hard");
    const std::string wrong = "local-survey-secreT";
    // Begins with the whole secret, so a comparison of the prefix alone would let it through.
    const std::string longer = std::string(LocalSurveySecret) + "x";
    const std::string empty;
    EXPECT_EQ(Report(Body(account, "tx-1", 40), nullptr), 401);
    EXPECT_EQ(Report(Body(account, "tx-1", 40), &wrong), 401);
    EXPECT_EQ(Report(Body(account, "tx-1", 40), &longer), 401);
    EXPECT_EQ(Report(Body(account, "tx-1", 40), &empty), 401);
    EXPECT_EQ(player.Column("hard"), before);
    // Comes after the balance check because this report does credit its 40.
    EXPECT_EQ(Report(Body(account, "tx-1", 40)), 200) << "a refused report did not spend its transaction";
    // Covers the accepted report as well as the refused ones, since the capture spans the whole
    // test.
    EXPECT_FALSE(log.Contains(LocalSurveySecret));
}

TEST_F(SurveyRewardsTest, AReportThatIsNotOneIsRefused) {
    const std::int64_t before = player.Column("hard");
    const std::string id = std::to_string(account);
    struct Case {
        const char* name;
        std::string body;
        int status;
    };
    // Malformed reports give 400, and a well-formed one for an account that does not exist gives
    // 404. The bounds are probed from just outside, with MaxAmount + 1 and MaxBodyBytes + 1. The
    // transaction with quotes has only single quotes, so it is still valid JSON and is refused for
    // the id itself. The nested brackets are balanced, so they too are valid JSON.
    const std::vector<Case> cases = {
        {"not JSON", "amount=5", 400},
        {"not an object", "[1,2]", 400},
        {"no amount", R"({"UserId":")" + id + R"(","TransactionId":"t"})", 400},
        {"amount as text", R"({"UserId":")" + id + R"(","TransactionId":"t","Amount":"5"})", 400},
        {"fractional amount", R"({"UserId":")" + id + R"(","TransactionId":"t","Amount":2.5})", 400},
        {"zero amount", Body(account, "t", 0), 400},
        {"negative amount", Body(account, "t", -5), 400},
        {"amount past the bound", Body(account, "t", localbackend::SurveyRewards::MaxAmount + 1), 400},
        {"user id as a number", R"({"UserId":)" + id + R"(,"TransactionId":"t","Amount":5})", 400},
        {"user id not digits", R"({"UserId":"1 OR 1=1","TransactionId":"t","Amount":5})", 400},
        {"transaction with quotes", Body(account, "t'; DROP TABLE players;--", 5), 400},
        {"transaction too long", Body(account, std::string(65, 'a'), 5), 400},
        {"body past the bound", std::string(localbackend::SurveyRewards::MaxBodyBytes + 1, ' '), 400},
        {"deeply nested", std::string(100, '[') + std::string(100, ']'), 400},
        {"unknown account", Body(account + 1000, "t", 5), 404},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Report(c.body), c.status);
    }
    EXPECT_EQ(player.Column("hard"), before);
}

TEST(SurveyRewardsWithoutSecret, AServerWithNoSecretRefusesEveryReport) {
    core::LogCapture log;
    TempFolder folder;
    RunningBackend backend(folder.Path() / "backend.db");
    LocalPlayer player(backend, "device-1");
    // Shares the running backend's database, where the player exists, so the body names a real
    // account and the 401 cannot come from an unknown one.
    localbackend::SurveyRewards rewards(backend.Db(), "", [] { return std::int64_t{0}; });
    EXPECT_FALSE(rewards.HasSecret());
    const std::string body = R"({"UserId":")" + std::to_string(player.Column("referral_code")) +
                             R"(","TransactionId":"t","Amount":5})";
    EXPECT_EQ(rewards.Credit("", body).HttpStatus, 401);
    EXPECT_EQ(rewards.Credit("anything", body).HttpStatus, 401);
}

}  // namespace
}  // namespace tindrel::testing
