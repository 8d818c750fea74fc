// An idle frame of the engine loop: 100 tick hooks in the project container and
// 100 repeating timers on the scheduler, stepped at 60 frames a second. Reports
// the time per frame and the heap allocations per frame (counted by replacing
// the global allocation functions below). The goal is no allocation per frame
// once the loop has settled. The scheduler alone, with the same timers, is the
// reference measured in the same run.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>

#include "platform/di/Container.h"
#include "platform/di/Hooks.h"
#include "platform/engine/Application.h"
#include "platform/engine/Guard.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Scheduler.h"

namespace {

std::atomic<std::size_t> g_allocations{0};

void* Allocate(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

using tindrel::engine::Application;

constexpr int HookCount = 100;
constexpr int TimerCount = 100;
constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr int SettleFrames = 600;  // ten seconds: every timer has fired and re-armed a few times

class Ticker final : public tindrel::di::ITickable {
public:
    void Tick() override { benchmark::DoNotOptimize(++_ticks); }

private:
    long _ticks = 0;
};

long g_timerFires = 0;

std::vector<tindrel::rx::Disposable> AddTimers(tindrel::rx::Scheduler& scheduler) {
    std::vector<tindrel::rx::Disposable> timers;
    timers.reserve(TimerCount);
    for (int i = 0; i < TimerCount; ++i) {
        // Periods from 0.25 s to 2.2 s, so some timer fires in most frames.
        const float period = 0.25f + 0.02f * static_cast<float>(i);
        auto fire = [] { benchmark::DoNotOptimize(++g_timerFires); };
        timers.push_back(i % 2 == 0 ? scheduler.Interval(period, fire) : scheduler.RealTimeInterval(period, fire));
    }
    return timers;
}

void ReportAllocations(benchmark::State& state, std::size_t before) {
    const std::size_t allocations = g_allocations.load(std::memory_order_relaxed) - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["allocs_total"] = static_cast<double>(allocations);
}

void AddTickers(Application& app) {
    app.Project().Container().Bind<Ticker>().FromMethod([] { return std::make_shared<Ticker>(); });
    for (int i = 1; i < HookCount; ++i) {
        app.Project().Container().Bind<Ticker>().WithId(i).FromMethod([] { return std::make_shared<Ticker>(); });
    }
    app.Project().Run();
}

void BM_IdleApplicationStep(benchmark::State& state) {
    Application app;
    AddTickers(app);
    auto timers = AddTimers(app.Scheduler());
    auto pump = app.AddPump("Pump", [] {});
    for (int i = 0; i < SettleFrames; ++i) app.Step(FrameSeconds);

    const std::size_t before = g_allocations.load(std::memory_order_relaxed);
    for (auto _ : state) app.Step(FrameSeconds);
    ReportAllocations(state, before);
}
BENCHMARK(BM_IdleApplicationStep);

// The loop's own share: the same frame without timers.
void BM_IdleApplicationStepWithoutTimers(benchmark::State& state) {
    Application app;
    AddTickers(app);
    auto pump = app.AddPump("Pump", [] {});
    for (int i = 0; i < SettleFrames; ++i) app.Step(FrameSeconds);

    const std::size_t before = g_allocations.load(std::memory_order_relaxed);
    for (auto _ : state) app.Step(FrameSeconds);
    ReportAllocations(state, before);
}
BENCHMARK(BM_IdleApplicationStepWithoutTimers);

// Reference: the scheduler's share of the same frame.
void BM_SchedulerUpdateOnly(benchmark::State& state) {
    tindrel::rx::Scheduler scheduler;
    auto timers = AddTimers(scheduler);
    for (int i = 0; i < SettleFrames; ++i) scheduler.Update(FrameSeconds, FrameSeconds);

    const std::size_t before = g_allocations.load(std::memory_order_relaxed);
    for (auto _ : state) scheduler.Update(FrameSeconds, FrameSeconds);
    ReportAllocations(state, before);
}
BENCHMARK(BM_SchedulerUpdateOnly);

}  // namespace
