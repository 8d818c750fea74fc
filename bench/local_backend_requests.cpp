// Latency of the local backend over loopback, against an anchor measured in the
// same run: a plain cpp-httplib server on loopback that answers every request
// with a fixed body. Eight clients, each on its own kept-alive connection, send
// the same mix to both: a token validation, a unit purchase, a withdrawal and a
// save of a 16 KB document. The cached case serves a warmed server on warm
// connections; the cold case starts a server on a fresh database and times the
// first requests of new connections. Counters (microseconds): p50 and p99 of
// each, their ratios to the anchor's, and the allocations per request counted
// at the allocator over the whole process (clients included), ours and the
// anchor's.

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/AllocationCounter.h"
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
using Clock = std::chrono::steady_clock;

constexpr int Clients = 8;
constexpr int CachedRequestsPerClient = 64;
constexpr int ColdRequestsPerClient = 4;
constexpr const char* Key = "k";
constexpr std::int64_t BenchNow = 1893578400000;

const ContentPack& Content() {
    static const ContentPack pack = ContentPack::Load(std::filesystem::path(TINDREL_SOURCE_DIR) / "content");
    return pack;
}

// A save the size of a played profile's.
const std::string& SaveDocument() {
    static const std::string text = [] {
        json::Json units = json::Json::array();
        for (int i = 0; i < 200; ++i) {
            units.push_back({{"Id", i}, {"Level", i % 12 + 1}, {"Income", "123456789012345678901234567890"},
                             {"Boost", 1.25}});
        }
        return json::Dump(json::Json{{"Level", 7}, {"Units", units}});
    }();
    return text;
}

// One request of the mix, the same bytes for ours and the anchor.
struct Exchange {
    bool Put = false;
    std::string Target;
    std::string Body;
};

std::vector<Exchange> Mix(const std::string& token) {
    const std::string query = std::string("?key=") + Key + "&appId=41";
    auto get = [&](const std::string& word, json::Json request) {
        request["Token"] = token;
        return Exchange{false, "/" + word + query + "&json=" + httplib::detail::encode_query_param(json::Dump(request)), ""};
    };
    return {
        get("validation", json::Json::object()),
        get("buyproduct", {{"ProductType", 3}, {"PuchaseParam", "2"}}),
        get("hardtovaltor", {{"Hard", 1}}),
        {true, "/saveprogress" + query, R"({"Token":")" + token + R"(","Data":)" + SaveDocument() + "}"},
    };
}

// A plain loopback server with a fixed answer: what HTTP over loopback costs.
class AnchorServer {
public:
    AnchorServer() {
        auto fixed = [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"Status":0})", "application/json");
        };
        _server.Get(R"(/([A-Za-z]+))", fixed);
        _server.Put(R"(/([A-Za-z]+))", fixed);
        _server.set_tcp_nodelay(true);
        _server.set_payload_max_length(4 * 1024 * 1024);
        Port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }
    ~AnchorServer() {
        _server.stop();
        _thread.join();
    }
    int Port = -1;

private:
    httplib::Server _server;
    std::thread _thread;
};

// The local backend on a fresh database, with two registered players (a
// withdrawal needs a confirmed e-mail).
class Backend {
public:
    Backend() {
        _db = std::make_unique<Database>(_folder.Path() / "bench.db");
        ServiceSettings settings;
        settings.StartingHard = 1'000'000'000;
        settings.AppId = 41;
        _service = std::make_unique<BackendService>(*_db, Content(), settings, [] { return BenchNow; }, 3);
        _server = std::make_unique<BackendServer>(*_service, ServerIdentity{41, Key});
        Port = _server->Bind("127.0.0.1", 0);
        _thread = std::thread([this] { _server->Listen(); });
        while (!_server->IsRunning()) std::this_thread::yield();
        httplib::Client setup("127.0.0.1", Port);
        const std::string query = std::string("?key=") + Key + "&appId=41&json=";
        for (int p = 0; p < 2; ++p) {
            json::Json login{{"DeviceId", "bench-" + std::to_string(p)}};
            auto reply = setup.Get("/profile" + query + httplib::detail::encode_query_param(json::Dump(login)));
            std::string token = json::Parse(reply->body).value("Token", std::string());
            json::Json registration{{"Token", token}, {"Email", "bench" + std::to_string(p) + "@mail.invalid"},
                                    {"PasswordBase64", "cHc="}, {"Ip", ""}};
            setup.Get("/registeratsite" + query + httplib::detail::encode_query_param(json::Dump(registration)));
            Tokens.push_back(token);
        }
    }
    ~Backend() {
        _server->Stop();
        _thread.join();
        _server.reset();
        _service.reset();
        _db.reset();
    }
    int Port = -1;
    std::vector<std::string> Tokens;

private:
    bench::TempFolder _folder{"backend"};
    std::unique_ptr<Database> _db;
    std::unique_ptr<BackendService> _service;
    std::unique_ptr<BackendServer> _server;
    std::thread _thread;
};

struct Round {
    std::vector<double> Latencies;  // microseconds
    std::int64_t Allocations = 0;
    double Seconds = 0;
};

// Each client on one kept-alive connection of its own; every request's latency.
// `clients` holds the connections, so a cached round reuses warm ones.
Round RunRound(std::vector<std::unique_ptr<httplib::Client>>& clients, const std::vector<std::vector<Exchange>>& mixes,
               int requestsPerClient) {
    std::vector<std::vector<double>> latencies(clients.size());
    const std::int64_t allocationsBefore = bench::Allocations().Calls;
    const auto started = Clock::now();
    std::vector<std::thread> threads;
    for (std::size_t c = 0; c < clients.size(); ++c) {
        threads.emplace_back([&, c] {
            const std::vector<Exchange>& mix = mixes[c % mixes.size()];
            for (int i = 0; i < requestsPerClient; ++i) {
                const Exchange& exchange = mix[static_cast<std::size_t>(i) % mix.size()];
                const auto sent = Clock::now();
                auto result = exchange.Put ? clients[c]->Put(exchange.Target, exchange.Body, "application/json")
                                           : clients[c]->Get(exchange.Target);
                if (!result || result->status != 200) continue;
                latencies[c].push_back(std::chrono::duration<double, std::micro>(Clock::now() - sent).count());
            }
        });
    }
    for (auto& thread : threads) thread.join();
    Round round;
    round.Seconds = std::chrono::duration<double>(Clock::now() - started).count();
    round.Allocations = bench::Allocations().Calls - allocationsBefore;
    for (auto& list : latencies) round.Latencies.insert(round.Latencies.end(), list.begin(), list.end());
    return round;
}

std::vector<std::unique_ptr<httplib::Client>> Connect(int port) {
    std::vector<std::unique_ptr<httplib::Client>> clients;
    for (int c = 0; c < Clients; ++c) {
        clients.push_back(std::make_unique<httplib::Client>("127.0.0.1", port));
        clients.back()->set_keep_alive(true);
        // The save goes out in more than one write: without this the client waits for a delayed acknowledgement.
        clients.back()->set_tcp_nodelay(true);
        clients.back()->set_read_timeout(60, 0);
    }
    return clients;
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(fraction * static_cast<double>(values.size())))];
}

// Every round's figures, ours and the anchor's, into the counters.
struct Totals {
    Round Ours;
    Round Anchor;
    std::int64_t Expected = 0;

    void Add(Round&& into, Round& total) {
        total.Latencies.insert(total.Latencies.end(), into.Latencies.begin(), into.Latencies.end());
        total.Allocations += into.Allocations;
        total.Seconds += into.Seconds;
    }
    void Report(benchmark::State& state) const {
        const double oursP50 = Percentile(Ours.Latencies, 0.5);
        const double oursP99 = Percentile(Ours.Latencies, 0.99);
        const double anchorP50 = Percentile(Anchor.Latencies, 0.5);
        const double anchorP99 = Percentile(Anchor.Latencies, 0.99);
        state.counters["p50_us"] = oursP50;
        state.counters["p99_us"] = oursP99;
        state.counters["anchor_p50_us"] = anchorP50;
        state.counters["anchor_p99_us"] = anchorP99;
        state.counters["ratio_p50"] = anchorP50 > 0 ? oursP50 / anchorP50 : 0;
        state.counters["ratio_p99"] = anchorP99 > 0 ? oursP99 / anchorP99 : 0;
        auto perRequest = [](const Round& round) {
            return round.Latencies.empty() ? 0.0
                                           : static_cast<double>(round.Allocations) / static_cast<double>(round.Latencies.size());
        };
        state.counters["allocs_per_request"] = perRequest(Ours);
        state.counters["anchor_allocs_per_request"] = perRequest(Anchor);
        if (!bench::AllocationsCounted()) state.SetLabel("allocations not counted (sanitizer build)");
        if (static_cast<std::int64_t>(Ours.Latencies.size()) != Expected) {
            state.SkipWithError("a request of the local backend failed");
        }
    }
};

std::vector<std::vector<Exchange>> Mixes(const std::vector<std::string>& tokens) {
    std::vector<std::vector<Exchange>> mixes;
    for (const std::string& token : tokens) mixes.push_back(Mix(token));
    return mixes;
}

void BM_LocalBackendCached(benchmark::State& state) {
    core::Log::SetMinimumLevel(core::LogLevel::Error);
    Totals totals;
    {
        Backend backend;
        AnchorServer anchor;
        auto mixes = Mixes(backend.Tokens);
        auto ours = Connect(backend.Port);
        auto reference = Connect(anchor.Port);
        RunRound(ours, mixes, CachedRequestsPerClient);
        RunRound(reference, mixes, CachedRequestsPerClient);
        for (auto _ : state) {
            Round round = RunRound(ours, mixes, CachedRequestsPerClient);
            state.SetIterationTime(round.Seconds);
            totals.Add(std::move(round), totals.Ours);
            totals.Add(RunRound(reference, mixes, CachedRequestsPerClient), totals.Anchor);
            totals.Expected += Clients * CachedRequestsPerClient;
        }
    }
    totals.Report(state);
}
BENCHMARK(BM_LocalBackendCached)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

// A server just started on a fresh database, and connections just opened.
void BM_LocalBackendCold(benchmark::State& state) {
    core::Log::SetMinimumLevel(core::LogLevel::Error);
    Totals totals;
    for (auto _ : state) {
        Backend backend;
        AnchorServer anchor;
        auto mixes = Mixes(backend.Tokens);
        auto ours = Connect(backend.Port);
        auto reference = Connect(anchor.Port);
        Round round = RunRound(ours, mixes, ColdRequestsPerClient);
        state.SetIterationTime(round.Seconds);
        totals.Add(std::move(round), totals.Ours);
        totals.Add(RunRound(reference, mixes, ColdRequestsPerClient), totals.Anchor);
        totals.Expected += Clients * ColdRequestsPerClient;
    }
    totals.Report(state);
}
BENCHMARK(BM_LocalBackendCold)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

}  // namespace
