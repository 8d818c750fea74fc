// The coin indicator's burst: 20 coin views of the scene's pool flown on wave
// paths until all have landed and gone back, against the same 20 path tweens
// on bare nodes (no pool, no spawning). Cold: the pool made from its template
// (20 copies of the coin screen) against 20 plain copies of the screen.
// In flight: one frame of a burst on its way (the tweens stepped, the effects
// canvas drawn), against the same frame of 20 path tweens on bare image nodes
// of a plain canvas; a frame of ours that allocates fails the benchmark.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/EffectPools.h"
#include "bench/support/Paired.h"
#include "platform/core/SeededRandom.h"
#include "platform/di/Container.h"
#include "platform/render/DrawList.h"
#include "platform/ui/scene/Canvas.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/path/BezierPath.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/tween/PathTween.h"
#include "platform/ui/tween/TweenRunner.h"
#include "ui/framework/effects/CoinFxPool.h"
#include "ui/framework/effects/EffectsInstaller.h"
#include "ui/framework/effects/FxAnimation.h"
#include "ui/framework/effects/FxCanvas.h"
#include "ui/framework/stage/SceneCanvases.h"
#include "ui/framework/stage/UiStage.h"

namespace {

using namespace tindrel;

constexpr int Coins = 20;
// The step is fixed, not measured, so a burst takes as many frames on a slow machine as on a fast
// one.
constexpr float Frame = 1.0f / 60.0f;

// The members are built before the constructor's body runs, in the order declared: canvases takes
// stage, so it must stay below it. The container is destroyed first, while both are still held
// here.
struct EffectsScene {
    EffectsScene() {
        container.Bind<UiStage>().FromInstance(stage);
        container.Bind<SceneCanvases>().FromInstance(canvases);
        container.Bind<core::IRandom>().FromInstance(std::make_shared<core::SeededRandom>(7u));
        InstallEffects(container);
    }
    std::shared_ptr<UiStage> stage = std::make_shared<UiStage>(TINDREL_SOURCE_DIR "/content", nullptr);
    std::shared_ptr<SceneCanvases> canvases = std::make_shared<SceneCanvases>(stage);
    di::Container container;
};

void EffectsCoinBurst(benchmark::State& state) {
    EffectsScene scene;
    auto pool = scene.container.Resolve<CoinFxPool>();
    // Built on the stage's own runner, so the updates of scene.stage->Tweens() below are what move
    // the coins.
    FxAnimation animation(scene.stage->Tweens(), std::make_shared<core::SeededRandom>(7u));
    auto parent = ui::Node::Create("Counter");
    ui::TweenRunner bare;
    std::vector<std::shared_ptr<ui::Node>> nodes;
    for (int i = 0; i < Coins; ++i) nodes.push_back(ui::Node::Create("Coin"));
    // One generator runs on through the whole benchmark: bursts differ from each other, yet every
    // run draws the same durations in the same order.
    core::SeededRandom random(7u);
    const ui::Vector3 start{360.0f, 300.0f, 0.0f}, end{120.0f, 1200.0f, 0.0f};

    tindrel::bench::RunPaired(
        state,
        [&] {
            // The launch must take its views from the pool at once: were none active when the loop
            // is reached, it would end without a frame.
            animation.DOMoveWithWave(*pool, start, end, *parent, Coins, 1.0f, 500.0f);
            while (pool->NumActive() > 0) scene.stage->Tweens().Update(Frame, Frame);
        },
        [&] {
            const auto paths = animation.GetWavePoints(start, end, Coins, 1.0f, 500.0f);
            // The callbacks below hold this local by reference, so the pass must not return before
            // every tween has completed; the closing loop sees to that.
            int landed = 0;
            for (int i = 0; i < Coins; ++i) {
                auto path = std::make_shared<const ui::BezierPath>(ui::BezierPath::CatmullRom(paths[i], false, 10));
                ui::Node* node = nodes[i].get();
                // A flight lasts between 0.7 s and 1.7 s, so about 42 to 102 updates at 60 a
                // second, and the burst is as long as its slowest coin.
                bare.Add(std::make_shared<ui::PathTween>(
                             path, [node](const ui::Vector3& at) { node->SetWorldPosition(at); },
                             0.7f + random.Range(0.0f, 1.0f)))
                    ->OnComplete([&landed] { ++landed; });
            }
            while (landed < Coins) bare.Update(Frame, Frame);
        },
        0.0, 1);
    state.counters["coins"] = Coins;
    state.counters["pool_size"] = static_cast<double>(pool->NumTotal());
}

// Each side is a frame and a launcher kept apart, so that the timed loop can start a burst without
// charging it to a frame. The pool's active count tells when our burst has ended, landed when the
// anchor's has; the two may end on different frames and are restarted separately.
void EffectsCoinBurstInFlight(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    EffectsScene scene;
    auto pool = scene.container.Resolve<CoinFxPool>();
    auto fx = scene.container.Resolve<FxCanvas>();
    FxAnimation animation(scene.stage->Tweens(), std::make_shared<core::SeededRandom>(7u));
    const ui::Vector3 start{360.0f, 300.0f, 0.0f}, end{120.0f, 1200.0f, 0.0f};
    render::DrawList list;
    // The tweens go first, so the list is built from the positions of this very frame.
    auto ours = [&] {
        scene.stage->Tweens().Update(Frame, Frame);
        list.Build(scene.stage->Scene(), scene.stage->Sprites(), scene.stage->Fonts(), UiStage::ReferenceSize);
    };
    auto launchOurs = [&] { animation.DOMoveWithWave(*pool, start, end, fx->Root(), Coins, 1.0f, 500.0f); };

    // The anchor: bare coins on a canvas of their own, on a stage of their own.
    ui::UiScene bareScene;
    auto bareCanvas = ui::Node::Create("Bare");
    bareCanvas->AddComponent<ui::Canvas>().SetScreenSize(UiStage::ReferenceSize);
    bareScene.AddRoot(bareCanvas);
    std::vector<ui::Node*> coins;
    for (int i = 0; i < Coins; ++i) {
        ui::Node& coin = bareCanvas->AddChild("Coin");
        coin.Transform().SizeDelta = {48.0f, 48.0f};
        coin.AddComponent<ui::Image>().Sprite = "icons/coin";
        coins.push_back(&coin);
    }
    ui::TweenRunner bare;
    core::SeededRandom random(7u);
    render::DrawList bareList;
    // Declared out here because the callbacks outlive the launch that made them.
    int landed = Coins;
    auto anchor = [&] {
        bare.Update(Frame, Frame);
        bareList.Build(bareScene, scene.stage->Sprites(), scene.stage->Fonts(), UiStage::ReferenceSize);
    };
    auto launchAnchor = [&] {
        landed = 0;
        const auto paths = animation.GetWavePoints(start, end, Coins, 1.0f, 500.0f);
        for (int i = 0; i < Coins; ++i) {
            auto path = std::make_shared<const ui::BezierPath>(ui::BezierPath::CatmullRom(paths[i], false, 10));
            ui::Node* node = coins[i];
            bare.Add(std::make_shared<ui::PathTween>(
                         path, [node](const ui::Vector3& at) { node->SetWorldPosition(at); },
                         0.7f + random.Range(0.0f, 1.0f)))
                ->OnComplete([&landed] { ++landed; });
        }
    };

    // Whole bursts first, so every buffer has its size; then frames in flight only,
    // a new burst started (uncounted, untimed) whenever the last one has landed.
    for (int burst = 0; burst < 3; ++burst) {
        launchOurs();
        while (pool->NumActive() > 0) ours();
        launchAnchor();
        while (landed < Coins) anchor();
    }
    if (!tindrel::bench::AllocationsCounted()) state.SetLabel("allocations not counted (sanitizer build)");
    double oursSeconds = 0, anchorSeconds = 0;
    int64_t oursAllocations = 0, anchorAllocations = 0, frames = 0;
    for (auto _ : state) {
        // Both launches stand before the first reading of counter and clock. The frame in which
        // the last coin lands still counts as one in flight, since the test comes only on the next
        // pass.
        if (pool->NumActive() == 0) launchOurs();
        if (landed >= Coins) launchAnchor();
        // The counter is read outside the clock's two readings, so its own cost is not timed. The
        // anchor follows in the same pass, to meet much the same state of the machine.
        int64_t before = tindrel::bench::Allocations().Calls;
        auto at = Clock::now();
        ours();
        const double seconds = std::chrono::duration<double>(Clock::now() - at).count();
        oursAllocations += tindrel::bench::Allocations().Calls - before;
        before = tindrel::bench::Allocations().Calls;
        at = Clock::now();
        anchor();
        anchorSeconds += std::chrono::duration<double>(Clock::now() - at).count();
        anchorAllocations += tindrel::bench::Allocations().Calls - before;
        oursSeconds += seconds;
        ++frames;
        state.SetIterationTime(seconds);
    }
    tindrel::bench::ReportPaired(state, {oursSeconds, oursAllocations}, {anchorSeconds, anchorAllocations}, frames,
                                 0.0);
    state.counters["coins"] = Coins;
    // One allocation in the whole run is enough to fail: 1 in 5000 frames is an error, not an
    // average of 0.0002.
    if (oursAllocations != 0) {
        const std::string message = "a frame in flight allocated: " + std::to_string(oursAllocations) +
                                    " allocations in " + std::to_string(frames) + " frames";
        state.SkipWithError(message.c_str());
    }
}

void EffectsPoolCold(benchmark::State& state) {
    EffectsScene scene;
    auto holder = ui::Node::Create("Holder");
    tindrel::bench::RunPaired(
        state,
        [&] {
            // The container is local, so its teardown falls inside the measured pass.
            di::Container child;
            tindrel::bench::BindEffectPools(child, scene.stage);
            benchmark::DoNotOptimize(child.Resolve<CoinFxPool>());
        },
        [&] {
            for (int i = 0; i < Coins; ++i) benchmark::DoNotOptimize(scene.stage->Screens().Instantiate("CoinFx", holder.get()));
            // Swapping the holder lets go of the old one with the copies under it, so they do not
            // pile up from pass to pass.
            holder = ui::Node::Create("Holder");
        },
        0.0, 1);
}

}  // namespace

// With manual time the library reports what the benchmark hands it; otherwise it would show the
// whole iteration, anchor included.
BENCHMARK(EffectsCoinBurst)->UseManualTime();
BENCHMARK(EffectsCoinBurstInFlight)->UseManualTime();
BENCHMARK(EffectsPoolCold)->UseManualTime();
