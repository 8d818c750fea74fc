// The offer listener's re-check, each beside an anchor measured in the same run.
//
// One trigger over 50 listed offers of three appearance conditions each, none
// reached yet, so every offer is checked: against the same trigger over one
// such offer (ratio, goal 50: the check is linear in the offers). Cached: the
// list built and checked before; cold: the first trigger after the list is built.
//
// Stored-preferences writes: 50 temporary offers activated at once write once
// each (their lifetime record), and the once-a-second ticker writes nothing;
// either figure off fails the benchmark.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/Paired.h"
#include "foundation/signals/SignalLevelUp.h"
#include "platform/core/Log.h"
#include "tests/monetisation/offers/OffersRig.h"

namespace {

using tindrel::AppearanceConditionVo;
using tindrel::EOfferAppearanceCondition;
using tindrel::EOfferType;
using tindrel::OfferSettingsVo;
using tindrel::testing::Condition;
using tindrel::testing::MakeOffer;
using tindrel::testing::OffersRig;

// Offers of three conditions that the fresh profile does not reach.
std::unique_ptr<OffersRig> Unreached(int count) {
    std::vector<OfferSettingsVo> offers;
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) {
        OfferSettingsVo offer = MakeOffer("offer" + std::to_string(i), EOfferType::Temporary, 3600);
        offer.Conditions.FirstAppearanceConditions = {Condition(EOfferAppearanceCondition::ProfileLevel, "1"),
                                                      Condition(EOfferAppearanceCondition::LocationLevel, "1"),
                                                      Condition(EOfferAppearanceCondition::CatLevel, "99")};
        keys.push_back(offer.Key);
        offers.push_back(std::move(offer));
    }
    auto rig = std::make_unique<OffersRig>(std::move(offers), std::move(keys));
    rig->Profile->Level = 5;
    rig->Location->SetLevel(3);
    rig->PaymentReady();
    return rig;
}

void Trigger(OffersRig& rig) { rig.Bus->Fire(tindrel::SignalLevelUp{}); }

void BM_OfferCheckCached(benchmark::State& state) {
    tindrel::core::Log::SetConsoleEnabled(false);
    auto fifty = Unreached(50);
    auto one = Unreached(1);
    Trigger(*fifty);
    Trigger(*one);
    tindrel::bench::RunPaired(
        state, [&] { Trigger(*fifty); }, [&] { Trigger(*one); }, 50.0);
    if (!fifty->Shop->Shown.empty()) state.SkipWithError("an unreached offer was shown");
}
BENCHMARK(BM_OfferCheckCached)->UseManualTime();

// The first trigger after each new list, against the first trigger over one offer.
void BM_OfferCheckCold(benchmark::State& state) {
    tindrel::core::Log::SetConsoleEnabled(false);
    using Clock = std::chrono::steady_clock;
    double ours = 0;
    double reference = 0;
    int64_t oursAllocations = 0;
    int64_t referenceAllocations = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        auto fifty = Unreached(50);
        auto one = Unreached(1);
        int64_t before = tindrel::bench::Allocations().Calls;
        auto start = Clock::now();
        Trigger(*fifty);
        const double oursSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        oursAllocations += tindrel::bench::Allocations().Calls - before;
        before = tindrel::bench::Allocations().Calls;
        start = Clock::now();
        Trigger(*one);
        reference += std::chrono::duration<double>(Clock::now() - start).count();
        referenceAllocations += tindrel::bench::Allocations().Calls - before;
        ours += oursSeconds;
        ++runs;
        state.SetIterationTime(oursSeconds);
    }
    tindrel::bench::ReportPaired(state, {ours, oursAllocations}, {reference, referenceAllocations}, runs, 50.0);
}
BENCHMARK(BM_OfferCheckCold)->UseManualTime();

// Writes per activation and per tick, counted at the preferences' commit.
void BM_OfferStoredWrites(benchmark::State& state) {
    tindrel::core::Log::SetConsoleEnabled(false);
    constexpr int Offers = 50;
    constexpr int Ticks = 60;
    double perActivation = 0;
    double perTick = 0;
    for (auto _ : state) {
        std::vector<OfferSettingsVo> offers;
        std::vector<std::string> keys;
        for (int i = 0; i < Offers; ++i) {
            offers.push_back(MakeOffer("timed" + std::to_string(i), EOfferType::Temporary, 3600));
            keys.push_back(offers.back().Key);
        }
        OffersRig rig(std::move(offers), std::move(keys));
        const int beforeActivation = rig.Prefs->SaveCount();
        rig.PaymentReady();
        const int activated = static_cast<int>(rig.Shop->Shown.size());
        perActivation = activated ? static_cast<double>(rig.Prefs->SaveCount() - beforeActivation) / activated : -1;
        const int beforeTicks = rig.Prefs->SaveCount();
        for (int i = 0; i < Ticks; ++i) rig.Second();
        perTick = static_cast<double>(rig.Prefs->SaveCount() - beforeTicks) / Ticks;
        if (activated != Offers) state.SkipWithError("not every offer was activated");
    }
    state.counters["writes_per_activation"] = perActivation;
    state.counters["writes_per_tick"] = perTick;
    if (perActivation != 1.0 || perTick != 0.0) state.SkipWithError("stored-preferences writes off their goal");
}
BENCHMARK(BM_OfferStoredWrites)->Iterations(3);

}  // namespace
