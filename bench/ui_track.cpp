// The track view's late frame with 10 units on the track (each placed on the
// path by its progress and turned along its motion), against the bare path
// evaluations of the same positions. Warm: the progress moves every frame as
// the track income moves it; a warm frame that allocates fails the benchmark.

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/Paired.h"
#include "foundation/content/economy/SpriteUnitsDatabase.h"
#include "foundation/interfaces/ISoundsPoolManager.h"
#include "foundation/items/Unit.h"
#include "platform/core/SeededRandom.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/rx/Scheduler.h"
#include "ui/framework/effects/CoinsGainFxPool.h"
#include "ui/framework/effects/EffectsInstaller.h"
#include "ui/framework/stage/SceneCanvases.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/gameplay/track/TrackView.h"

namespace {

using namespace tindrel;

// Times a track view's late update for 10 moving units against evaluating the path directly for
// the same units. The setup builds the view with silent sounds, reads the unit sprites from the
// content folder, and hands the units over through signals on the bus. The benchmark keeps its own
// list of those units and moves their progress before each side's work, so both sides carry the
// cost of the movement.
class SilentSounds final : public ISoundsPoolManager {
public:
    void PlayRandomSound(const std::vector<std::string>&) override {}
    void PlaySound(const std::string&, bool) override {}
    void StopSound(const std::string&) override {}
    void StopLoop(const std::string&) override {}
    void PlayMusic(const std::string&, bool) override {}
    void StopAll() override {}
};

void TrackLateFrame(benchmark::State& state) {
    constexpr int Units = 10;
    auto stage = std::make_shared<UiStage>(TINDREL_SOURCE_DIR "/content", nullptr);
    auto canvases = std::make_shared<SceneCanvases>(stage);
    auto bus = std::make_shared<di::SignalBus>();
    // The signals are declared before the track is built on this bus and before the first one is
    // fired.
    bus->DeclareSignal<SignalTrackUnit>();
    bus->DeclareSignal<SignalItemProfit>();
    bus->DeclareSignal<SignalLocationSettings>();
    std::ifstream file(TINDREL_SOURCE_DIR "/content/sprite_units_config.json");
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string rows((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto sprites = SpriteUnitsDatabase::ReadJson(rows);
    // This container serves to build the coin effect pool that the track takes; the track itself
    // is constructed by hand.
    di::Container effects;
    effects.Bind<UiStage>().FromInstance(stage);
    effects.Bind<SceneCanvases>().FromInstance(canvases);
    effects.Bind<core::IRandom>().FromInstance(std::make_shared<core::SeededRandom>(1u));
    InstallEffects(effects);
    CurveTrackBehavior track(stage, canvases, bus, std::make_shared<SilentSounds>(), sprites,
                             std::make_shared<rx::Scheduler>(), effects.Resolve<CoinsGainFxPool>());
    track.Initialize();
    std::vector<std::shared_ptr<WorkingUnit>> units;
    for (int i = 0; i < Units; ++i) {
        auto model = std::make_shared<ItemVo>();
        // Levels cycle through 1, 2 and 3, so the ten units do not all share one level.
        model->Level = 1 + i % 3;
        // Ids run from 1 to 10 and starting progress from 0.0 to 0.9 in tenths. The cast matters:
        // integer division would put every unit at 0.
        units.push_back(std::make_shared<WorkingUnit>(std::make_shared<Unit>(Uid(i + 1), model, false),
                                                      static_cast<float>(i) / Units));
        bus->Fire(SignalTrackUnit(units.back(), TrackActionType::Add));
    }
    // A reference into the track, so it is valid only while the track lives.
    const ui::BezierPath& path = track.Path();
    float sink = 0.0f;
    auto advance = [&] {
        for (auto& unit : units) {
            unit->Progress += 0.002f;
            // Subtracting 1 instead of resetting to 0 keeps the overshoot, and with it the spacing
            // between units: 0.999 becomes 1.001 and then 0.001. A full lap takes about 500 steps.
            if (unit->Progress >= 1.0f) unit->Progress -= 1.0f;
        }
    };
    tindrel::bench::RunSteadyPaired(
        state,
        [&] {
            advance();
            track.LateTick();
        },
        [&] {
            advance();
            for (const auto& unit : units) {
                const ui::Vector3 at = path.EvaluatePositionAtUnit(
                    path.StandardizeUnit(unit->Progress, ui::PathUnits::Normalized), ui::PathUnits::Normalized);
                // Summing a coordinate and passing the sum to DoNotOptimize keeps the compiler
                // from dropping the evaluations as unused.
                sink += at.x;
            }
            benchmark::DoNotOptimize(sink);
        },
        0.0);
    state.counters["units"] = Units;
}

}  // namespace

// With manual time, the benchmark library reports the durations handed to it instead of its own
// clock around the loop.
BENCHMARK(TrackLateFrame)->UseManualTime();
