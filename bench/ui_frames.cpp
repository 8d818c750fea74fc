// Frames of the game's UI as the game is composed (the start-up composition
// against the local backend, in a child process over a fresh database, with
// a fresh data folder): the menu scene of a new player, which waits for the
// privacy consent, and the loading scene while a load runs (the backend is
// paused once the loading scene has started, so the load waits on its
// player-profile request and the loading screen goes on showing it). Each
// frame is taken apart, each part against an anchor measured in the same run:
//
//   Controllers  the application's frame (input, timers, the controllers' and
//                services' ticks, tweens, animations, layouts), against a bare
//                frame of an application with nothing composed;
//   DrawList     the stage's draw list, against the plain walk of the same
//                trees (each active node placed, no widget read);
//   Raycasts     nine pointer raycasts over the screen through the stage's
//                event system, against nine plain walks;
//   Frame        the three together (what runs whether or not a window
//                draws), against the bare frame;
//   Renderer     the SDL renderer drawing the built list into a 720 x 1280
//                image, against SDL filling each command's rect plainly.
//
// Warm: back to back, after the frame stopped allocating; a warm frame (all
// but the renderer, which SDL allocates inside) that allocates fails the
// benchmark. Cold: the frame paced at 60 a second as the executable paces
// it, so it finds the caches as a real frame does after its wait; the draw
// list made anew each frame; the renderer made anew each frame (fonts opened,
// every text rendered). Counters as bench/support/Paired.h gives them, and
// nodes and commands of the frame. The renderer's are there with the window
// built; they draw on SDL's offscreen driver.

#include <benchmark/benchmark.h>

#include <array>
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
#include "ecs/generated/Contexts.h"
#include "foundation/storage/IDataService.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneContext.h"
#include "platform/render/DrawList.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/scene/UiScene.h"
#include "platform/web/IWebRequestService.h"
#include "startup/composition/GameComposition.h"
#include "startup/headless/HeadlessGameInstaller.h"
#include "ui/framework/stage/UiStage.h"
#include "webapi/assets/FileWebApiAssets.h"
#include "webapi/settings/WebApiSettings.h"
#ifdef TINDREL_WITH_SDL
#include <SDL.h>

#include "platform/render/sdl/SdlRenderer.h"
#endif

namespace {

using namespace tindrel;
using Clock = std::chrono::steady_clock;

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr const char* BenchKey = "bench-ui-frames-key";
// Frames with no exchange under way that count as a settled menu.
constexpr int QuietFrames = 30;
constexpr auto ReachLimit = std::chrono::seconds(60);
constexpr int PacedFrames = 90;
constexpr int Width = 720;
constexpr int Height = 1280;

std::filesystem::path ContentFolder() { return std::filesystem::path(TINDREL_SOURCE_DIR) / "content"; }

enum class Where { Menu, Loading };

// The game composed as the executable composes it, brought to `where`.
class ComposedGame {
public:
    explicit ComposedGame(Where where)
        : _where(where),
          _backend(_backendFolder.Path(), ContentFolder(), Settings().AppId, Settings().Key),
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
        _composition.Compose(_application, options);
        _application.Project().Run();
        di::Container& project = _application.Project().Container();
        _stage = project.Resolve<UiStage>();
        _web = project.Resolve<web::IWebRequestService>();
        if (where == Where::Loading) {
            auto data = project.Resolve<IDataService>();
            data->SetBool(StoredKeys::PrivacyPolicy, true);
            data->Save();
        }
        _application.Scenes().LoadSceneAsync(_composition.FirstScene(), engine::LoadSceneMode::Single);
        if (where == Where::Menu) {
            // A new player's menu waits for the consent once its requests are answered.
            if (!Until([this] { return Runs(GameComposition::MenuContextName); })) Failure = "the menu did not start";
            for (int quiet = 0; Failure.empty() && quiet < QuietFrames;) {
                Frame();
                quiet = _web->PendingCount() == 0 ? quiet + 1 : 0;
            }
        } else {
            if (!Until([this] { return Runs(GameComposition::LoadScreenContextName); })) {
                Failure = "the loading scene was not reached";
            }
            _backend.Pause();
            for (int i = 0; i < 10; ++i) Step();
            if (_composition.IsPlayable()) Failure = "the load ended before it could be held";
        }
    }

    ~ComposedGame() {
        _application.Scenes().UnloadAll();
        _application.Project().Dispose();
        Contexts::sharedInstance().Reset();
    }

    ComposedGame(const ComposedGame&) = delete;
    ComposedGame& operator=(const ComposedGame&) = delete;

    Where Place() const { return _where; }
    void Step(float seconds = FrameSeconds) { _application.Step(seconds); }
    UiStage& Stage() { return *_stage; }

    // Empty when the game reached its place.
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

    bool Runs(const char* context) {
        auto found = _application.Scenes().FindSceneContext(context);
        return found && found->Container() != nullptr && found->Container()->IsStarted();
    }

    // A frame, then a short wait while the backend answers.
    void Frame() {
        Step();
        if (_web->PendingCount() > 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }

    bool Until(const std::function<bool()>& done) {
        const auto deadline = Clock::now() + ReachLimit;
        while (!done() && Clock::now() < deadline) Frame();
        return done();
    }

    Where _where;
    bench::TempFolder _backendFolder{"ui-frames-backend"};
    bench::TempFolder _dataFolder{"ui-frames-data"};
    bench::BackendProcess _backend;
    engine::Application _application;
    app::StartupComposition _composition;
    std::shared_ptr<UiStage> _stage;
    std::shared_ptr<web::IWebRequestService> _web;
};

// One composed game at a time: the world of entities is the process's own.
// A held load gives up on its request after 75 s of game time, so a loading
// game is made anew for each benchmark that runs its frames.
ComposedGame& Game(Where where, bool fresh = false) {
    // The world's storage is made first, so that it outlives the game below at exit.
    Contexts::sharedInstance();
    static std::unique_ptr<ComposedGame> game;
    if (!game || game->Place() != where || fresh) {
        core::Log::SetMinimumLevel(core::LogLevel::Warning);
        game.reset();
        game = std::make_unique<ComposedGame>(where);
    }
    return *game;
}

// The parts of one UI frame of the composed game.
struct UiFrame {
    explicit UiFrame(ComposedGame& game) : Game(game) {
        for (int i = 0; i < 9; ++i) {
            Points[static_cast<std::size_t>(i)] = {Width * (0.2f + 0.3f * static_cast<float>(i % 3)),
                                                   Height * (0.2f + 0.3f * static_cast<float>(i / 3))};
        }
    }

    void Controllers() { Game.Step(); }
    void Build(render::DrawList& list) {
        list.Build(Game.Stage().Scene(), Game.Stage().Sprites(), Game.Stage().Fonts(), UiStage::ReferenceSize);
        benchmark::DoNotOptimize(list.Commands().data());
    }
    void Raycasts() {
        for (const ui::Vector2& point : Points) {
            Pointer.Position = point;
            Game.Stage().Events().RaycastAll(Pointer, Hits);
            benchmark::DoNotOptimize(Hits.data());
        }
    }
    void Whole() {
        Controllers();
        Build(List);
        Raycasts();
    }
    void Walk(std::vector<render::DrawCommand>& out) {
        bench::PlainWalk(Game.Stage().Scene(), Canvases, out);
        benchmark::DoNotOptimize(out.data());
    }
    void Report(benchmark::State& state) {
        Build(List);
        Walk(Plain);
        state.counters["nodes"] = static_cast<double>(Plain.size());
        state.counters["commands"] = static_cast<double>(List.Commands().size());
    }

    ComposedGame& Game;
    std::array<ui::Vector2, 9> Points{};
    ui::PointerEventData Pointer;
    std::vector<ui::RaycastResult> Hits;
    render::DrawList List;
    std::vector<ui::Canvas*> Canvases;
    std::vector<render::DrawCommand> Plain;
};

// The frame of an application with nothing composed.
struct BareFrame {
    BareFrame() { Application.Project().Run(); }
    ~BareFrame() { Application.Project().Dispose(); }
    void operator()(float seconds = FrameSeconds) { Application.Step(seconds); }
    engine::Application Application;
};

// Runs `body` on the game at `where`, or skips with why it was not reached.
template <class Body>
void OnGame(benchmark::State& state, Where where, Body&& body, bool fresh = false) {
    ComposedGame& game = Game(where, fresh);
    if (!game.Failure.empty()) {
        state.SkipWithError(game.Failure.c_str());
        return;
    }
    UiFrame frame(game);
    body(frame);
    frame.Report(state);
}

void Controllers(benchmark::State& state, Where where) {
    OnGame(state, where, [&](UiFrame& frame) {
        BareFrame bare;
        bench::RunSteadyPaired(state, [&] { frame.Controllers(); }, [&] { bare(); }, 0.0);
    }, where == Where::Loading);
}

void DrawList(benchmark::State& state, Where where) {
    OnGame(state, where, [&](UiFrame& frame) {
        std::vector<render::DrawCommand> plain;
        bench::RunSteadyPaired(state, [&] { frame.Build(frame.List); }, [&] { frame.Walk(plain); }, 0.0);
    });
}

void DrawListCold(benchmark::State& state, Where where) {
    OnGame(state, where, [&](UiFrame& frame) {
        bench::RunPaired(
            state,
            [&] {
                render::DrawList fresh;
                frame.Build(fresh);
            },
            [&] {
                std::vector<render::DrawCommand> plain;
                frame.Walk(plain);
            },
            0.0, 1);
    });
}

void Raycasts(benchmark::State& state, Where where) {
    OnGame(state, where, [&](UiFrame& frame) {
        std::vector<render::DrawCommand> plain;
        bench::RunSteadyPaired(
            state, [&] { frame.Raycasts(); },
            [&] {
                for (std::size_t i = 0; i < frame.Points.size(); ++i) frame.Walk(plain);
            },
            0.0);
    });
}

void Whole(benchmark::State& state, Where where) {
    OnGame(state, where, [&](UiFrame& frame) {
        BareFrame bare;
        bench::RunSteadyPaired(state, [&] { frame.Whole(); }, [&] { bare(); }, 0.0);
    }, where == Where::Loading);
}

void WholePaced(benchmark::State& state, Where where) {
    OnGame(state, where, [&](UiFrame& frame) {
        BareFrame bare;
        app::RealTimePacer pacer(60);
        bench::RunPacedPaired(
            state, [&] { return pacer.NextFrame(); },
            [&](float seconds) {
                frame.Game.Step(seconds);
                frame.Build(frame.List);
                frame.Raycasts();
            },
            [&](float seconds) { bare(seconds); }, 0.0);
    }, where == Where::Loading);
}

#ifdef TINDREL_WITH_SDL
// SDL filling each command's rect in the command's tint: the floor of drawing the list.
void FillRects(SDL_Renderer* renderer, const render::DrawList& list) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const render::DrawCommand& command : list.Commands()) {
        const ui::Rect bounds = command.Bounds();
        const SDL_FRect rect{bounds.x, static_cast<float>(Height) - (bounds.y + bounds.height), bounds.width, bounds.height};
        SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(command.Tint.r * 255.0f), static_cast<Uint8>(command.Tint.g * 255.0f),
                               static_cast<Uint8>(command.Tint.b * 255.0f), static_cast<Uint8>(command.Tint.a * 255.0f));
        SDL_RenderFillRectF(renderer, &rect);
    }
}

// SDL's software renderer allocates inside a frame, so the renderer's
// allocations are reported (allocs), not held to none.
void Renderer(benchmark::State& state, Where where, bool cold) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    OnGame(state, where, [&](UiFrame& frame) {
        render::SdlImageTarget target(Width, Height);
        render::SdlImageTarget plainTarget(Width, Height);
        render::SdlRenderer renderer(target.Renderer());
        frame.Build(frame.List);
        for (int i = 0; i < 30; ++i) renderer.DrawFrame(frame.List);
        bench::RunPaired(
            state,
            [&] {
                if (cold) {
                    render::SdlRenderer fresh(target.Renderer());
                    fresh.DrawFrame(frame.List);
                } else {
                    renderer.DrawFrame(frame.List);
                }
            },
            [&] { FillRects(plainTarget.Renderer(), frame.List); }, 0.0, 1);
    });
}
#endif

// The menu's benchmarks first, then the loading's: each place is reached once.
void BM_MenuControllers(benchmark::State& state) { Controllers(state, Where::Menu); }
void BM_MenuDrawList(benchmark::State& state) { DrawList(state, Where::Menu); }
void BM_MenuDrawListCold(benchmark::State& state) { DrawListCold(state, Where::Menu); }
void BM_MenuRaycasts(benchmark::State& state) { Raycasts(state, Where::Menu); }
void BM_MenuFrame(benchmark::State& state) { Whole(state, Where::Menu); }
void BM_MenuFramePaced(benchmark::State& state) { WholePaced(state, Where::Menu); }
void BM_LoadingControllers(benchmark::State& state) { Controllers(state, Where::Loading); }
void BM_LoadingDrawList(benchmark::State& state) { DrawList(state, Where::Loading); }
void BM_LoadingDrawListCold(benchmark::State& state) { DrawListCold(state, Where::Loading); }
void BM_LoadingRaycasts(benchmark::State& state) { Raycasts(state, Where::Loading); }
void BM_LoadingFrame(benchmark::State& state) { Whole(state, Where::Loading); }
void BM_LoadingFramePaced(benchmark::State& state) { WholePaced(state, Where::Loading); }

BENCHMARK(BM_MenuControllers)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuDrawList)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuDrawListCold)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuRaycasts)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuFramePaced)->UseManualTime()->Iterations(PacedFrames)->Unit(benchmark::kMicrosecond);
#ifdef TINDREL_WITH_SDL
void BM_MenuRenderer(benchmark::State& state) { Renderer(state, Where::Menu, false); }
void BM_MenuRendererCold(benchmark::State& state) { Renderer(state, Where::Menu, true); }
BENCHMARK(BM_MenuRenderer)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuRendererCold)->UseManualTime()->Unit(benchmark::kMicrosecond);
#endif
// Within the held request's 75 s of game time, warm-up included.
constexpr int LoadingFrames = 1500;
BENCHMARK(BM_LoadingControllers)->UseManualTime()->Iterations(LoadingFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadingDrawList)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadingDrawListCold)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadingRaycasts)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadingFrame)->UseManualTime()->Iterations(LoadingFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadingFramePaced)->UseManualTime()->Iterations(PacedFrames)->Unit(benchmark::kMicrosecond);
#ifdef TINDREL_WITH_SDL
void BM_LoadingRenderer(benchmark::State& state) { Renderer(state, Where::Loading, false); }
void BM_LoadingRendererCold(benchmark::State& state) { Renderer(state, Where::Loading, true); }
BENCHMARK(BM_LoadingRenderer)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadingRendererCold)->UseManualTime()->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
