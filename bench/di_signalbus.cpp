// SignalBus::Fire cost by subscriber count (items are handler calls), beside
// the same handlers called from a plain vector of functions in the same run,
// and the cost of ending subscriptions by their number.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "bench/support/Paired.h"

#include "platform/di/SignalBus.h"
#include "platform/rx/Disposable.h"

namespace {

struct SignalItemProfit {
    long long Reward = 0;
    bool IsCrit = false;
};

void BM_SignalBusFire(benchmark::State& state) {
    const auto subscribers = static_cast<int>(state.range(0));
    tindrel::di::SignalBus project;
    project.DeclareSignal<SignalItemProfit>();
    tindrel::di::SignalBus scene(&project);
    long long total = 0;
    std::vector<tindrel::rx::Disposable> subscriptions;
    for (int i = 0; i < subscribers; ++i) {
        subscriptions.push_back(scene.Subscribe<SignalItemProfit>([&total](const SignalItemProfit& s) { total += s.Reward; }));
    }
    std::vector<std::function<void(const SignalItemProfit&)>> plain;
    for (int i = 0; i < subscribers; ++i) plain.emplace_back([&total](const SignalItemProfit& s) { total += s.Reward; });
    SignalItemProfit signal{3, false};
    tindrel::bench::RunPaired(
        state,
        [&] {
            scene.Fire(signal);
            benchmark::DoNotOptimize(total);
        },
        [&] {
            for (const auto& handler : plain) handler(signal);
            benchmark::DoNotOptimize(total);
        },
        0.0);
    state.SetItemsProcessed(state.iterations() * 64 * subscribers);
}
BENCHMARK(BM_SignalBusFire)->Arg(1)->Arg(10)->Arg(150)->UseManualTime();

// Subscribes `count` handlers and ends them again in subscription order, as a
// scene's teardown does.
void SubscribeAndEnd(tindrel::di::SignalBus& bus, std::vector<tindrel::rx::Disposable>& subscriptions, int count) {
    for (int i = 0; i < count; ++i) subscriptions.push_back(bus.Subscribe<SignalItemProfit>([] {}));
    for (auto& subscription : subscriptions) subscription.Dispose();
    subscriptions.clear();
}

// Tearing down 10,000 subscriptions against tearing down 100 of them 100 times:
// the time per subscription must not grow with their number (goal: at most 1.5x).
void BM_SignalBusTeardown(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    tindrel::di::SignalBus bus;
    bus.DeclareSignal<SignalItemProfit>();
    std::vector<tindrel::rx::Disposable> subscriptions;
    subscriptions.reserve(static_cast<size_t>(count));
    tindrel::bench::RunPaired(
        state, [&] { SubscribeAndEnd(bus, subscriptions, count); },
        [&] {
            for (int round = 0; round < count / 100; ++round) SubscribeAndEnd(bus, subscriptions, 100);
        },
        1.5, 1);
}
BENCHMARK(BM_SignalBusTeardown)->Arg(10'000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
