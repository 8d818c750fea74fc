// The renderer's frame: building the draw list of a screen of about 1,000
// nodes (the demo screen with its list filled by rows), with the heap
// allocations per frame counted at the allocator (goal: none once warm), and,
// with the window built, a whole frame drawn offscreen by the SDL back end, as
// a ratio to a frame of a 10-node screen measured in the same run.
// The draw list's anchor is the plain walk every draw list must make: the same
// tree depth first, each active node placed and its screen corners written
// into one command, with no widgets read. It is measured warm (storage kept)
// and cold (a new list each time, against the walk into a new vector).

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/Paired.h"
#include "bench/support/PlainWalk.h"
#include "platform/render/DrawList.h"
#include "platform/ui/scene/Canvas.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/scene/UiScene.h"
#include "platform/ui/screens/ScreenLibrary.h"
#include "platform/ui/widgets/LayoutGroup.h"
#ifdef TINDREL_WITH_SDL
#include "platform/render/sdl/SdlRenderer.h"
#endif

namespace {

using namespace tindrel;

constexpr float Width = 720.0f;
constexpr float Height = 1280.0f;
constexpr int WarmFrames = 30;
const std::filesystem::path Content = std::filesystem::path(TINDREL_SOURCE_DIR) / "content";

std::size_t CountNodes(const ui::Node& node) {
    std::size_t count = 1;
    for (const auto& child : node.Children()) count += CountNodes(*child);
    return count;
}

// `rows` list rows (3 nodes each); with the demo screen around them when `framed`.
struct Screen {
    Screen(int rows, bool framed) : library(Content), root(ui::Node::Create("Canvas")) {
        sprites.LoadFile(Content / "art" / "sprites.json", "art/sprites.json");
        fonts.LoadFile(Content / "art" / "fonts.json", "art/fonts.json");
        root->AddComponent<ui::Canvas>().SetScreenSize({Width, Height});
        ui::Node* list = root.get();
        if (framed) list = library.Instantiate("DemoScreen", root.get())->Find("List/Viewport/Content");
        for (int i = 0; i < rows; ++i) library.Instantiate("ListRow", list);
        ui::RebuildLayouts(*root);
        scene.AddRoot(root);
    }

    void Build() { drawList.Build(scene, sprites, fonts, {Width, Height}); }

    ui::SpriteCatalogue sprites;
    ui::FontCatalogue fonts;
    ui::ScreenLibrary library;
    std::shared_ptr<ui::Node> root;
    ui::UiScene scene;
    render::DrawList drawList;
};

// 1 + 19 (the demo screen) + 327 * 3 = 1,001 nodes; 1 + 3 * 3 = 10.
constexpr int LargeRows = 327;

void Report(benchmark::State& state, const Screen& screen) {
    state.counters["nodes"] = static_cast<double>(CountNodes(*screen.root));
    state.counters["commands"] = static_cast<double>(screen.drawList.Commands().size());
}

void PlainWalk(const Screen& screen, std::vector<render::DrawCommand>& out) {
    out.clear();
    bench::PlainWalk(*screen.root, screen.root->Place(), *screen.root->GetComponent<ui::Canvas>(), out);
    benchmark::DoNotOptimize(out.data());
}

void BM_DrawListScreen1000(benchmark::State& state) {
    Screen screen(LargeRows, true);
    std::vector<render::DrawCommand> plain;
    tindrel::bench::RunSteadyPaired(
        state,
        [&] {
            screen.Build();
            benchmark::DoNotOptimize(screen.drawList.Commands().data());
        },
        [&] { PlainWalk(screen, plain); }, 0.0, 1, WarmFrames);
    Report(state, screen);
}
BENCHMARK(BM_DrawListScreen1000)->UseManualTime();

// The first frame of a list: its storage grows from nothing.
void BM_DrawListScreen1000Cold(benchmark::State& state) {
    Screen screen(LargeRows, true);
    tindrel::bench::RunPaired(
        state,
        [&] {
            render::DrawList fresh;
            fresh.Build(screen.scene, screen.sprites, screen.fonts, {Width, Height});
            benchmark::DoNotOptimize(fresh.Commands().data());
        },
        [&] {
            std::vector<render::DrawCommand> plain;
            PlainWalk(screen, plain);
        },
        0.0, 1);
    screen.Build();
    Report(state, screen);
}
BENCHMARK(BM_DrawListScreen1000Cold)->UseManualTime();

#ifdef TINDREL_WITH_SDL
// A whole frame: the draw list built and drawn into an offscreen image.
struct RendererFrame {
    RendererFrame(int rows, bool framed)
        : screen(rows, framed),
          target(static_cast<int>(Width), static_cast<int>(Height)),
          renderer(target.Renderer()) {}

    void operator()() {
        screen.Build();
        renderer.DrawFrame(screen.drawList);
    }

    Screen screen;
    render::SdlImageTarget target;
    render::SdlRenderer renderer;
};

// SDL's renderer allocates inside a frame, so this frame's allocations are
// reported (allocs), not held to none.
void BM_RendererFrameScreen1000(benchmark::State& state) {
    RendererFrame large(LargeRows, true);
    RendererFrame small(3, false);
    for (int i = 0; i < WarmFrames; ++i) {
        large();
        small();
    }
    tindrel::bench::RunPaired(state, [&] { large(); }, [&] { small(); }, 0.0, 1);
    Report(state, large.screen);
}
BENCHMARK(BM_RendererFrameScreen1000)->UseManualTime()->Unit(benchmark::kMillisecond);
#endif

}  // namespace
