#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

namespace tindrel::bench {

// Google Benchmark has no notion of one benchmark relative to another, so a
// paired benchmark times its operation and its anchor itself, in alternating
// batches inside one loop (frequency changes and cache state hit both alike;
// a batch keeps the clock's own cost out of short operations). The benchmark
// time is that of one batch of the operation (manual time: register it with
// UseManualTime()); the counters give per-operation figures:
//   ours_ns  time per operation
//   ref_ns   time per anchor operation
//   ratio    ours_ns / ref_ns
//   goal     the ratio aimed for (0: none, the ratio is reported only)
template <typename Ours, typename Reference>
void RunPaired(benchmark::State& state, Ours&& ours, Reference&& reference, double goal, int batch = 64) {
    using Clock = std::chrono::steady_clock;
    double oursSeconds = 0;
    double referenceSeconds = 0;
    int64_t operations = 0;
    bool oursFirst = true;
    for (auto _ : state) {
        double oursBatch = 0;
        for (int pass = 0; pass < 2; ++pass) {
            const bool runOurs = (pass == 0) == oursFirst;
            const auto start = Clock::now();
            if (runOurs) {
                for (int i = 0; i < batch; ++i) ours();
            } else {
                for (int i = 0; i < batch; ++i) reference();
            }
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            if (runOurs) {
                oursBatch = seconds;
                oursSeconds += seconds;
            } else {
                referenceSeconds += seconds;
            }
        }
        oursFirst = !oursFirst;
        operations += batch;
        state.SetIterationTime(oursBatch);
    }
    state.counters["ours_ns"] = oursSeconds * 1e9 / static_cast<double>(operations);
    state.counters["ref_ns"] = referenceSeconds * 1e9 / static_cast<double>(operations);
    state.counters["ratio"] = referenceSeconds > 0 ? oursSeconds / referenceSeconds : 0;
    state.counters["goal"] = goal;
}

}  // namespace tindrel::bench
