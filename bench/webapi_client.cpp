// Reply encoding and decoding, each beside an anchor measured in the same run:
// a plain parse and dump of the same text by the tree library (its sorted
// tree, no records); and the unprocessed-request queue.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <string>

#include "bench/support/Paired.h"
#include "platform/core/Log.h"
#include "webapi/records/ApplicationSettingsReply.h"
#include "webapi/state/WebUnprocessedRequest.h"
#include "platform/json/JsonRecord.h"
#include "platform/prefs/MemoryPlayerPrefs.h"

namespace {

using namespace tindrel;

ApplicationSettingsReply SettingsWith22Configs() {
    ApplicationSettingsReply reply;
    reply.MaxAdViewsAmount = 12;
    for (int id = 0; id < 22; ++id) {
        std::string document = "{\"Rows\":[";
        for (int row = 0; row < 40; ++row) document += (row ? "," : "") + std::string("{\"Id\":") + std::to_string(row) + ",\"Value\":\"1234567890\"}";
        reply.Configs.push_back({id, document + "]}"});
    }
    return reply;
}

void PlainParseAndDump(const std::string& text) {
    std::string again = nlohmann::json::parse(text).dump();
    benchmark::DoNotOptimize(again);
}

void BM_EncodeSettingsReply(benchmark::State& state) {
    ApplicationSettingsReply reply = SettingsWith22Configs();
    const std::string text = json::ToText(reply);
    bench::RunPaired(
        state, [&] { benchmark::DoNotOptimize(json::ToText(reply)); }, [&] { PlainParseAndDump(text); }, 0.0, 4);
}
BENCHMARK(BM_EncodeSettingsReply)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_DecodeSettingsReply(benchmark::State& state) {
    const std::string text = json::ToText(SettingsWith22Configs());
    bench::RunPaired(
        state,
        [&] {
            ApplicationSettingsReply reply;
            json::FromText(text, reply);
            benchmark::DoNotOptimize(reply);
        },
        [&] { PlainParseAndDump(text); }, 0.0, 4);
}
BENCHMARK(BM_DecodeSettingsReply)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One enqueue into a queue already holding 1,000 entries (the whole queue is
// stored on each change).
void BM_EnqueueInto1000(benchmark::State& state) {
    core::Log::SetMinimumLevel(core::LogLevel::Error);  // one notice per enqueue otherwise
    prefs::MemoryPlayerPrefs prefs;
    WebUnprocessedRequest queue(prefs, 2000);
    for (int i = 0; i < 1000; ++i) queue.UnprocessedRequest(RequestType::TaskComplete, R"({"Token":"","Key":"merge10"})");
    for (auto _ : state) {
        queue.UnprocessedRequest(RequestType::TaskComplete, R"({"Token":"","Key":"merge10"})");
        state.PauseTiming();
        queue.RemoveRequest(queue.GetUnprocessedRequests().back().Id);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EnqueueInto1000);

}  // namespace
