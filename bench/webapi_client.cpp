// Reply encoding and decoding, each beside an anchor measured in the same run:
// a write beside the tree library's plain dump of the same document (a tree
// built beforehand), a read beside its plain parse of the same text (its
// sorted tree, no records); and the unprocessed-request queue, beside the
// plain store of the text it keeps.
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

void BM_EncodeSettingsReply(benchmark::State& state) {
    ApplicationSettingsReply reply = SettingsWith22Configs();
    const nlohmann::json tree = nlohmann::json::parse(json::ToText(reply));
    bench::RunPaired(
        state, [&] { benchmark::DoNotOptimize(json::ToText(reply)); },
        [&] { benchmark::DoNotOptimize(tree.dump()); }, 0.0, 4);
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
        [&] { benchmark::DoNotOptimize(nlohmann::json::parse(text)); }, 0.0, 4);
}
BENCHMARK(BM_DecodeSettingsReply)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One enqueue into a queue already holding 1,000 entries (the whole queue is
// stored on each change), beside storing the queue's text as it stands.
void BM_EnqueueInto1000(benchmark::State& state) {
    core::Log::SetMinimumLevel(core::LogLevel::Error);  // one notice per enqueue otherwise
    prefs::MemoryPlayerPrefs prefs;
    WebUnprocessedRequest queue(prefs, 2000);
    for (int i = 0; i < 1000; ++i) queue.UnprocessedRequest(RequestType::TaskComplete, R"({"Token":"","Key":"merge10"})");
    const std::string stored = prefs.GetString(WebUnprocessedRequest::UnprocessedKey);
    prefs::MemoryPlayerPrefs plain;
    bench::RunPaired(
        state,
        [&] {
            queue.UnprocessedRequest(RequestType::TaskComplete, R"({"Token":"","Key":"merge10"})");
            queue.RemoveRequest(queue.GetUnprocessedRequests().back().Id);
        },
        [&] {
            plain.SetString(WebUnprocessedRequest::UnprocessedKey, stored);
            plain.SetString(WebUnprocessedRequest::UnprocessedKey, stored);
        },
        0.0, 1);
}
BENCHMARK(BM_EnqueueInto1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
