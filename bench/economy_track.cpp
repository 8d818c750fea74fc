// Track frame and unit price costs, each beside an anchor measured in the same
// run; heap allocations are counted at the allocator (bench/support). The
// track frame's anchor is the plain arithmetic of the same track: twelve
// positions moved on by their speed, and a lap's profit of the same size added
// to the total; a repeated price query's is a plain hash-map lookup of the
// same price.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include "bench/support/AllocationCounter.h"
#include "bench/support/Paired.h"

#include "economy/levels/ILevelsManager.h"
#include "economy/shop/PriceCompounding.h"
#include "economy/track/IncomeManager.h"
#include "ecs/factories/ParameterExtensions.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "foundation/content/ContentLoader.h"
#include "foundation/content/economy/IncomeSettings.h"
#include "foundation/signals/SignalItemProfit.h"
#include "foundation/signals/SignalTrackIsFull.h"
#include "foundation/signals/SignalTrackUnit.h"
#include "platform/core/SeededRandom.h"
#include "platform/di/SignalBus.h"

namespace tindrel {
namespace {

class TopLevel final : public ILevelsManager {
public:
    int32_t CurrentLevel() const override { return 1; }
    void UpdateLevel(PlayerProfile&) override {}
    float GetLevelProgress() const override { return 1.0f; }
};

// A full track of units whose profit has 300 digits; the crit chance is on, so
// lap frames draw and sometimes multiply.
struct Track {
    Track() {
        bus->DeclareSignal<SignalItemProfit>();
        bus->DeclareSignal<SignalTrackUnit>();
        bus->DeclareSignal<SignalTrackIsFull>();
        for (int type = 0; type <= 7; ++type) {
            ParameterExtensions::CreateParameter(contexts->parameter(), static_cast<EParameterType>(type),
                                                 BigDecimal(0), BigDecimal(1));
        }
        ContextsExtensions::GetEntityWithType(contexts->parameter(), EParameterType::TrackEarningCritChance)
            ->ReplaceMultiplier(BigDecimal::Parse("1.25"));
        ContextsExtensions::GetEntityWithType(contexts->parameter(), EParameterType::TrackEarningCritAmount)
            ->ReplaceMultiplier(BigDecimal::Parse("2.5"));
        auto income = ContentLoader::Read<IncomeSettings>(
            R"({"_maxPlaces":12,"_lapDistance":100,"_levels":[{"Level":1,"Place":12}]})");
        manager = std::make_shared<IncomeManager>(income, std::make_shared<TopLevel>(), contexts, bus,
                                                  std::make_shared<core::SeededRandom>(7));
        manager->Initialize();
        received = bus->Subscribe<SignalItemProfit>([this](const SignalItemProfit& s) { paid += s.Reward; });

        auto model = std::make_shared<ItemVo>();
        model->Level = 1;
        model->Parameters.Speed = Operation(BigDecimal(40));
        model->Parameters.Profit = Operation(BigDecimal::Parse(std::string(297, '7') + "3.5"));
        while (manager->IsFree(profile)) {
            auto unit = std::make_shared<Unit>(Uid::Empty, model, false);
            unit->IsWorking = true;
            manager->Add(profile, unit);
        }
        mpz_realloc2(paid.get_mpz_t(), 4096 * 8);
    }

    std::shared_ptr<di::SignalBus> bus = std::make_shared<di::SignalBus>();
    std::shared_ptr<Contexts> contexts = std::make_shared<Contexts>();
    std::shared_ptr<IncomeManager> manager;
    PlayerProfile profile;
    rx::Disposable received;
    mpz_class paid;
};

// The anchor: the same places, speeds and profit, moved and paid by hand.
struct PlainTrack {
    static constexpr std::size_t Places = 12;
    PlainTrack() : profit(std::string(297, '7') + "3") {
        mpz_realloc2(paid.get_mpz_t(), 4096 * 8);
        for (std::size_t i = 0; i < Places; ++i) positions[i] = 100.0f * static_cast<float>(i) / Places;
    }

    void Frame(float seconds) {
        for (float& position : positions) {
            position += 40.0f * seconds;
            if (position >= 100.0f) {
                position -= 100.0f;
                paid += profit;
            }
        }
        benchmark::DoNotOptimize(paid);
    }

    std::array<float, Places> positions{};
    mpz_class profit;
    mpz_class paid;
};

void BM_TrackFrameFullOf300DigitProfits(benchmark::State& state) {
    Track track;
    PlainTrack plain;
    // Every unit laps a few times in the warm-up, so the kept buffers are grown.
    bench::RunSteadyPaired(
        state, [&] { track.manager->Tick(track.profile, 1.0f / 60.0f); }, [&] { plain.Frame(1.0f / 60.0f); }, 0.0,
        1);
    state.counters["places"] = static_cast<double>(track.profile.WorkingUnits.Count());
    benchmark::DoNotOptimize(track.paid);
}
BENCHMARK(BM_TrackFrameFullOf300DigitProfits)->UseManualTime();

// The price after `count` purchases asked of a fresh shop (the first query of a
// session), beside the plain walk over every step from the base price; the
// counter chain_bytes is what the shop keeps for that base price afterwards.
void BM_PriceFirstQuery(benchmark::State& state) {
    const mpz_class base = 1000;
    const auto count = static_cast<int32_t>(state.range(0));
    const int64_t before = bench::Allocations().LiveBytes;
    int64_t kept = 0;
    {
        PriceCompounding compounding;
        compounding.Compound(base, count);
        kept = bench::Allocations().LiveBytes - before;
    }
    bench::RunPaired(
        state,
        [&] {
            PriceCompounding compounding;
            benchmark::DoNotOptimize(compounding.Compound(base, count));
        },
        [&] { benchmark::DoNotOptimize(PriceCompounding::CompoundByLoop(base, count)); }, 0.0, 1);
    state.counters["chain_bytes"] = static_cast<double>(kept);
    state.counters["chain_bytes_goal"] = 64.0 * 1024.0;
}
BENCHMARK(BM_PriceFirstQuery)->Arg(10)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same query asked again: the shop's screens ask every frame.
void BM_PriceRepeatedQuery(benchmark::State& state) {
    PriceCompounding compounding;
    const mpz_class base = 1000;
    const auto count = static_cast<int32_t>(state.range(0));
    compounding.Compound(base, count);
    const std::unordered_map<int32_t, mpz_class> plain{{count, PriceCompounding::CompoundByLoop(base, count)}};
    bench::RunPaired(
        state, [&] { benchmark::DoNotOptimize(&compounding.Compound(base, count)); },
        [&] { benchmark::DoNotOptimize(&plain.at(count)); }, 0.0);
}
BENCHMARK(BM_PriceRepeatedQuery)->Arg(10)->Arg(10000)->UseManualTime();

// The query after each purchase (count + 1), beside one compounding step on a
// price of that size: the goal is the one step.
void BM_PriceAfterPurchase(benchmark::State& state) {
    PriceCompounding compounding;
    const mpz_class base = 1000;
    auto count = static_cast<int32_t>(state.range(0));
    compounding.Compound(base, count);
    // The anchor steps its own price in step with ours, so both stay the same size.
    mpz_class price = PriceCompounding::CompoundByLoop(base, count);
    bench::RunPaired(
        state, [&] { benchmark::DoNotOptimize(compounding.Compound(base, ++count)); },
        [&] {
            PriceCompounding::Step(price);
            benchmark::DoNotOptimize(price);
        },
        2.0, 1);
}
BENCHMARK(BM_PriceAfterPurchase)->Arg(10)->Arg(10000)->Iterations(20000)->UseManualTime();

}  // namespace
}  // namespace tindrel
