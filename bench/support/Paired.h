#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "bench/support/AllocationCounter.h"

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
//   allocs, ref_allocs   heap allocations per operation and per anchor
//            operation, counted at the allocator outside the timed batches
// What one side of a pair spent over the whole run.
struct PairedSide {
    double Seconds = 0;
    int64_t Allocations = 0;
};

inline void ReportPaired(benchmark::State& state, PairedSide ours, PairedSide reference, int64_t operations,
                         double goal) {
    const auto count = static_cast<double>(operations);
    state.counters["ours_ns"] = ours.Seconds * 1e9 / count;
    state.counters["ref_ns"] = reference.Seconds * 1e9 / count;
    state.counters["ratio"] = reference.Seconds > 0 ? ours.Seconds / reference.Seconds : 0;
    state.counters["goal"] = goal;
    state.counters["allocs"] = static_cast<double>(ours.Allocations) / count;
    state.counters["ref_allocs"] = static_cast<double>(reference.Allocations) / count;
}

template <typename Ours, typename Reference>
void RunPaired(benchmark::State& state, Ours&& ours, Reference&& reference, double goal, int batch = 64) {
    using Clock = std::chrono::steady_clock;
    double oursSeconds = 0;
    double referenceSeconds = 0;
    int64_t oursAllocations = 0;
    int64_t referenceAllocations = 0;
    int64_t operations = 0;
    bool oursFirst = true;
    for (auto _ : state) {
        double oursBatch = 0;
        for (int pass = 0; pass < 2; ++pass) {
            const bool runOurs = (pass == 0) == oursFirst;
            const int64_t allocationsBefore = Allocations().Calls;
            const auto start = Clock::now();
            if (runOurs) {
                for (int i = 0; i < batch; ++i) ours();
            } else {
                for (int i = 0; i < batch; ++i) reference();
            }
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            (runOurs ? oursAllocations : referenceAllocations) += Allocations().Calls - allocationsBefore;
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
    ReportPaired(state, {oursSeconds, oursAllocations}, {referenceSeconds, referenceAllocations}, operations, goal);
}

// A steady frame against its anchor: both are run until they stop allocating
// (WarmUntilQuiet), then timed in pairs; a timed frame of ours that allocates
// fails the benchmark, as in RunSteadyFrames.
template <typename Frame, typename Reference>
void RunSteadyPaired(benchmark::State& state, Frame&& frame, Reference&& reference, double goal, int batch = 1,
                     int64_t minWarmupFrames = 600) {
    state.counters["warmup_frames"] = static_cast<double>(WarmUntilQuiet(frame, minWarmupFrames));
    WarmUntilQuiet(reference, minWarmupFrames);
    if (!AllocationsCounted()) state.SetLabel("allocations not counted (sanitizer build)");
    RunPaired(state, frame, reference, goal, batch);
    if (const double perFrame = state.counters["allocs"].value; perFrame != 0) {
        const std::string message = "a steady frame allocated: " + std::to_string(perFrame) + " allocations a frame";
        state.SkipWithError(message.c_str());
    }
}

// Frames paced as the executable paces them: before each timed frame, of ours
// or of the anchor alternately, `pace()` waits for the frame's start on the
// wall clock and returns its length, which the frame is given. The caches
// therefore hold what a real frame finds after the wait, not what the frame
// before left. Counters as in RunPaired (batch 1), and:
//   frame_ns  wall time from frame start to frame start (the pacing kept)
template <typename Pace, typename Ours, typename Reference>
void RunPacedPaired(benchmark::State& state, Pace&& pace, Ours&& ours, Reference&& reference, double goal) {
    using Clock = std::chrono::steady_clock;
    double oursSeconds = 0;
    double referenceSeconds = 0;
    int64_t oursAllocations = 0;
    int64_t referenceAllocations = 0;
    int64_t frames = 0;
    const auto first = Clock::now();
    for (auto _ : state) {
        double oursFrame = 0;
        for (int pass = 0; pass < 2; ++pass) {
            const float seconds = pace();
            const int64_t allocationsBefore = Allocations().Calls;
            const auto start = Clock::now();
            if (pass == 0)
                ours(seconds);
            else
                reference(seconds);
            const double spent = std::chrono::duration<double>(Clock::now() - start).count();
            (pass == 0 ? oursAllocations : referenceAllocations) += Allocations().Calls - allocationsBefore;
            (pass == 0 ? oursSeconds : referenceSeconds) += spent;
            if (pass == 0) oursFrame = spent;
        }
        ++frames;
        state.SetIterationTime(oursFrame);
    }
    const double wall = std::chrono::duration<double>(Clock::now() - first).count();
    ReportPaired(state, {oursSeconds, oursAllocations}, {referenceSeconds, referenceAllocations}, frames, goal);
    state.counters["frame_ns"] = wall * 1e9 / (2 * static_cast<double>(frames));
}

}  // namespace tindrel::bench
