// The leaderboards of the local backend over 100,000 players, against a token
// validation of the same player on the same server and connection, measured
// in the same run (RunPaired: alternating batches). Goal: a board request
// costs at most three validations. The cached case serves a warmed server;
// the cold case opens a new server on the same database file for each
// request pair, so the statement cache and SQLite's page cache start empty.
// The player asking is ranked near the bottom, where a place costs most.

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "bench/support/AllocationCounter.h"
#include "bench/support/Paired.h"
#include "bench/support/TempFolder.h"
#include "local-backend/content/ContentPack.h"
#include "local-backend/server/BackendServer.h"
#include "local-backend/service/BackendService.h"
#include "local-backend/store/Database.h"
#include "platform/core/Log.h"
#include "platform/json/JsonText.h"

namespace {

using namespace tindrel;
using namespace tindrel::localbackend;

constexpr int Players = 100'000;
constexpr const char* Key = "k";
constexpr std::int64_t BenchNow = 1893578400000;
constexpr double Goal = 3.0;

const ContentPack& Content() {
    static const ContentPack pack = ContentPack::Load(std::filesystem::path(TINDREL_SOURCE_DIR) / "content");
    return pack;
}

// A server over a database file, on loopback, with one kept-alive client.
class Server {
public:
    explicit Server(const std::filesystem::path& file) {
        _db = std::make_unique<Database>(file);
        ServiceSettings settings;
        settings.AppId = 41;
        _service = std::make_unique<BackendService>(*_db, Content(), settings, [] { return BenchNow; }, 3);
        _server = std::make_unique<BackendServer>(*_service, ServerIdentity{41, Key});
        const int port = _server->Bind("127.0.0.1", 0);
        _thread = std::thread([this] { _server->Listen(); });
        while (!_server->IsRunning()) std::this_thread::yield();
        Client = std::make_unique<httplib::Client>("127.0.0.1", port);
        Client->set_keep_alive(true);
        Client->set_tcp_nodelay(true);
    }
    ~Server() {
        Client.reset();
        _server->Stop();
        _thread.join();
    }
    Database& Db() { return *_db; }
    bool Get(const std::string& target) {
        auto result = Client->Get(target);
        return result && result->status == 200;
    }
    std::unique_ptr<httplib::Client> Client;

private:
    std::unique_ptr<Database> _db;
    std::unique_ptr<BackendService> _service;
    std::unique_ptr<BackendServer> _server;
    std::thread _thread;
};

std::string Target(const std::string& word, const std::string& token) {
    return "/" + word + "?key=" + Key + "&appId=41&json=" +
           httplib::detail::encode_query_param(json::Dump(json::Json{{"Token", token}}));
}

// 100,000 players with scores of 1 to 30 digits and spending up to a million;
// then the benchmark's player, signed in, ranked near the bottom of both boards.
struct Population {
    bench::TempFolder Folder{"rankings"};
    std::filesystem::path File = Folder.Path() / "rankings.db";
    std::string Token;

    Population() {
        Server server(File);
        {
            Database& db = server.Db();
            Transaction transaction(db);
            std::mt19937_64 random(7);
            for (int i = 0; i < Players; ++i) {
                std::string score(1 + random() % 30, '0');
                score[0] = static_cast<char>('1' + random() % 9);
                for (std::size_t d = 1; d < score.size(); ++d) score[d] = static_cast<char>('0' + random() % 10);
                db.Prepare(
                      "INSERT INTO players (nick, referral_code, score, hard_spent, created_at) VALUES (?1, ?2, ?3, ?4, 0)")
                    .Bind(1, "bench" + std::to_string(i))
                    .Bind(2, std::int64_t{1'000'000} + i)
                    .Bind(3, score)
                    .Bind(4, static_cast<std::int64_t>(1 + random() % 1'000'000))
                    .Run();
            }
            transaction.Commit();
        }
        const std::string login = "/profile?key=" + std::string(Key) + "&appId=41&json=" +
                                  httplib::detail::encode_query_param(json::Dump(json::Json{{"DeviceId", "bench-me"}}));
        auto reply = server.Client->Get(login);
        Token = json::Parse(reply->body).value("Token", std::string());
        server.Db().Execute("UPDATE players SET score = '12', hard_spent = 3 WHERE id = (SELECT player_id FROM devices WHERE device_id = 'bench-me')");
    }
};

Population& Shared() {
    static Population population;
    return population;
}

void BoardCached(benchmark::State& state, const char* word) {
    core::Log::SetMinimumLevel(core::LogLevel::Error);
    Population& population = Shared();
    Server server(population.File);
    const std::string board = Target(word, population.Token);
    const std::string validation = Target("validation", population.Token);
    bool ok = true;
    for (int i = 0; i < 32; ++i) ok = server.Get(board) && server.Get(validation) && ok;
    bench::RunPaired(
        state, [&] { ok = server.Get(board) && ok; }, [&] { ok = server.Get(validation) && ok; }, Goal, 16);
    if (!ok) state.SkipWithError("a request of the local backend failed");
}

// Each pair on a newly opened server: the first request it serves.
void BoardCold(benchmark::State& state, const char* word) {
    core::Log::SetMinimumLevel(core::LogLevel::Error);
    Population& population = Shared();
    const std::string board = Target(word, population.Token);
    const std::string validation = Target("validation", population.Token);
    bool ok = true;
    std::unique_ptr<Server> server;
    // The server is opened outside the timed batches: the allocations of its start are not counted.
    auto fresh = [&] {
        server.reset();
        server = std::make_unique<Server>(population.File);
    };
    using Clock = std::chrono::steady_clock;
    bench::PairedSide ours;
    bench::PairedSide reference;
    std::int64_t operations = 0;
    for (auto _ : state) {
        fresh();
        std::int64_t before = bench::Allocations().Calls;
        auto start = Clock::now();
        ok = server->Get(board) && ok;
        const double oursSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        ours.Seconds += oursSeconds;
        ours.Allocations += bench::Allocations().Calls - before;
        fresh();
        before = bench::Allocations().Calls;
        start = Clock::now();
        ok = server->Get(validation) && ok;
        reference.Seconds += std::chrono::duration<double>(Clock::now() - start).count();
        reference.Allocations += bench::Allocations().Calls - before;
        ++operations;
        state.SetIterationTime(oursSeconds);
    }
    server.reset();
    bench::ReportPaired(state, ours, reference, operations, Goal);
    if (!ok) state.SkipWithError("a request of the local backend failed");
}

void BM_ScoreBoardCached(benchmark::State& state) { BoardCached(state, "leaderboard"); }
void BM_TournamentBoardCached(benchmark::State& state) { BoardCached(state, "hardleaderboard"); }
void BM_ScoreBoardCold(benchmark::State& state) { BoardCold(state, "leaderboard"); }
void BM_TournamentBoardCold(benchmark::State& state) { BoardCold(state, "hardleaderboard"); }

BENCHMARK(BM_ScoreBoardCached)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TournamentBoardCached)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScoreBoardCold)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);
BENCHMARK(BM_TournamentBoardCold)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace
