// The UI scene graph under load: building a screen of about 1,000 nodes, and
// raycasting a pointer through it as every pointer event does. Reports the
// heap allocations per raycast and per pointer frame, counted at the allocator;
// the goal is none once warm. Anchors, measured in the same run: for the
// build, the same tree of plain structs (a name, a rect and the children, one
// allocation per node and name as the scene's); for the raycast and the drag
// frame, the same on a screen of 12 nodes.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/Paired.h"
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

// 1 + 5 * (3 + 25 * 8) = 1,016 nodes.
constexpr int LargePanels = 5;
constexpr int LargeRows = 25;

// The build's anchor: a tree of the same shape and names, of plain structs.
struct PlainNode {
    std::string Name;
    float Rect[4] = {};
    std::vector<std::unique_ptr<PlainNode>> Children;

    PlainNode& Add(std::string name) {
        Children.push_back(std::make_unique<PlainNode>());
        Children.back()->Name = std::move(name);
        return *Children.back();
    }
};

std::unique_ptr<PlainNode> PlainScreen(int panels, int rows) {
    auto root = std::make_unique<PlainNode>();
    root->Name = "Canvas";
    for (int p = 0; p < panels; ++p) {
        PlainNode& content = root->Add("Panel" + std::to_string(p)).Add("Viewport").Add("Content");
        for (int r = 0; r < rows; ++r) {
            PlainNode& row = content.Add("Row" + std::to_string(r));
            row.Add("Icon");
            row.Add("Title");
            row.Add("Subtitle");
            row.Add("Buy").Add("Label");
            row.Add("Badge").Add("Glow");
        }
    }
    return root;
}

std::size_t CountPlain(const PlainNode& node) {
    std::size_t count = 1;
    for (const auto& child : node.Children) count += CountPlain(*child);
    return count;
}

void BM_BuildScreen1000(benchmark::State& state) {
    std::size_t nodes = 0;
    std::size_t plainNodes = 0;
    tindrel::bench::RunPaired(
        state,
        [&] {
            Screen screen(LargePanels, LargeRows);
            nodes = CountNodes(*screen.Root);
            benchmark::DoNotOptimize(screen.Root.get());
        },
        [&] {
            auto plain = PlainScreen(LargePanels, LargeRows);
            plainNodes = CountPlain(*plain);
            benchmark::DoNotOptimize(plain.get());
        },
        0.0, 1);
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["plain_nodes"] = static_cast<double>(plainNodes);
}
BENCHMARK(BM_BuildScreen1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

struct Raycast {
    Raycast(int panels, int rows) : screen(panels, rows) { pointer.Position = {ScreenWidth * 0.5f, ScreenHeight * 0.75f}; }

    void operator()() {
        screen.Events.RaycastAll(pointer, results);
        benchmark::DoNotOptimize(results.data());
    }

    Screen screen;
    PointerEventData pointer;
    std::vector<RaycastResult> results;
};

// Against the same raycast on 1 + 1 * (3 + 1 * 8) = 12 nodes.
void BM_RaycastScreen1000(benchmark::State& state) {
    Raycast large(LargePanels, LargeRows);
    Raycast small(1, 1);
    tindrel::bench::RunSteadyPaired(state, large, small, 0.0, 16, WarmFrames);
    state.counters["nodes"] = static_cast<double>(CountNodes(*large.screen.Root));
    state.counters["hits"] = static_cast<double>(large.results.size());
}
BENCHMARK(BM_RaycastScreen1000)->UseManualTime();

// One frame of a finger dragging a list: the layouts rebuilt, the pointer
// moved (raycast, hover, drag delivery scrolling the list).
struct Drag {
    Drag(int panels, int rows) : screen(panels, rows) { screen.Events.PointerDown(0, start); }

    void operator()() {
        // Back and forth over 200 pixels, so the list keeps scrolling within its bounds.
        offset = offset >= 200.0f ? -200.0f : offset + 2.0f;
        RebuildLayouts(*screen.Root);
        screen.Events.PointerMove(0, {start.x, start.y + (offset < 0.0f ? -offset : offset)});
    }

    Screen screen;
    Vector2 start{ScreenWidth * 0.5f, ScreenHeight * 0.5f};
    float offset = 0.0f;
};

// Against the same frame on the 12-node screen.
void BM_DragFrameScreen1000(benchmark::State& state) {
    Drag large(LargePanels, LargeRows);
    Drag small(1, 1);
    tindrel::bench::RunSteadyPaired(state, large, small, 0.0, 1, WarmFrames * 4);
}
BENCHMARK(BM_DragFrameScreen1000)->UseManualTime();

}  // namespace
