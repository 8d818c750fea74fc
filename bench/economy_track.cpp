// Track frame and unit price costs. Heap allocations are counted by replacing the
// global allocation functions in this binary.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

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

namespace {

std::atomic<long long> g_allocations{0};

}  // namespace

// The counted operators pair malloc with free on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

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

void BM_TrackFrameFullOf300DigitProfits(benchmark::State& state) {
    Track track;
    // Warm up: every unit laps a few times, so the kept buffers are grown.
    for (int i = 0; i < 600; ++i) track.manager->Tick(track.profile, 1.0f / 60.0f);
    const long long before = g_allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        track.manager->Tick(track.profile, 1.0f / 60.0f);
        ++frames;
    }
    const long long allocations = g_allocations.load() - before;
    state.counters["places"] = static_cast<double>(track.profile.WorkingUnits.Count());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    benchmark::DoNotOptimize(track.paid);
}
BENCHMARK(BM_TrackFrameFullOf300DigitProfits);

void BM_PriceOfPurchase(benchmark::State& state) {
    PriceCompounding compounding;
    const mpz_class base = 1000;
    const auto count = static_cast<int32_t>(state.range(0));
    compounding.Compound(base, count);  // steps kept from the first query on
    for (auto _ : state) benchmark::DoNotOptimize(compounding.Compound(base, count));
}
BENCHMARK(BM_PriceOfPurchase)->Arg(10)->Arg(10000);

}  // namespace
}  // namespace tindrel
