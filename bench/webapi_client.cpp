#include <benchmark/benchmark.h>

#include <string>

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

void BM_EncodeSettingsReply(benchmark::State& state) {
    ApplicationSettingsReply reply = SettingsWith22Configs();
    for (auto _ : state) benchmark::DoNotOptimize(json::ToText(reply));
}
BENCHMARK(BM_EncodeSettingsReply);

void BM_DecodeSettingsReply(benchmark::State& state) {
    std::string text = json::ToText(SettingsWith22Configs());
    for (auto _ : state) {
        ApplicationSettingsReply reply;
        json::FromText(text, reply);
        benchmark::DoNotOptimize(reply);
    }
}
BENCHMARK(BM_DecodeSettingsReply);

// One enqueue into a queue already holding 1,000 entries (the whole queue is
// stored on each change).
void BM_EnqueueInto1000(benchmark::State& state) {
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
