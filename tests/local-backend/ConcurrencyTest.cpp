#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "local-backend/protocol/RequestDecoder.h"
#include "tests/local-backend/LocalBackendFixture.h"

namespace tindrel::testing {
namespace {

// Eight connections at once on two players: enough interleavings to lose an
// update of a balance were the requests not serialised, at a few hundred requests.
constexpr int Threads = 8;
constexpr int RequestsPerThread = 48;
constexpr int Players = 2;
constexpr int PerPlayer = Threads / Players * RequestsPerThread;

// Sends one GET of the protocol and gives the reply body.
using Sender = std::function<std::string(const std::string& word, const json::Json& request)>;

localbackend::ServiceSettings RichSettings() {
    localbackend::ServiceSettings settings;
    settings.StartingHard = 1'000'000;
    return settings;
}

std::string Login(const Sender& send, const std::string& device) {
    auto reply = json::Parse(send("profile", json::Json{{"DeviceId", device}}));
    std::string token = reply.value("Token", std::string());
    // Registration confirms the address, which the deposits need.
    json::Json registration{{"Token", token}, {"Email", device + "@mail.invalid"}, {"PasswordBase64", "cHc="}, {"Ip", ""}};
    EXPECT_EQ(json::Parse(send("registeratsite", registration)).value("Status", -1), 0);
    return token;
}

// The n-th request of a player's stream: purchases of units and skills and
// exchanges both ways, none of which is refused at these balances, so any order
// of them ends in the same balances.
void Play(const Sender& send, const std::string& token, int n) {
    json::Json request{{"Token", token}};
    std::string word;
    switch (n % 4) {
        case 0:
            word = "buyproduct";
            request["ProductType"] = 3;
            request["PuchaseParam"] = "2";
            break;
        case 1:
            word = "hardtovaltor";
            request["Hard"] = 3;
            break;
        case 2:
            word = "sitetogamedeposit";
            request["Amount"] = 2;
            break;
        default:
            word = "buyproduct";
            request["ProductType"] = 0;
            request["PuchaseParam"] = "speedboost";
            break;
    }
    EXPECT_EQ(json::Parse(send(word, request)).value("Status", -1), 0) << word;
}

struct State {
    std::int64_t Hard, Science, Site;
    bool operator==(const State&) const = default;
};

// Enough on the site for every deposit whatever the order of the exchanges.
void FillSiteBalances(localbackend::Database& db) {
    auto lock = db.Lock();
    db.Execute("UPDATE players SET site_balance = 1000000");
}

State StateOf(const Sender& send, const std::string& token) {
    auto validation = json::Parse(send("validation", json::Json{{"Token", token}}));
    auto site = json::Parse(send("getsitebalance", json::Json{{"Token", token}}));
    return {validation.value("Balance", std::int64_t{-1}), validation.value("Science", std::int64_t{-1}),
            site.value("ValtorBalance", std::int64_t{-1})};
}

TEST(ConcurrencyTest, EightClientsEndWithTheBalancesOfASerialReplay) {
    TempFolder folder;
    RunningBackend backend(folder.Path() / "parallel.db", RichSettings());
    const std::string query = std::string("?key=") + httplib::detail::encode_query_param(LocalKey) + "&appId=41&json=";
    auto overHttp = [&](httplib::Client& client) {
        return [&client, &query](const std::string& word, const json::Json& request) {
            auto result = client.Get("/" + word + query + httplib::detail::encode_query_param(json::Dump(request)));
            return result ? result->body : std::string("{}");
        };
    };
    httplib::Client setupClient("127.0.0.1", backend.Port());
    Sender setup = overHttp(setupClient);
    std::vector<std::string> tokens;
    for (int p = 0; p < Players; ++p) tokens.push_back(Login(setup, "player-" + std::to_string(p)));
    FillSiteBalances(backend.Db());

    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([&, t] {
            httplib::Client client("127.0.0.1", backend.Port());
            Sender send = overHttp(client);
            // Each player's stream is split over four threads.
            for (int i = 0; i < RequestsPerThread; ++i) Play(send, tokens[t % Players], i * (Threads / Players) + t / Players);
        });
    }
    for (auto& thread : threads) thread.join();

    // The same streams one request after another, on a database of their own.
    localbackend::Database serialDb(folder.Path() / "serial.db");
    std::atomic<std::int64_t> now{LocalStartMilliseconds};
    localbackend::BackendService serial(serialDb, DemoContent(), RichSettings(), [&] { return now.load(); }, 7);
    Sender inProcess = [&](const std::string& word, const json::Json& request) {
        std::string text = json::Dump(request);
        std::string appId = std::to_string(LocalAppId);
        localbackend::RawRequest raw{"GET", word, std::string_view(LocalKey), appId, text, ""};
        return serial.Answer(localbackend::Decode(raw, {LocalAppId, LocalKey}));
    };
    std::vector<std::string> serialTokens;
    for (int p = 0; p < Players; ++p) serialTokens.push_back(Login(inProcess, "player-" + std::to_string(p)));
    FillSiteBalances(serialDb);
    for (int p = 0; p < Players; ++p) {
        for (int n = 0; n < PerPlayer; ++n) Play(inProcess, serialTokens[p], n);
    }

    for (int p = 0; p < Players; ++p) {
        SCOPED_TRACE(p);
        State parallel = StateOf(setup, tokens[p]);
        State replayed = StateOf(inProcess, serialTokens[p]);
        EXPECT_EQ(parallel, replayed);
        EXPECT_EQ(parallel.Site, 1'000'000 + PerPlayer / 4 * 3 - PerPlayer / 4 * 2);
    }
}

}  // namespace
}  // namespace tindrel::testing
