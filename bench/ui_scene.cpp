// The UI scene graph under load: building a screen of about 1,000 nodes, and
// raycasting a pointer through it as every pointer event does. Reports the
// heap allocations per raycast and per pointer frame, counted at the allocator;
// the goal is none once warm. A screen of
// 10 nodes, raycast in the same run, is the reference for the ratio.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "platform/ui/input/EventSystem.h"
#include "platform/ui/input/GraphicRaycaster.h"
#include "platform/ui/scene/Canvas.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/LayoutGroup.h"
#include "platform/ui/widgets/Mask.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Text.h"

namespace {

using namespace tindrel::ui;

constexpr float ScreenWidth = 720.0f;
constexpr float ScreenHeight = 1280.0f;
constexpr int WarmFrames = 60;

void Place(Node& node, Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta, Vector2 position = {}) {
    RectTransform& t = node.Transform();
    t.AnchorMin = anchorMin;
    t.AnchorMax = anchorMax;
    t.SizeDelta = sizeDelta;
    t.AnchoredPosition = position;
}

// A screen like the shop's: a canvas, `panels` panels side by side, each a
// masked scroll list of `rows` rows with a background, an icon, two texts, a
// price button with its label and a badge: 1 + panels * (3 + rows * 8) nodes.
struct Screen {
    Screen(int panels, int rows) : Root(Node::Create("Canvas")) {
        Root->AddComponent<Canvas>().SetScreenSize({ScreenWidth, ScreenHeight});
        auto& raycaster = Root->AddComponent<GraphicRaycaster>();
        Events.AddRaycaster(std::shared_ptr<IRaycaster>(Root, &raycaster));
        const float width = 1.0f / static_cast<float>(panels);
        for (int p = 0; p < panels; ++p) {
            Node& panel = Root->AddChild("Panel" + std::to_string(p));
            Place(panel, {width * static_cast<float>(p), 0.0f}, {width * static_cast<float>(p + 1), 1.0f}, {-8.0f, -8.0f});
            panel.AddComponent<Image>().Sprite = "ui/panel";
            Node& viewport = panel.AddChild("Viewport");
            Place(viewport, {0, 0}, {1, 1}, {-16, -16});
            viewport.AddComponent<Mask>();
            Node& content = viewport.AddChild("Content");
            Place(content, {0, 1}, {1, 1}, {0, 0});
            content.Transform().Pivot = {0.5f, 1.0f};
            auto& layout = content.AddComponent<VerticalLayoutGroup>();
            layout.Spacing = 4.0f;
            layout.FitContent = true;
            auto& scroll = panel.AddComponent<ScrollRect>();
            scroll.Content = content.shared_from_this();
            scroll.Viewport = viewport.shared_from_this();
            for (int r = 0; r < rows; ++r) AddRow(content, r);
        }
        RebuildLayouts(*Root);
    }

    static void AddRow(Node& content, int index) {
        Node& row = content.AddChild("Row" + std::to_string(index));
        Place(row, {0.5f, 0.5f}, {0.5f, 0.5f}, {60, 48});
        row.AddComponent<Image>().Sprite = "ui/row";
        Node& icon = row.AddChild("Icon");
        Place(icon, {0, 0.5f}, {0, 0.5f}, {40, 40}, {24, 0});
        icon.AddComponent<Image>().Sprite = "icons/coin";
        for (const char* name : {"Title", "Subtitle"}) {
            Node& text = row.AddChild(name);
            Place(text, {0, 0}, {1, 1}, {-60, -24});
            text.AddComponent<Text>().Value = name;
        }
        Node& buy = row.AddChild("Buy");
        Place(buy, {1, 0.5f}, {1, 0.5f}, {20, 30}, {-12, 0});
        buy.AddComponent<Image>().Sprite = "ui/button_green";
        buy.AddComponent<Button>();
        Node& label = buy.AddChild("Label");
        Place(label, {0, 0}, {1, 1}, {0, 0});
        label.AddComponent<Text>().Value = "1.2K";
        Node& badge = row.AddChild("Badge");
        Place(badge, {1, 1}, {1, 1}, {12, 12});
        badge.AddComponent<Image>().RaycastTarget = false;
        badge.AddChild("Glow").AddComponent<Image>().RaycastTarget = false;
    }

    std::shared_ptr<Node> Root;
    EventSystem Events;
};

std::size_t CountNodes(const Node& node) {
    std::size_t count = 1;
    for (const auto& child : node.Children()) count += CountNodes(*child);
    return count;
}

void ReportAllocations(benchmark::State& state, int64_t before, const char* name) {
    const int64_t allocations = tindrel::bench::Allocations().Calls - before;
    state.counters[name] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    if (allocations != 0) state.SkipWithError("a warm raycast allocated");
}

// 1 + 5 * (3 + 25 * 8) = 1,016 nodes.
constexpr int LargePanels = 5;
constexpr int LargeRows = 25;

void BM_BuildScreen1000(benchmark::State& state) {
    std::size_t nodes = 0;
    for (auto _ : state) {
        Screen screen(LargePanels, LargeRows);
        nodes = CountNodes(*screen.Root);
        benchmark::DoNotOptimize(screen.Root.get());
    }
    state.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(BM_BuildScreen1000)->Unit(benchmark::kMicrosecond);

void RaycastThrough(benchmark::State& state, int panels, int rows) {
    Screen screen(panels, rows);
    PointerEventData pointer;
    pointer.Position = {ScreenWidth * 0.5f, ScreenHeight * 0.75f};
    std::vector<RaycastResult> results;
    for (int i = 0; i < WarmFrames; ++i) screen.Events.RaycastAll(pointer, results);

    const int64_t before = tindrel::bench::Allocations().Calls;
    for (auto _ : state) {
        screen.Events.RaycastAll(pointer, results);
        benchmark::DoNotOptimize(results.data());
    }
    ReportAllocations(state, before, "allocs_per_raycast");
    state.counters["nodes"] = static_cast<double>(CountNodes(*screen.Root));
    state.counters["hits"] = static_cast<double>(results.size());
}

void BM_RaycastScreen1000(benchmark::State& state) { RaycastThrough(state, LargePanels, LargeRows); }
BENCHMARK(BM_RaycastScreen1000);

// Reference: 1 + 1 * (3 + 1 * 8) = 12 nodes.
void BM_RaycastScreen10(benchmark::State& state) { RaycastThrough(state, 1, 1); }
BENCHMARK(BM_RaycastScreen10);

// One frame of a finger dragging a list: the layouts rebuilt, the pointer
// moved (raycast, hover, drag delivery scrolling the list).
void BM_DragFrameScreen1000(benchmark::State& state) {
    Screen screen(LargePanels, LargeRows);
    const Vector2 start{ScreenWidth * 0.5f, ScreenHeight * 0.5f};
    screen.Events.PointerDown(0, start);
    float offset = 0.0f;
    auto frame = [&] {
        // Back and forth over 200 pixels, so the list keeps scrolling within its bounds.
        offset = offset >= 200.0f ? -200.0f : offset + 2.0f;
        RebuildLayouts(*screen.Root);
        screen.Events.PointerMove(0, {start.x, start.y + (offset < 0.0f ? -offset : offset)});
    };
    tindrel::bench::RunSteadyFrames(state, frame, WarmFrames * 4);
}
BENCHMARK(BM_DragFrameScreen1000);

}  // namespace
