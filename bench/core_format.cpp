#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/core/Format.h"

using namespace tindrel::core;

namespace {

// The countdown text rebuilt every frame by several screens.
void BM_CountdownTwoDigits(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Format("{0:00}:{1:00}:{2:00}", {26, 3, 4}));
}
BENCHMARK(BM_CountdownTwoDigits);

void BM_GroupedAmount(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Format("{0:#,#}", {int64_t{1234567890123}}));
}
BENCHMARK(BM_GroupedAmount);

void BM_GroupedBigAmount(benchmark::State& state) {
    const FormatArg amount = FormatArg::Integer("123456789012345678901234567890");
    for (auto _ : state) benchmark::DoNotOptimize(Format("{0:#,#}", {amount}));
}
BENCHMARK(BM_GroupedBigAmount);

void BM_PlaceWithCultureGroups(benchmark::State& state) {
    Culture culture;
    culture.GroupSeparator = " ";
    for (auto _ : state) benchmark::DoNotOptimize(Format("{0:N0}", {1234567}, culture));
}
BENCHMARK(BM_PlaceWithCultureGroups);

void BM_FramesPerSecond(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Format("<b>{0:F0}</b>", {1.0f / 0.0166f}));
}
BENCHMARK(BM_FramesPerSecond);

void BM_FloatDefaultText(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Format("({0}{1})", {12.5f, "% of the pool"}));
}
BENCHMARK(BM_FloatDefaultText);

void BM_ErrorNotice(benchmark::State& state) {
    const std::string message = "Something went wrong";
    for (auto _ : state) benchmark::DoNotOptimize(Format("{0} ({1})", {message, -1}));
}
BENCHMARK(BM_ErrorNotice);

}  // namespace
