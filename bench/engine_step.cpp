// An idle frame of the engine loop: 100 tick hooks in the project container and
// 100 repeating timers on the scheduler, stepped at 60 frames a second. Reports
// the time per frame and the heap allocations per frame (bench/support); a
// steady frame that allocates fails the benchmark. Anchors measured in the
// same run: the scheduler alone with the same timers, for the whole frame; a
// bare loop calling the same 100 tick hooks, for the frame without timers; and
// a scheduler holding 100 idle timers, for one holding 10,000. The paced frame
// waits for each frame on the wall clock as the executable does (its frame
// pacer), so it finds the caches as a real frame does.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "app/FramePacer.h"
#include "bench/support/AllocationCounter.h"
#include "bench/support/Paired.h"
#include "platform/di/Container.h"
#include "platform/di/Hooks.h"
#include "platform/engine/Application.h"
#include "platform/engine/Guard.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Scheduler.h"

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

std::vector<std::shared_ptr<Ticker>> AddTickers(Application& app) {
    std::vector<std::shared_ptr<Ticker>> tickers;
    for (int i = 0; i < HookCount; ++i) tickers.push_back(std::make_shared<Ticker>());
    app.Project().Container().Bind<Ticker>().FromMethod([t = tickers[0]] { return t; });
    for (int i = 1; i < HookCount; ++i) {
        app.Project().Container().Bind<Ticker>().WithId(i).FromMethod([t = tickers[static_cast<std::size_t>(i)]] {
            return t;
        });
    }
    app.Project().Run();
    return tickers;
}

// The anchor of the loop's own share: the same hooks called in a plain loop.
void TickAll(const std::vector<std::shared_ptr<Ticker>>& tickers) {
    for (const auto& ticker : tickers) static_cast<tindrel::di::ITickable&>(*ticker).Tick();
}

void BM_IdleApplicationStep(benchmark::State& state) {
    Application app;
    AddTickers(app);
    auto timers = AddTimers(app.Scheduler());
    auto pump = app.AddPump("Pump", [] {});
    tindrel::rx::Scheduler scheduler;
    auto referenceTimers = AddTimers(scheduler);
    tindrel::bench::RunSteadyPaired(
        state, [&] { app.Step(FrameSeconds); }, [&] { scheduler.Update(FrameSeconds, FrameSeconds); }, 0.0, 1,
        SettleFrames);
}
BENCHMARK(BM_IdleApplicationStep)->UseManualTime();

// The loop's own share: the same frame without timers.
void BM_IdleApplicationStepWithoutTimers(benchmark::State& state) {
    Application app;
    const auto tickers = AddTickers(app);
    auto pump = app.AddPump("Pump", [] {});
    tindrel::bench::RunSteadyPaired(
        state, [&] { app.Step(FrameSeconds); }, [&] { TickAll(tickers); }, 0.0, 1, SettleFrames);
}
BENCHMARK(BM_IdleApplicationStepWithoutTimers)->UseManualTime();

// The idle frame paced at 60 frames a second, each frame given its measured
// length, against the scheduler alone paced the same way.
void BM_PacedIdleApplicationStep(benchmark::State& state) {
    Application app;
    AddTickers(app);
    auto timers = AddTimers(app.Scheduler());
    auto pump = app.AddPump("Pump", [] {});
    tindrel::rx::Scheduler scheduler;
    auto referenceTimers = AddTimers(scheduler);
    for (int i = 0; i < SettleFrames; ++i) {
        app.Step(FrameSeconds);
        scheduler.Update(FrameSeconds, FrameSeconds);
    }
    tindrel::app::RealTimePacer pacer(60);
    tindrel::bench::RunPacedPaired(
        state, [&] { return pacer.NextFrame(); }, [&](float seconds) { app.Step(seconds); },
        [&](float seconds) { scheduler.Update(seconds, seconds); }, 0.0);
}
BENCHMARK(BM_PacedIdleApplicationStep)->UseManualTime()->Iterations(90);

// Timers far from due (a day-long cooldown, an hourly reward): `count` of them
// beside the 100 busy timers of the frames above.
std::vector<tindrel::rx::Disposable> AddIdleTimers(tindrel::rx::Scheduler& scheduler, int count) {
    std::vector<tindrel::rx::Disposable> timers;
    timers.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float period = 86'400.0f + static_cast<float>(i);
        auto fire = [] { benchmark::DoNotOptimize(++g_timerFires); };
        timers.push_back(i % 2 == 0 ? scheduler.Interval(period, fire) : scheduler.RealTimeTimer(period, fire));
    }
    return timers;
}

// A frame of a scheduler holding 10,000 idle timers (and the 100 busy ones),
// against the same frame with 100 idle timers: a frame should touch only what
// is due (goal: at most 1.5x).
void BM_SchedulerIdleTimers(benchmark::State& state) {
    tindrel::rx::Scheduler many;
    tindrel::rx::Scheduler few;
    auto manyBusy = AddTimers(many);
    auto fewBusy = AddTimers(few);
    auto manyIdle = AddIdleTimers(many, static_cast<int>(state.range(0)));
    auto fewIdle = AddIdleTimers(few, 100);
    for (int i = 0; i < SettleFrames; ++i) {
        many.Update(FrameSeconds, FrameSeconds);
        few.Update(FrameSeconds, FrameSeconds);
    }
    tindrel::bench::RunPaired(
        state, [&] { many.Update(FrameSeconds, FrameSeconds); }, [&] { few.Update(FrameSeconds, FrameSeconds); }, 1.5);
}
BENCHMARK(BM_SchedulerIdleTimers)->Arg(10'000)->UseManualTime();

}  // namespace
