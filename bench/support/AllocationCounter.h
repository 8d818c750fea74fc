#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace tindrel::bench {

// Heap allocations of the whole process so far, counted at the allocator
// itself (malloc, calloc, realloc, the aligned forms and every form of
// operator new), so what GMP and the standard library allocate is seen too.
struct AllocationTotals {
    int64_t Calls = 0;
    int64_t Bytes = 0;      // requested, summed over every allocation
    int64_t LiveBytes = 0;  // held now (usable sizes): what a structure keeps
};

AllocationTotals Allocations();

// A sanitizer build keeps its own allocator: nothing is counted there.
bool AllocationsCounted();

// Frame benchmarks: `frame` is run until the process has stopped allocating
// (at least `minWarmupFrames`, then until `QuietFrames` frames in a row
// allocated nothing, at most `MaxWarmupFrames`), so every buffer has reached
// its size; then it is timed. The counters give the allocations per timed
// frame, and a timed frame that allocates fails the benchmark (skipped with
// an error naming the count), so a steady-state goal cannot pass unseen.
inline constexpr int64_t QuietFrames = 600;
inline constexpr int64_t MaxWarmupFrames = 200'000;

// Runs `frame` until the process has stopped allocating, by the rule above;
// returns the frames it took.
template <class Frame>
int64_t WarmUntilQuiet(Frame&& frame, int64_t minWarmupFrames = 600) {
    int64_t warmup = 0;
    int64_t quiet = 0;
    while (warmup < MaxWarmupFrames && (warmup < minWarmupFrames || quiet < QuietFrames)) {
        const int64_t before = Allocations().Calls;
        frame();
        ++warmup;
        quiet = Allocations().Calls == before ? quiet + 1 : 0;
    }
    return warmup;
}

template <class Frame>
void RunSteadyFrames(benchmark::State& state, Frame&& frame, int64_t minWarmupFrames = 600) {
    const int64_t warmup = WarmUntilQuiet(frame, minWarmupFrames);
    if (!AllocationsCounted()) state.SetLabel("allocations not counted (sanitizer build)");
    const AllocationTotals before = Allocations();
    for (auto _ : state) frame();
    const AllocationTotals after = Allocations();
    const int64_t calls = after.Calls - before.Calls;
    state.counters["warmup_frames"] = static_cast<double>(warmup);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kAvgIterations);
    state.counters["bytes_per_frame"] =
        benchmark::Counter(static_cast<double>(after.Bytes - before.Bytes), benchmark::Counter::kAvgIterations);
    if (calls != 0) {
        const std::string message = "a steady frame allocated: " + std::to_string(calls) + " allocations in " +
                                    std::to_string(state.iterations()) + " frames";
        state.SkipWithError(message.c_str());
    }
}

}  // namespace tindrel::bench
