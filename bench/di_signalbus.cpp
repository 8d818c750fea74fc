// SignalBus::Fire cost by subscriber count; items are handler calls.
#include <benchmark/benchmark.h>

#include <vector>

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
    SignalItemProfit signal{3, false};
    for (auto _ : state) {
        scene.Fire(signal);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * subscribers);
}
BENCHMARK(BM_SignalBusFire)->Arg(1)->Arg(10)->Arg(150);

}  // namespace
