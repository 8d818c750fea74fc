// The game scene's HUD window as the game runs it: the start-up composition
// with the headless game installer, against the local backend in a child
// process over a fresh database, brought into the playable game scene of a
// new player (the executable's path with --accept-privacy-policy). The board
// is then given its hangars and the track its units through the game's own
// services (hangars added, units made, placed and put on the track), so every
// view reacts as it does in play. The track holds more units than a player's
// places allow (8 at most): the income manager is asked directly, past the
// runway's check, so that the frame's cost can be seen as the track fills.
//
//   HudFrame30x10    the application's frame (ticks, tweens, animations, the
//                    board, HUD and track views, the economy's income ticks)
//                    and the stage's draw list, with 30 hangars and 10 units
//                    on the track, against a bare application frame. Then a
//                    minute of play, each frame told apart by what it did: a
//                    frame that paid laps may make the laps' own allocations
//                    (AllocationsPerLap, AllocationsPerBalanceChange), a frame
//                    of the game's own work (a save, a backend exchange, a box
//                    on the board, a window open over the HUD, which is closed
//                    as a player closes it) is counted apart (event_*), and
//                    every other warm frame must allocate nothing. A frame
//                    beyond its allowance fails the benchmark.
//   HudFrameCold30x10  the same, paced at 60 a second as the executable paces it.
//   BoardSweep       one pointer move over the centre of every hangar, through
//                    the stage's event system while a drag is held (as a drag
//                    passes over the board), against a bare raycast of the same
//                    tree at the same points. Fails above 1.5x.
//   HudFrameScaling  the warm frame with 6 hangars and 1 unit, then with 50
//                    hangars and 20 units: time per active node of the plain
//                    frames (no lap paid, no event) at both ends
//                    (small_ns_per_node, large_ns_per_node) and their ratio
//                    (growth); at each end its ratio to the plain walk of the
//                    same trees, one walk after each frame (small_ratio,
//                    large_ratio), and how that ratio
//                    grows (anchored_growth). Fails when the anchored growth
//                    passes 25% (the slack of two separate timings on a shared
//                    machine), or when a timed frame allocates beyond the
//                    allowance above.
//   Merges1000       1,000 merges on the board (two level-1 cats merged, the
//                    result thrown in the trash bin, whatever window opens
//                    closed as a player closes it), with the track empty and
//                    once the player's level no longer rises, then the scene's
//                    census (bus subscriptions, scheduler timers, entities,
//                    stage nodes) once the effects have landed; the same after
//                    1,000 more. Fails when any of them changed.
//
// The game is reached once; the benchmarks run in the order above, the
// scaling one resizing the board (hangars are taken off its end).

#include <algorithm>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/AppOptions.h"
#include "app/FramePacer.h"
#include "app/StartupComposition.h"
#include "bench/support/AllocationCounter.h"
#include "bench/support/BackendProcess.h"
#include "bench/support/Paired.h"
#include "bench/support/PlainWalk.h"
#include "bench/support/TempFolder.h"
#include "economy/board/HangarsManager.h"
#include "economy/board/IDragResolver.h"
#include "economy/track/IncomeManager.h"
#include "ecs/generated/Contexts.h"
#include "foundation/storage/IDataService.h"
#include "foundation/storage/StoredKeys.h"
#include "foundation/interfaces/IItemFactories.h"
#include "foundation/interfaces/IProfileManager.h"
#include "foundation/items/Hangar.h"
#include "foundation/items/ItemType.h"
#include "foundation/items/Unit.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/HangarItemAddType.h"
#include "foundation/signals/SignalHangarUse.h"
#include "foundation/signals/SignalItemProfit.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneContext.h"
#include "platform/render/DrawList.h"
#include "platform/rx/Disposable.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/input/EventSystem.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/scene/UiScene.h"
#include "platform/ui/widgets/Element.h"
#include "platform/web/IWebRequestService.h"
#include "startup/composition/GameComposition.h"
#include "startup/headless/HeadlessGameInstaller.h"
#include "startup/loading/LoadLevelService.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/framework/windows/Window.h"
#include "ui/framework/windows/WindowController.h"
#include "webapi/assets/FileWebApiAssets.h"
#include "webapi/settings/WebApiSettings.h"

namespace {

using namespace tindrel;
using Clock = std::chrono::steady_clock;

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr const char* BenchKey = "bench-ui-hud-key";
constexpr auto ReachLimit = std::chrono::seconds(60);
constexpr int PacedFrames = 90;
constexpr double SweepGoal = 1.5;
constexpr double GrowthMargin = 1.25;
constexpr int Merges = 1000;
// The first merges end once the player's level has stayed put for this many
// (at most MaxPreludeMerges); a census waits this many frames for quiet.
constexpr int LevelSteadyMerges = 1000;
constexpr int MaxPreludeMerges = 10000;
constexpr int IdleFrames = 180;
// A lap paid allocates by nature, eight times: the economy's two big integers
// (the reward handed to the balance, the new balance), the coin sound (its
// playing entry, and its end timer's callback, entry and handle) and the coin
// effect's timer (entry and handle).
constexpr int64_t AllocationsPerLap = 8;
// A frame in which the balance changed hands its listeners one copy of the new value.
constexpr int64_t AllocationsPerBalanceChange = 1;
// Work of the game's own that makes objects by nature is counted apart (the
// "event" frames): the save on its own clock (every 30 s; the document is made
// in the frame, committed off it, and its completion told a few seconds later
// on a slow disk) for this many frames from the save on; a backend exchange in
// flight; a box landing on the board, opened, or turned into a cat (the board's
// items change, or a hangar is used).
constexpr int SavingFrames = 300;
// The minute of play whose frames are told apart (it holds at least one save).
constexpr int TallyFrames = 3600;
// The unit model every benchmark places: level 1, so two of them merge.
constexpr int32_t FirstModel = 1;

std::filesystem::path ContentFolder() { return std::filesystem::path(TINDREL_SOURCE_DIR) / "content"; }

// What is live in the scene, as the start-up tests count it, and the stage's nodes.
struct Census {
    size_t Subscriptions = 0;
    size_t Timers = 0;
    size_t Entities = 0;
    size_t Nodes = 0;
    bool operator==(const Census&) const = default;
};

size_t CountNodes(const ui::Node& node) {
    size_t count = 1;
    for (const auto& child : node.Children()) count += CountNodes(*child);
    return count;
}

const ui::Node* FindElement(const ui::Node& node, const std::string& name) {
    if (!node.ActiveSelf()) return nullptr;
    if (const auto* mark = node.GetComponent<ui::Element>(); mark && mark->Name == name) return &node;
    for (const auto& child : node.Children()) {
        if (const ui::Node* found = FindElement(*child, name)) return found;
    }
    return nullptr;
}

class HudGame {
public:
    HudGame()
        : _backend(_backendFolder.Path(), ContentFolder(), Settings().AppId, Settings().Key),
          _composition(HeadlessGame()) {
        if (_backend.Port() < 0) {
            Failure = "the local backend did not start";
            return;
        }
        Contexts::sharedInstance(std::make_shared<Contexts>());
        app::AppOptions options;
        options.Headless = true;
        options.Backend = _backend.Domain();
        options.DataFolder = _dataFolder.Path();
        options.Content = ContentFolder();
        options.AcceptPrivacyPolicy = true;
        _composition.Compose(_application, options);
        _application.Project().Run();
        di::Container& project = _application.Project().Container();
        _stage = project.Resolve<UiStage>();
        _web = project.Resolve<web::IWebRequestService>();
        auto data = project.Resolve<IDataService>();
        data->SetBool(StoredKeys::PrivacyPolicy, true);
        data->Save();
        _application.Scenes().LoadSceneAsync(_composition.FirstScene(), engine::LoadSceneMode::Single);
        const auto deadline = Clock::now() + ReachLimit;
        while (!_composition.IsPlayable() && Clock::now() < deadline) {
            Step();
            if (_web->PendingCount() > 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        auto context = _application.Scenes().FindSceneContext(LoadLevelService::GameContextName);
        _game = context ? context->Container() : nullptr;
        if (!_composition.IsPlayable() || !_game) {
            Failure = "the game scene was not reached";
            return;
        }
        _profile = _game->Resolve<PlayerProfile>();
        _hangars = _game->Resolve<HangarsManager>();
        _income = _game->Resolve<IncomeManager>();
        _units = _game->Resolve<IUnitFactory>();
        _profiles = _game->Resolve<IProfileManager>();
        _drag = _game->Resolve<IDragResolver>();
        _windows = _game->Resolve<WindowController>();
        _bus = _game->Resolve<di::SignalBus>();
        _lapsPaid = _bus->Subscribe<SignalItemProfit>([this] { ++_laps; });
        _boxesOpened = _bus->Subscribe<SignalHangarUse>([this] { ++_opened; });
        Settle();
    }

    ~HudGame() {
        _lapsPaid.Dispose();
        _boxesOpened.Dispose();
        _application.Scenes().UnloadAll();
        _application.Project().Dispose();
        Contexts::sharedInstance().Reset();
    }

    HudGame(const HudGame&) = delete;
    HudGame& operator=(const HudGame&) = delete;

    void Step(float seconds = FrameSeconds) { _application.Step(seconds); }

    // What a frame did besides drawing the HUD, and what it allocated.
    struct FrameWork {
        int Laps = 0;
        bool Event = false;
        int64_t Allocations = 0;
        // Allocations beyond the frame's allowance (a saving frame has none).
        int64_t Excess() const {
            if (Event) return 0;
            const int64_t allowed = Laps * AllocationsPerLap + (Laps > 0 ? AllocationsPerBalanceChange : 0);
            return Allocations > allowed ? Allocations - allowed : 0;
        }
    };

    // `frame` run once and told apart. A save is seen by the balances list the
    // save refreshes on the profile (a new list each time), a box by the items
    // in the hangars and by the use of its hangar.
    template <class Frame>
    FrameWork Observe(Frame&& frame) {
        FrameWork work;
        _laps = 0;
        _opened = 0;
        const void* balances = _profile->Currencies.data();
        const bool exchanging = _web->PendingCount() > 0;
        const size_t board = Board();

        const int64_t before = bench::Allocations().Calls;
        frame();
        work.Allocations = bench::Allocations().Calls - before;
        work.Laps = _laps;
        if (balances != _profile->Currencies.data()) {
            _sinceSave = 0;
        } else if (_sinceSave < SavingFrames) {
            ++_sinceSave;
        }
        work.Event = exchanging || _web->PendingCount() > 0 || _sinceSave < SavingFrames || board != Board() ||
                     _opened > 0 || Covered();
        // What a level reached in play opens is the player's to close, once its opening has played.
        _coveredFrames = Covered() ? _coveredFrames + 1 : 0;
        if (_coveredFrames > 0 && _coveredFrames % 30 == 0) _bus->Fire(SignalWindowBack{});
        return work;
    }

    // A window other than the HUD is on top: the frame draws that window too.
    bool Covered() const {
        const auto& stack = _windows->Stack();
        return !stack.empty() && stack.back()->Name() != "GameplayHud";
    }

    // The items in the hangars, as one number that changes with any of them.
    size_t Board() const {
        size_t signature = 0;
        for (const auto& hangar : _profile->Hangars) {
            signature = signature * 31 + reinterpret_cast<std::uintptr_t>(hangar->GetItem().get());
        }
        return signature;
    }
    UiStage& Stage() { return *_stage; }
    int Level() const { return _profile->Level; }

    // The board resized to `hangars` slots, the track holding `working` units
    // (each in a hangar of its own, from the first), the other hangars empty.
    void Arrange(int hangars, int working) {
        PlayerProfile& profile = *_profile;
        for (int i = profile.WorkingUnits.Count() - 1; i >= working; --i) {
            auto unit = profile.WorkingUnits[i]->Unit;
            unit->IsWorking = false;
            _income->Remove(profile, *unit);
        }
        while (static_cast<int>(profile.Hangars.size()) > hangars) {
            auto last = profile.Hangars.back();
            if (auto item = last->GetItem(); item && item->Type() == ItemType::Unit) {
                _drag->Remove(std::static_pointer_cast<Unit>(item));
            }
            _hangars->Remove(profile, last);
        }
        while (static_cast<int>(profile.Hangars.size()) < hangars) _hangars->Add(profile);
        for (int slot = 0; slot < working; ++slot) {
            std::shared_ptr<Unit> unit = UnitIn(slot);
            if (!unit) unit = Place(slot);
            if (unit->IsWorking) continue;
            unit->IsWorking = true;
            _income->Add(profile, unit);
        }
        Settle();
    }

    // A fresh level-1 unit placed in `slot` (which must be free).
    std::shared_ptr<Unit> Place(int slot) {
        auto unit = _units->Create(FirstModel);
        _profiles->AddItem(*_profile, unit);
        _hangars->Occupy(*_profile, slot, unit, HangarItemAddType::Add);
        return unit;
    }

    std::shared_ptr<Unit> UnitIn(int slot) {
        if (slot >= static_cast<int>(_profile->Hangars.size())) return nullptr;
        const auto& item = _profile->Hangars[static_cast<size_t>(slot)]->GetItem();
        return item && item->Type() == ItemType::Unit ? std::static_pointer_cast<Unit>(item) : nullptr;
    }

    int Hangars() const { return static_cast<int>(_profile->Hangars.size()); }
    int Working() const { return _profile->WorkingUnits.Count(); }

    // Frames until only the HUD window is left, closing what opened over it
    // as a player does (back, once its opening has played), then a second of frames.
    void Settle(int tail = 60) {
        for (int i = 0; i < 3000; ++i) {
            if (!Covered()) break;
            if (i % 30 == 29) _bus->Fire(SignalWindowBack{});
            Step();
        }
        for (int i = 0; i < tail; ++i) Step();
    }

    // Two level-1 units merged on free hangars, the result thrown away.
    bool Merge(int first, int second) {
        for (int slot : {first, second}) {
            if (auto left = UnitIn(slot)) _drag->Remove(left);
        }
        auto dragged = Place(first);
        auto target = Place(second);
        Step();
        _drag->ResolveDrag(dragged, target);
        Step();
        auto merged = UnitIn(second);
        if (!merged || UnitIn(first) || merged->Model->Level <= dragged->Model->Level) return false;
        _drag->Remove(merged);
        Settle(2);
        return !UnitIn(second);
    }

    // The census is taken with no web exchange under way: a request in flight
    // holds the listener of its answer, which would be counted or not by chance.
    Census Count() {
        for (int i = 0, quiet = 0; i < 3000 && quiet < 10; ++i) {
            Step();
            quiet = _web->PendingCount() == 0 ? quiet + 1 : 0;
            if (quiet == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        Census census;
        census.Subscriptions = _application.Project().Container().Bus().SubscriptionCount();
        census.Timers = _application.Scheduler().PendingCount();
        Contexts& world = Contexts::sharedInstance();
        for (ecs::IContext* context : world.allContexts()) census.Entities += static_cast<size_t>(context->count());
        for (const auto& root : _stage->Scene().Roots()) census.Nodes += CountNodes(*root);
        return census;
    }

    // The on-screen centre of the named active element, if shown.
    bool Centre(const std::string& name, ui::Vector2& centre) {
        for (const auto& root : _stage->Scene().Roots()) {
            if (const ui::Node* node = FindElement(*root, name)) {
                centre = node->WorldRect().Center();
                return true;
            }
        }
        return false;
    }

    std::string Failure;

private:
    static const WebApiSettings& Settings() {
        static const WebApiSettings settings = [] {
            setenv(FileWebApiAssets::KeyVariable, BenchKey, 1);
            return FileWebApiAssets(ContentFolder()).LoadSettings();
        }();
        return settings;
    }

    static CompositionExtensions HeadlessGame() {
        CompositionExtensions extensions;
        extensions.Game.push_back([]() -> std::unique_ptr<di::Installer> { return std::make_unique<HeadlessGameInstaller>(/*skipTutorial=*/true); });
        return extensions;
    }

    bench::TempFolder _backendFolder{"ui-hud-backend"};
    bench::TempFolder _dataFolder{"ui-hud-data"};
    bench::BackendProcess _backend;
    engine::Application _application;
    app::StartupComposition _composition;
    std::shared_ptr<UiStage> _stage;
    std::shared_ptr<web::IWebRequestService> _web;
    di::Container* _game = nullptr;
    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<HangarsManager> _hangars;
    std::shared_ptr<IncomeManager> _income;
    std::shared_ptr<IUnitFactory> _units;
    std::shared_ptr<IProfileManager> _profiles;
    std::shared_ptr<IDragResolver> _drag;
    std::shared_ptr<WindowController> _windows;
    std::shared_ptr<di::SignalBus> _bus;
    rx::Disposable _lapsPaid;
    rx::Disposable _boxesOpened;
    int _laps = 0;
    int _opened = 0;
    int _sinceSave = SavingFrames;
    int _coveredFrames = 0;
};

HudGame& Game() {
    // The world's storage is made first, so that it outlives the game at exit.
    Contexts::sharedInstance();
    static std::unique_ptr<HudGame> game = [] {
        core::Log::SetMinimumLevel(core::LogLevel::Warning);
        return std::make_unique<HudGame>();
    }();
    return *game;
}

// The frame of an application with nothing composed.
struct BareFrame {
    BareFrame() { Application.Project().Run(); }
    ~BareFrame() { Application.Project().Dispose(); }
    void operator()(float seconds = FrameSeconds) { Application.Step(seconds); }
    engine::Application Application;
};

// The HUD frame: the application's frame and the stage's draw list.
// Every frame is observed (HudGame::Observe), so a save is known whenever it comes.
struct HudFrame {
    explicit HudFrame(HudGame& game) : Game(game) {}
    void operator()(float seconds = FrameSeconds) {
        Last = Game.Observe([&] {
            Game.Step(seconds);
            List.Build(Game.Stage().Scene(), Game.Stage().Sprites(), Game.Stage().Fonts(), UiStage::ReferenceSize);
        });
        benchmark::DoNotOptimize(List.Commands().data());
    }
    size_t ActiveNodes() {
        bench::PlainWalk(Game.Stage().Scene(), Canvases, Plain);
        return Plain.size();
    }
    HudGame& Game;
    HudGame::FrameWork Last;
    render::DrawList List;
    std::vector<ui::Canvas*> Canvases;
    std::vector<render::DrawCommand> Plain;
};

template <class Body>
void OnGame(benchmark::State& state, int hangars, int working, Body&& body) {
    HudGame& game = Game();
    if (!game.Failure.empty()) {
        state.SkipWithError(game.Failure.c_str());
        return;
    }
    game.Arrange(hangars, working);
    if (game.Hangars() != hangars || game.Working() != working) {
        state.SkipWithError("the board could not be arranged");
        return;
    }
    HudFrame frame(game);
    body(game, frame);
    state.counters["hangars"] = hangars;
    state.counters["track_units"] = working;
    state.counters["active_nodes"] = static_cast<double>(frame.ActiveNodes());
    state.counters["commands"] = static_cast<double>(frame.List.Commands().size());
}

// Frames until `bench::QuietFrames` in a row stayed within their allowance
// (at least `minimum` frames, at most bench::MaxWarmupFrames).
int64_t WarmUntilSteady(HudFrame& frame, int64_t minimum = 600) {
    int64_t warmup = 0;
    int64_t steady = 0;
    while (warmup < bench::MaxWarmupFrames && (warmup < minimum || steady < bench::QuietFrames)) {
        frame();
        ++warmup;
        steady = frame.Last.Excess() == 0 ? steady + 1 : 0;
    }
    return warmup;
}

// Frames of play summed by what they did.
struct Tally {
    int64_t PlainFrames = 0;
    int64_t PlainAllocations = 0;
    int64_t LapFrames = 0;
    int64_t Laps = 0;
    int64_t LapAllocations = 0;
    int64_t EventFrames = 0;
    int64_t EventAllocations = 0;
    int64_t Excess = 0;
    int64_t ExcessFrames = 0;

    void Add(const HudGame::FrameWork& work) {
        if (work.Event) {
            ++EventFrames;
            EventAllocations += work.Allocations;
        } else if (work.Laps > 0) {
            ++LapFrames;
            Laps += work.Laps;
            LapAllocations += work.Allocations;
        } else {
            ++PlainFrames;
            PlainAllocations += work.Allocations;
        }
        Excess += work.Excess();
        if (work.Excess() > 0) ++ExcessFrames;
    }
};

void BM_HudFrame30x10(benchmark::State& state) {
    OnGame(state, 30, 10, [&](HudGame&, HudFrame& frame) {
        BareFrame bare;
        state.counters["warmup_frames"] = static_cast<double>(WarmUntilSteady(frame));
        bench::WarmUntilQuiet(bare, 600);
        if (!bench::AllocationsCounted()) state.SetLabel("allocations not counted (sanitizer build)");
        // allocs: every allocation of the timed frames, laps and saves included.
        bench::RunPaired(state, [&] { frame(); }, [&] { bare(); }, 0.0, 1);
        // A minute first, so that the kept lists have met the most the game
        // does at once (a lap batch among box timers and a save) and no longer grow.
        for (int i = 0; i < TallyFrames; ++i) frame();
        Tally tally;
        for (int i = 0; i < TallyFrames; ++i) {
            frame();
            tally.Add(frame.Last);
        }
        const auto per = [](int64_t count, int64_t of) { return of > 0 ? static_cast<double>(count) / static_cast<double>(of) : 0.0; };
        state.counters["plain_frames"] = static_cast<double>(tally.PlainFrames);
        state.counters["plain_allocs"] = per(tally.PlainAllocations, tally.PlainFrames);
        state.counters["lap_frames"] = static_cast<double>(tally.LapFrames);
        state.counters["lap_allocs"] = per(tally.LapAllocations, tally.Laps);
        state.counters["lap_allowance"] = static_cast<double>(AllocationsPerLap);
        state.counters["event_frames"] = static_cast<double>(tally.EventFrames);
        state.counters["event_allocs"] = per(tally.EventAllocations, tally.EventFrames);
        if (tally.Excess > 0) {
            const std::string message = std::to_string(tally.ExcessFrames) + " warm frames allocated " +
                                        std::to_string(tally.Excess) + " times beyond their laps' allowance";
            state.SkipWithError(message.c_str());
        }
    });
}

void BM_HudFrameCold30x10(benchmark::State& state) {
    OnGame(state, 30, 10, [&](HudGame&, HudFrame& frame) {
        BareFrame bare;
        app::RealTimePacer pacer(60);
        bench::RunPacedPaired(
            state, [&] { return pacer.NextFrame(); }, [&](float seconds) { frame(seconds); },
            [&](float seconds) { bare(seconds); }, 0.0);
    });
}

void BM_BoardSweep(benchmark::State& state) {
    OnGame(state, 30, 10, [&](HudGame& game, HudFrame&) {
        // The drag starts on an idle cat in the last hangar.
        const int last = game.Hangars() - 1;
        if (!game.UnitIn(last)) game.Place(last);
        game.Step();
        std::vector<ui::Vector2> points;
        for (int slot = 0; slot < game.Hangars(); ++slot) {
            ui::Vector2 centre;
            if (game.Centre("DragHangar" + std::to_string(slot + 1), centre)) points.push_back(centre);
        }
        if (points.size() != static_cast<size_t>(game.Hangars())) {
            state.SkipWithError("a hangar is not on screen");
            return;
        }
        ui::EventSystem& events = game.Stage().Events();
        events.PointerDown(0, points.back());
        game.Step();
        ui::PointerEventData pointer;
        std::vector<ui::RaycastResult> hits;
        const auto sweep = [&] {
            for (const ui::Vector2& point : points) events.PointerMove(0, point);
        };
        const auto raycasts = [&] {
            for (const ui::Vector2& point : points) {
                pointer.Position = point;
                events.RaycastAll(pointer, hits);
                benchmark::DoNotOptimize(hits.data());
            }
        };
        bench::WarmUntilQuiet(sweep, 200);
        bench::WarmUntilQuiet(raycasts, 200);
        bench::RunPaired(state, sweep, raycasts, SweepGoal, 1);
        events.PointerUp(0, points.back());
        game.Settle();
        state.counters["moves"] = static_cast<double>(points.size());
        if (state.counters["ratio"].value > SweepGoal) {
            const std::string message = "the sweep costs " + std::to_string(state.counters["ratio"].value) +
                                        "x a bare raycast (goal 1.5x)";
            state.SkipWithError(message.c_str());
        }
    });
}

// The middle of a sample: a frame the machine interrupts would weigh on a mean.
double Median(std::vector<double>& sample) {
    std::nth_element(sample.begin(), sample.begin() + static_cast<std::ptrdiff_t>(sample.size() / 2), sample.end());
    return sample[sample.size() / 2];
}

void BM_HudFrameScaling(benchmark::State& state) {
    HudGame& game = Game();
    if (!game.Failure.empty()) {
        state.SkipWithError(game.Failure.c_str());
        return;
    }
    struct End {
        int Hangars;
        int Working;
        double Nanoseconds = 0;
        double WalkNanoseconds = 0;
        size_t Nodes = 0;
    };
    End ends[2] = {{6, 1}, {50, 20}};
    // Each end timed in half of the iterations, the small end first.
    bool small = true;
    for (auto _ : state) {
        End& end = ends[small ? 0 : 1];
        game.Arrange(end.Hangars, end.Working);
        HudFrame frame(game);
        WarmUntilSteady(frame);
        end.Nodes = frame.ActiveNodes();
        constexpr int Frames = 300;
        int64_t excess = 0;
        // Only the plain frames are timed: a lap batch or a save costs by what
        // it pays or writes, not by the nodes, and falls in a window by chance.
        // Their median: a frame the machine interrupts would weigh on a mean.
        std::vector<double> plain;
        std::vector<double> walks;
        plain.reserve(Frames);
        walks.reserve(Frames);
        const auto start = Clock::now();
        for (int i = 0; i < Frames; ++i) {
            const auto frameStart = Clock::now();
            frame();
            const auto frameEnd = Clock::now();
            if (frame.Last.Laps == 0 && !frame.Last.Event) {
                plain.push_back(std::chrono::duration<double, std::nano>(frameEnd - frameStart).count());
            }
            excess += frame.Last.Excess();
            // The anchor walks the tree the frame has just left, so both meet
            // the caches alike; a block of walks alone would find it warm.
            const auto walkStart = Clock::now();
            frame.ActiveNodes();
            walks.push_back(std::chrono::duration<double, std::nano>(Clock::now() - walkStart).count());
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (plain.empty()) {
            state.SkipWithError("no plain frame in a timed window");
            return;
        }
        end.Nanoseconds += Median(plain);
        end.WalkNanoseconds += Median(walks);
        if (excess > 0) {
            const std::string message = "a steady frame allocated beyond its laps' allowance: " +
                                        std::to_string(excess) + " allocations in " + std::to_string(Frames) + " frames";
            state.SkipWithError(message.c_str());
            return;
        }
        small = !small;
    }
    const double rounds = static_cast<double>(state.iterations()) / 2.0;
    if (rounds < 1.0) return;
    const double smallPerNode = ends[0].Nanoseconds / rounds / static_cast<double>(ends[0].Nodes);
    const double largePerNode = ends[1].Nanoseconds / rounds / static_cast<double>(ends[1].Nodes);
    state.counters["small_nodes"] = static_cast<double>(ends[0].Nodes);
    state.counters["large_nodes"] = static_cast<double>(ends[1].Nodes);
    state.counters["small_ns_per_node"] = smallPerNode;
    state.counters["large_ns_per_node"] = largePerNode;
    state.counters["growth"] = largePerNode / smallPerNode;
    // The anchor: the plain walk of the same trees, per node, at both ends. A
    // larger tree costs more a node even to walk (it fits the caches less
    // well), so the margin holds for the growth against the anchor.
    const double smallRatio = ends[0].Nanoseconds / ends[0].WalkNanoseconds;
    const double largeRatio = ends[1].Nanoseconds / ends[1].WalkNanoseconds;
    state.counters["small_ratio"] = smallRatio;
    state.counters["large_ratio"] = largeRatio;
    state.counters["anchored_growth"] = largeRatio / smallRatio;
    state.counters["goal"] = GrowthMargin;
    if (largeRatio / smallRatio > GrowthMargin) {
        const std::string message = "the time per active node grew " + std::to_string(largeRatio / smallRatio) +
                                    "x against the plain walk from the small board to the large one (margin 1.25x): " +
                                    std::to_string(smallPerNode) + " ns a node over " + std::to_string(ends[0].Nodes) +
                                    " nodes, " + std::to_string(largePerNode) + " ns over " +
                                    std::to_string(ends[1].Nodes) + "; plain walk ratios " +
                                    std::to_string(smallRatio) + " and " + std::to_string(largeRatio);
        state.SkipWithError(message.c_str());
    }
}

void BM_Merges1000(benchmark::State& state) {
    HudGame& game = Game();
    if (!game.Failure.empty()) {
        state.SkipWithError(game.Failure.c_str());
        return;
    }
    // The track is emptied: its laps' coin effects and sounds come and go on
    // timers of their own, and would be in the census or not by chance.
    game.Arrange(30, 0);
    const int first = game.Hangars() - 2;
    const int second = game.Hangars() - 1;
    const auto merge = [&](int count) {
        for (int i = 0; i < count; ++i) {
            if (!game.Merge(first, second)) return false;
        }
        return true;
    };
    // Every level reached lays out what it brings (the level-up window's
    // rewards, the track's places, the listener of an unlocked feature), so
    // the census grows with the level by design: the first merges go on until
    // the level has stayed put for LevelSteadyMerges merges.
    int level = game.Level();
    for (int i = 0, steady = 0; i < MaxPreludeMerges && steady < LevelSteadyMerges; ++i) {
        if (!merge(1)) {
            state.SkipWithError("a merge did not take place");
            return;
        }
        steady = game.Level() == level ? steady + 1 : 0;
        level = game.Level();
    }
    // Each census once the flights have landed and the sounds ended. A pool's
    // spare views stay under the parent they last flew in and count there.
    game.Settle(IdleFrames);
    const Census before = game.Count();
    double seconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!merge(Merges)) {
            state.SkipWithError("a merge did not take place");
            return;
        }
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
    }
    game.Settle(IdleFrames);
    const Census after = game.Count();
    // A second thousand: what the merges leave must not grow with their number.
    if (!merge(Merges)) {
        state.SkipWithError("a merge did not take place");
        return;
    }
    game.Settle(IdleFrames);
    const Census twice = game.Count();
    const auto grew = [](size_t was, size_t is) { return static_cast<double>(is) - static_cast<double>(was); };
    state.counters["merge_us"] = seconds * 1e6 / Merges;
    state.counters["level"] = game.Level();
    state.counters["subscriptions"] = static_cast<double>(after.Subscriptions);
    state.counters["subscriptions_grew"] = grew(before.Subscriptions, after.Subscriptions);
    state.counters["timers_grew"] = grew(before.Timers, after.Timers);
    state.counters["entities_grew"] = grew(before.Entities, after.Entities);
    state.counters["nodes"] = static_cast<double>(after.Nodes);
    state.counters["nodes_grew"] = grew(before.Nodes, after.Nodes);
    state.counters["nodes_grew_2000"] = grew(before.Nodes, twice.Nodes);
    state.counters["subscriptions_grew_2000"] = grew(before.Subscriptions, twice.Subscriptions);
    if (game.Level() != level) {
        state.SkipWithError("the player's level rose during the counted merges");
        return;
    }
    for (const auto& [label, census] : {std::pair{"1,000", &after}, std::pair{"2,000", &twice}}) {
        if (*census == before) continue;
        const auto change = [](size_t was, size_t is) { return std::to_string(static_cast<int64_t>(is) - static_cast<int64_t>(was)); };
        const std::string message = std::string("the census changed over ") + label + " merges: subscriptions " +
                                    change(before.Subscriptions, census->Subscriptions) + ", timers " +
                                    change(before.Timers, census->Timers) + ", entities " +
                                    change(before.Entities, census->Entities) + ", nodes " +
                                    change(before.Nodes, census->Nodes);
        state.SkipWithError(message.c_str());
        return;
    }
}

BENCHMARK(BM_HudFrame30x10)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudFrameCold30x10)->UseManualTime()->Iterations(PacedFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardSweep)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudFrameScaling)->UseManualTime()->Iterations(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Merges1000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
