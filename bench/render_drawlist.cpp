// The renderer's frame: building the draw list of a screen of about 1,000
// nodes (the demo screen with its list filled by rows), with the heap
// allocations per frame counted at the allocator (goal: none once warm), and,
// with the window built, a whole frame drawn offscreen by the SDL back end, as
// a ratio to a frame of a 10-node screen.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "bench/support/AllocationCounter.h"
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

void BM_DrawListScreen1000(benchmark::State& state) {
    Screen screen(LargeRows, true);
    tindrel::bench::RunSteadyFrames(
        state,
        [&] {
            screen.Build();
            benchmark::DoNotOptimize(screen.drawList.Commands().data());
        },
        WarmFrames);
    Report(state, screen);
}
BENCHMARK(BM_DrawListScreen1000);

#ifdef TINDREL_WITH_SDL
// A whole frame: the draw list built and drawn into an offscreen image.
void RendererFrame(benchmark::State& state, int rows, bool framed) {
    Screen screen(rows, framed);
    render::SdlImageTarget target(static_cast<int>(Width), static_cast<int>(Height));
    render::SdlRenderer renderer(target.Renderer());
    auto frame = [&] {
        screen.Build();
        renderer.DrawFrame(screen.drawList);
    };
    // SDL's renderer allocates inside a frame, so this frame is timed and its
    // allocations reported, not held to none.
    for (int i = 0; i < WarmFrames; ++i) frame();
    const int64_t before = tindrel::bench::Allocations().Calls;
    for (auto _ : state) frame();
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(tindrel::bench::Allocations().Calls - before), benchmark::Counter::kAvgIterations);
    Report(state, screen);
}

void BM_RendererFrameScreen1000(benchmark::State& state) { RendererFrame(state, LargeRows, true); }
BENCHMARK(BM_RendererFrameScreen1000)->Unit(benchmark::kMillisecond);

void BM_RendererFrameScreen10(benchmark::State& state) { RendererFrame(state, 3, false); }
BENCHMARK(BM_RendererFrameScreen10)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
