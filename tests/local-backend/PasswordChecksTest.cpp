/*
 * Tests how password checks behave under load and after repeated failures, by replacing the
 * service's Verify and Hash functions with wrappers. One test blocks a check half-way with
 * promises and sends other requests meanwhile. The others set small failure limits and compare the
 * answers, with a counter in Verify to tell a checked try from one refused beforehand. Time passes
 * in the backend only when a test advances it, so the failure windows do not depend on how fast
 * the tests run.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "local-backend/store/Credentials.h"
#include "tests/local-backend/LocalBackendFixture.h"
#include "webapi/requests/Authorization.h"

namespace tindrel::testing {
namespace {

using namespace std::chrono_literals;
using R = RequestType;
using Code = ValtorApiErrorCode;

std::string Query(const json::Json& request) {
    // The key contains &, = and +, which would split or change the query if they were not encoded.
    return std::string("?key=") + httplib::detail::encode_query_param(LocalKey) +
           "&appId=41&json=" + httplib::detail::encode_query_param(json::Dump(request));
}

int StatusOf(const httplib::Result& result) {
    // -100 stands for a request without an answer, such as one that timed out, and for a body
    // without a Status.
    return result ? json::Parse(result->body).value("Status", -100) : -100;
}

// A password check held half-way holds up neither a token check nor a request
// that reads no table; and one of those is answered while the tables are locked.
TEST(PasswordChecksTest, AHashBeingComputedHoldsUpNoOtherRequest) {
    TempFolder folder;
    // These objects are declared before the backend because Verify uses them on the server's
    // threads; the backend is destroyed first, which ends those threads.
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> first{true};
    localbackend::ServiceSettings settings;
    settings.Passwords.Verify = [&, released](std::string_view password, const localbackend::StoredPassword& stored) {
        // Just the first check is held. A second one must pass through, since setting the value of
        // a promise twice throws.
        if (first.exchange(false)) {
            entered.set_value();
            // The wait is bounded, so a failing test cannot hold the server's thread for ever.
            released.wait_for(30s);
        }
        return localbackend::VerifyPassword(password, stored);
    };
    RunningBackend backend(folder.Path() / "backend.db", settings);
    LocalPlayer player(backend, "phone");
    ASSERT_EQ(player.Register("me@mail.invalid", "pw"), Code::Success);
    const std::string token = player.Client.Prefs.GetString("ValtorApi.Token");

    std::thread login([&] {
        httplib::Client client("127.0.0.1", backend.Port());
        // Longer than the 30 seconds the check can be held, so this client does not give up first.
        client.set_read_timeout(60, 0);
        json::Json request{{"Token", token}, {"Email", "me@mail.invalid"}, {"PasswordBase64", "d3Jvbmc="}};
        EXPECT_EQ(StatusOf(client.Get("/auth" + Query(request))), Code::InvalidEmailOrPassword.ErrorCode());
    });
    // Waits until the check is really under way; requests sent earlier could be answered before it
    // began and would prove nothing.
    ASSERT_EQ(entered.get_future().wait_for(30s), std::future_status::ready);

    httplib::Client other("127.0.0.1", backend.Port());
    // Generous, and far below the held check, which waits for the test.
    other.set_read_timeout(10, 0);
    // Checking a token needs the tables, so an answer here shows that the database lock is not
    // held while a password is being hashed. If it were, the read would time out after 10 seconds
    // and the status would be -100.
    EXPECT_EQ(StatusOf(other.Get("/validation" + Query({{"Token", token}}))), 0) << "held up by the password check";
    {
        // Now the test itself holds the lock. The block ends before the login is released, because
        // the login may need the tables to finish.
        auto tables = backend.Db().Lock();
        auto time = other.Get("/time");
        ASSERT_TRUE(time) << "a request that reads no table waited for the lock";
        EXPECT_NE(time->body.find("\"Time\""), std::string::npos);
    }
    release.set_value();
    login.join();
}

struct Attempt {
    std::string Email;
    std::string Password;
    Code Expected;
};

// Password checks past the limit are refused unchecked, as a wrong password
// is; the account's count starts again after a success or after its window.
TEST(PasswordChecksTest, FailedLoginsAreLimitedPerAccountAndPerAddress) {
    struct Case {
        const char* Name;
        std::vector<Attempt> Attempts;
        // How many times Verify must run. A limited try gets the same code as a wrong password, so
        // this count is what tells the two apart.
        int Checks;
    };
    const Code Refused = Code::InvalidEmailOrPassword;
    // In the first case three failures use up the account's limit, so the right password is
    // refused unchecked, while b still gets in: 3 + 1 = 4 checks. In the second the success in the
    // middle clears two failures, so all 6 tries are checked. In the last, five failures from one
    // address block b, which has failed just once itself; the unknown account counts towards the
    // five but has no password to check, which leaves 4 checks.
    const Case cases[] = {
        {"the account's limit",
         {{"a@mail.invalid", "x", Refused}, {"a@mail.invalid", "x", Refused}, {"a@mail.invalid", "x", Refused},
          {"a@mail.invalid", "pw", Refused}, {"b@mail.invalid", "pw", Code::Success}},
         4},
        {"a success starts the account's count again",
         {{"a@mail.invalid", "x", Refused}, {"a@mail.invalid", "x", Refused}, {"a@mail.invalid", "pw", Code::Success},
          {"a@mail.invalid", "x", Refused}, {"a@mail.invalid", "x", Refused}, {"a@mail.invalid", "pw", Code::Success}},
         6},
        {"the address's limit over accounts",
         {{"a@mail.invalid", "x", Refused}, {"b@mail.invalid", "x", Refused}, {"c@mail.invalid", "x", Refused},
          {"nobody@mail.invalid", "x", Refused}, {"a@mail.invalid", "x", Refused}, {"b@mail.invalid", "pw", Refused}},
         4},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        TempFolder folder;
        // Shared, because the Verify function is copied along with the settings and all copies
        // must count into the same number.
        auto checks = std::make_shared<std::atomic<int>>(0);
        localbackend::ServiceSettings settings;
        settings.Logins.FailuresPerAccount = 3;
        settings.Logins.FailuresPerAddress = 5;
        settings.Logins.WindowMilliseconds = 60'000;
        // One round of the key derivation keeps the test quick; the counts are the same.
        settings.Passwords.Hash = [](std::string_view password) { return localbackend::HashPassword(password, 1); };
        settings.Passwords.Verify = [checks](std::string_view password, const localbackend::StoredPassword& stored) {
            ++*checks;
            return localbackend::VerifyPassword(password, stored);
        };
        RunningBackend backend(folder.Path() / "backend.db", settings);
        for (const char* account : {"a", "b", "c"}) {
            // Each account is registered from a device of its own, since the address is added to
            // the player that device is signed in to.
            LocalPlayer owner(backend, std::string("owner-") + account);
            ASSERT_EQ(owner.Register(std::string(account) + "@mail.invalid", "pw"), Code::Success);
        }
        {
            // The owners' devices let go of the accounts (without a password
            // check), so that the phone may sign in to them.
            auto lock = backend.Db().Lock();
            backend.Db().Prepare("DELETE FROM devices WHERE device_id LIKE 'owner-%'").Run();
        }
        LocalPlayer player(backend, "phone");
        for (const Attempt& attempt : test.Attempts) {
            EXPECT_EQ(player.Send(R::Authorization, Authorization(attempt.Email, attempt.Password)), attempt.Expected)
                << attempt.Email << " " << attempt.Password;
        }
        EXPECT_EQ(checks->load(), test.Checks) << "a refused try is not checked";
    }
}

TEST(PasswordChecksTest, AnAccountsCountStartsAgainAfterItsWindow) {
    TempFolder folder;
    localbackend::ServiceSettings settings;
    settings.Logins.FailuresPerAccount = 2;
    settings.Logins.WindowMilliseconds = 60'000;
    settings.Passwords.Hash = [](std::string_view password) { return localbackend::HashPassword(password, 1); };
    RunningBackend backend(folder.Path() / "backend.db", settings);
    LocalPlayer player(backend, "phone");
    ASSERT_EQ(player.Register("me@mail.invalid", "pw"), Code::Success);
    const Authorization wrong("me@mail.invalid", "x");
    const Authorization right("me@mail.invalid", "pw");
    // Two failures reach the limit of 2, so the right password that follows is refused as well.
    EXPECT_EQ(player.Send(R::Authorization, wrong), Code::InvalidEmailOrPassword);
    EXPECT_EQ(player.Send(R::Authorization, wrong), Code::InvalidEmailOrPassword);
    EXPECT_EQ(player.Send(R::Authorization, right), Code::InvalidEmailOrPassword);
    // Unlinking checks the same password, under the same count.
    EXPECT_EQ(player.Send(R::UnlinkDevice, right), Code::InvalidEmailOrPassword);
    // Exactly one window length is enough: at 60,000 milliseconds after the failures they no
    // longer count.
    backend.Advance(60'000);
    EXPECT_EQ(player.Send(R::Authorization, right), Code::Success);
}

}  // namespace
}  // namespace tindrel::testing
