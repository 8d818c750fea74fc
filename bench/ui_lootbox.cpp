// The lootbox summary of 20 rewards: 20 items spawned from the scene's card
// item pool and filled, flown in and out by the summary's two steps, and given
// back; against the same two steps over 20 items held for good (no pool
// traffic). pool_allocs counts the allocations of spawning and giving back
// alone, which must be none once the pool is warm. Cold: the pool made
// from its template (20 copies of the item screen) against 20 plain copies.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/EffectPools.h"
#include "bench/support/Paired.h"
#include "foundation/interfaces/ISoundsPoolManager.h"
#include "foundation/records/Sprite.h"
#include "platform/core/SeededRandom.h"
#include "platform/di/Container.h"
#include "platform/engine/EngineTime.h"
#include "platform/ui/anim/ParticleSystem.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/tween/TweenRunner.h"
#include "ui/framework/effects/EffectsInstaller.h"
#include "ui/framework/elements/JackpotSpinRunner.h"
#include "ui/framework/lootbox/CardItemLootboxFxPool.h"
#include "ui/framework/lootbox/IFxLootboxAnimation.h"
#include "ui/framework/lootbox/LootboxOpenViews.h"
#include "ui/framework/lootbox/LootboxViewsInstaller.h"
#include "ui/framework/screens/ScoreCounterRunner.h"
#include "ui/framework/stage/SceneCanvases.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/framework/windows/ECanvasId.h"
#include "ui/gameplay/lootbox/LootboxProcesses.h"

namespace {

using namespace tindrel;

// Times 20 reward items going through spawn, fill, flight and return, and separately times the
// making of their pool. Each benchmark builds one scene that owns the stage, canvases, container,
// pool and services. In the summary run the pooled and the held items share one parent node, one
// fill and one flight, so the two sides differ in how the items are obtained and put away. The
// warm-up has to run before the allocation totals are zeroed, because the checks at the end judge
// those totals.
constexpr int Items = 20;
constexpr float Frame = 1.0f / 60.0f;

// Every call is an empty override, so sounds asked for during a flight add no playback work to the
// timing.
struct Silence final : ISoundsPoolManager {
    void PlayRandomSound(const std::vector<std::string>&) override {}
    void PlaySound(const std::string&, bool) override {}
    void StopSound(const std::string&) override {}
    void StopLoop(const std::string&) override {}
    void PlayMusic(const std::string&, bool) override {}
    void StopAll() override {}
};

struct LootboxScene {
    LootboxScene() {
        // The canvas is registered under its id before the open view below looks it up by that
        // same id.
        canvases->Add(static_cast<int>(ECanvasId::Ui), stage->AddCanvas("Canvas", 0));
        container.Bind<UiStage>().FromInstance(stage);
        container.Bind<SceneCanvases>().FromInstance(canvases);
        // A fixed seed gives each scene the same random sequence, so runs stay comparable.
        container.Bind<core::IRandom>().FromInstance(std::make_shared<core::SeededRandom>(7u));
        InstallEffects(container);
        InstallLootboxViews(container);
        pool = container.Resolve<CardItemLootboxFxPool>();
        auto time = std::make_shared<engine::EngineTime>();
        // Filled through a non-const local, then stored in the member as a pointer to const. The
        // local hides the member of the same name, hence the this-> in the last assignment.
        auto services = std::make_shared<LootboxOpenServices>();
        services->View = std::make_shared<AnimationLootboxOpenView>(
            stage->Screens().Instantiate("AnimationLootboxOpen", &canvases->Canvas(static_cast<int>(ECanvasId::Ui))),
            stage, std::make_shared<JackpotSpinRunner>(time), std::make_shared<ScoreCounterRunner>(time));
        services->Sounds = std::make_shared<Silence>();
        services->FxLootboxAnimation = container.Resolve<IFxLootboxAnimation>();
        // This must be the runner that Fly updates: the steps' tweens advance nowhere else, and
        // Fly loops until the step reports completion.
        services->Tweens = &stage->Tweens();
        this->services = services;
    }

    ui::Node& Summary() const { return services->View->LootboxAllRewardsView.ItemsContainer; }

    // The summary flies in, waits for nothing, and flies out.
    void Fly(const LootboxSummaryItems& items) {
        // Pass 0 shows the items and pass 1 hides the same ones. Each step is played to its end
        // before the next is made.
        for (int pass = 0; pass < 2; ++pass) {
            std::shared_ptr<AAnimationProcess> step;
            if (pass == 0) {
                step = std::make_shared<ShowAllLootboxRewardProcess>(services, items);
            } else {
                step = std::make_shared<HideAllLootboxRewardProcess>(services, items);
            }
            // Play comes before the first poll. Time is then fed in as fixed frames of 1/60 second
            // without sleeping, so a flight costs only the work of its updates.
            step->Play();
            while (!step->IsCompleted()) stage->Tweens().Update(Frame, Frame);
        }
    }

    // Members are initialised in declaration order, and the canvases take the stage in their
    // initialiser, so the stage has to stay first.
    std::shared_ptr<UiStage> stage = std::make_shared<UiStage>(TINDREL_SOURCE_DIR "/content", nullptr);
    std::shared_ptr<SceneCanvases> canvases = std::make_shared<SceneCanvases>(stage);
    di::Container container;
    std::shared_ptr<CardItemLootboxFxPool> pool;
    std::shared_ptr<const LootboxOpenServices> services;
};

// Gives each index its own data. Item 10 gets id 1010, the even style flag, and experience 10 of
// 40, a fraction of 0.25; the highest index, 19, reaches 0.475.
void Fill(CardItemLootboxView& item, int i) {
    // Made on the first call and reused, so later fills do not build the sprite again.
    static const Sprite icon("reward_science");
    item.SetData(static_cast<uint64_t>(1000 + i), icon);
    item.SetStyle(ui::Color::White(), ui::Color::Black(), i % 2 == 0);
    item.SetExperience(static_cast<uint64_t>(i), 40, static_cast<float>(i) / 40.0f);
    item.SetExperienceStyle(ui::Color::White(), false);
}

void LootboxSummaryRun(benchmark::State& state) {
    LootboxScene scene;
    LootboxSummaryItems items;
    // Room for all the pointers up front, so that adding them inside the counted section does not
    // grow the list.
    items.reserve(Items);
    // The anchor's items, made once and never pooled.
    std::vector<std::shared_ptr<CardItemLootboxView>> kept;
    // Holds plain pointers; the shared pointers in kept own the views and must live as long as
    // this list is used.
    LootboxSummaryItems held;
    for (int i = 0; i < Items; ++i) {
        auto node = scene.stage->Screens().Instantiate(CardItemLootboxView::ScreenName, &scene.Summary());
        // Held items sit under the same parent as the pooled ones, so they stay inactive except
        // during the anchor's own run.
        node->SetActive(false);
        kept.push_back(std::make_shared<CardItemLootboxView>(
            node, std::make_shared<ui::ParticleSystem>(ui::ParticleSettings{})));
        held.push_back(kept.back().get());
    }
    int64_t poolAllocations = 0;
    int64_t runs = 0;
    auto ours = [&] {
        // The counter is a running total, so each section takes a difference. Filling and flying
        // fall between the two sections and are left out.
        const int64_t before = tindrel::bench::Allocations().Calls;
        for (int i = 0; i < Items; ++i) items.push_back(&scene.pool->Spawn(scene.Summary()));
        poolAllocations += tindrel::bench::Allocations().Calls - before;
        for (int i = 0; i < Items; ++i) Fill(*items[i], i);
        scene.Fly(items);
        const int64_t back = tindrel::bench::Allocations().Calls;
        // Items go back last spawned first, and the list is emptied afterwards so that no pointer
        // to a returned item is carried into the next run.
        for (auto item = items.rbegin(); item != items.rend(); ++item) (*item)->Despawn();
        items.clear();
        poolAllocations += tindrel::bench::Allocations().Calls - back;
        ++runs;
    };
    // Warm: the summary's child list and the pool's free list have reached their size.
    for (int i = 0; i < 3; ++i) ours();
    // Drops what the three warm-up runs added, so the totals cover the measured runs alone.
    poolAllocations = 0;
    runs = 0;

    tindrel::bench::RunPaired(
        state, ours,
        [&] {
            for (int i = 0; i < Items; ++i) {
                held[i]->Node().SetActive(true);
                Fill(*held[i], i);
            }
            scene.Fly(held);
            for (CardItemLootboxView* item : held) item->Node().SetActive(false);
        },
        0.0, 1);
    state.counters["items"] = Items;
    state.counters["pool_size"] = static_cast<double>(scene.pool->NumTotal());
    // An average per run, with zero reported if nothing ran.
    state.counters["pool_allocs"] = runs > 0 ? static_cast<double>(poolAllocations) / static_cast<double>(runs) : 0.0;
    // Each run takes exactly 20 items and returns them all, so any other total means the pool's
    // size is not the expected one.
    if (scene.pool->NumTotal() != static_cast<size_t>(Items)) state.SkipWithError("the pool grew past its 20 items");
    // Tests the sum rather than the average, so a single allocation in any measured run fails.
    // Without active counting a zero would prove nothing, hence the first condition.
    if (tindrel::bench::AllocationsCounted() && poolAllocations != 0) state.SkipWithError("the warm pool allocates");
}

void LootboxPoolCold(benchmark::State& state) {
    LootboxScene scene;
    auto holder = ui::Node::Create("Holder");
    tindrel::bench::RunPaired(
        state,
        [&] {
            // A new container for each run makes Resolve build a new pool instead of handing back
            // an earlier one. Only the stage is shared with the scene.
            di::Container child;
            tindrel::bench::BindEffectPools(child, scene.stage);
            InstallLootboxViews(child);
            benchmark::DoNotOptimize(child.Resolve<CardItemLootboxFxPool>());
        },
        [&] {
            for (int i = 0; i < Items; ++i) {
                benchmark::DoNotOptimize(scene.stage->Screens().Instantiate(CardItemLootboxView::ScreenName, holder.get()));
            }
            // Swapping the holder lets go of the old parent, so the next run again adds its 20
            // copies to an empty node.
            holder = ui::Node::Create("Holder");
        },
        0.0, 1);
}

}  // namespace

BENCHMARK(LootboxSummaryRun)->UseManualTime();
BENCHMARK(LootboxPoolCold)->UseManualTime();
