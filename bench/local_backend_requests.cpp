// Requests per second of the local backend over loopback: 8 clients, each on
// its own keep-alive connection, sending a mix of purchases, exchanges and
// reads for two players.

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "local-backend/content/ContentPack.h"
#include "local-backend/server/BackendServer.h"
#include "local-backend/service/BackendService.h"
#include "local-backend/store/Database.h"
#include "platform/core/Log.h"
#include "platform/json/JsonText.h"

namespace {

using namespace tindrel;
using namespace tindrel::localbackend;

constexpr int Clients = 8;
constexpr int RequestsPerClient = 250;

void BM_LocalBackendRequests(benchmark::State& state) {
    core::Log::SetMinimumLevel(core::LogLevel::Error);
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tindrel-bench-backend-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    ContentPack content = ContentPack::Load(std::filesystem::path(TINDREL_SOURCE_DIR) / "content");
    {
        Database db(folder / "bench.db");
        ServiceSettings settings;
        settings.StartingHard = 1'000'000'000;
        BackendService service(db, content, settings, [] { return std::int64_t{1893578400000}; }, 3);
        BackendServer server(service, {41, "k"});
        int port = server.Bind("127.0.0.1", 0);
        std::thread serving([&] { server.Listen(); });
        while (!server.IsRunning()) std::this_thread::yield();

        const std::string prefix = "?key=k&appId=41&json=";
        httplib::Client setup("127.0.0.1", port);
        std::vector<std::string> tokens;
        for (int p = 0; p < 2; ++p) {
            json::Json login{{"DeviceId", "bench-" + std::to_string(p)}};
            auto reply = setup.Get("/profile" + prefix + httplib::detail::encode_query_param(json::Dump(login)));
            tokens.push_back(json::Parse(reply->body).value("Token", std::string()));
        }
        std::int64_t sent = 0;
        for (auto _ : state) {
            std::vector<std::thread> clients;
            for (int c = 0; c < Clients; ++c) {
                clients.emplace_back([&, c] {
                    httplib::Client client("127.0.0.1", port);
                    const std::string& token = tokens[static_cast<std::size_t>(c % 2)];
                    for (int i = 0; i < RequestsPerClient; ++i) {
                        json::Json request{{"Token", token}};
                        std::string word = "validation";
                        if (i % 3 == 0) {
                            word = "buyproduct";
                            request["ProductType"] = 3;
                            request["PuchaseParam"] = "2";
                        } else if (i % 3 == 1) {
                            word = "hardtovaltor";
                            request["Hard"] = 1;
                        }
                        client.Get("/" + word + prefix + httplib::detail::encode_query_param(json::Dump(request)));
                    }
                });
            }
            for (auto& client : clients) client.join();
            sent += Clients * RequestsPerClient;
        }
        state.counters["requests_per_second"] = benchmark::Counter(static_cast<double>(sent), benchmark::Counter::kIsRate);
        server.Stop();
        serving.join();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LocalBackendRequests)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
