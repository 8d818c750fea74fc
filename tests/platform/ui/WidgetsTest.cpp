/*
 * These tests drive the widgets directly or through simulated pointer input and check both their
 * values and the nodes they control. Widgets hold links to other nodes, such as a checkmark, a
 * fill or a scroll content, and a change of value shows up as a change in those nodes. Layout is a
 * separate step: positions and sizes are only compared after Apply or RebuildLayouts has run. The
 * two list tests share ListRig, which builds a scrollable column of rows on a canvas.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/ui/input/EventSystem.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/LayoutElement.h"
#include "platform/ui/widgets/LayoutGroup.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"
#include "tests/platform/ui/UiTestKit.h"

namespace tindrel::ui {
namespace {

using testing::AddBox;
using testing::CanvasRig;

TEST(WidgetsTest, APasswordFieldShowsOnlyMasksAndKeepsItsTextOutOfTheLog) {
    core::LogCapture log;
    EventSystem events;
    CanvasRig canvas(events);
    // The field is centred on the 400 x 300 canvas, so a press at {200, 150} hits it.
    Node& node = AddBox(*canvas.Root, "Password", {200, 150}, {200, 50});
    auto& display = node.AddChild("Text").AddComponent<Text>();
    Node& placeholder = node.AddChild("Placeholder");
    auto& field = node.AddComponent<InputField>();
    field.ContentType = InputContentType::Password;
    // Links are taken with shared_from_this, which requires that a shared pointer already owns the
    // node. AddChild sees to that.
    field.TextComponent = display.GetNode().shared_from_this();
    field.Placeholder = placeholder.shared_from_this();
    // The members above are plain assignments, so Refresh is what brings the display and the
    // placeholder in line with them.
    field.Refresh();
    EXPECT_TRUE(placeholder.ActiveSelf());

    field.InsertText("ignored");  // not focused yet
    events.PointerDown(0, {200, 150});
    events.PointerUp(0, {200, 150});
    ASSERT_TRUE(field.IsFocused());
    field.InsertText("s3cr");
    field.InsertText("\xC3\xA9t");  // "ét": two characters, three bytes
    EXPECT_EQ(field.GetText(), "s3cr\xC3\xA9t");
    // One mask stands for one character, not one byte: the text has 7 bytes but 6 characters.
    EXPECT_EQ(display.Value, "******");
    EXPECT_FALSE(placeholder.ActiveSelf());
    // The first deletion takes the "t" and the second both bytes of the "é". Removing a single
    // byte would leave broken UTF-8 behind.
    field.DeleteBackward();
    field.DeleteBackward();
    EXPECT_EQ(field.GetText(), "s3cr");
    EXPECT_EQ(display.Value, "****");

    // The same text is readable once the type is Standard, which proves that only the display was
    // masked. It must still be absent from the log.
    field.ContentType = InputContentType::Standard;
    field.Refresh();
    EXPECT_EQ(display.Value, "s3cr");
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find("s3cr"), std::string::npos) << line;
}

TEST(WidgetsTest, TogglesAndSlidersDriveTheirCheckmarkAndFill) {
    auto root = Node::Create("Root");
    Node& check = root->AddChild("Check");
    auto& toggle = root->AddComponent<Toggle>();
    toggle.Checkmark = check.shared_from_this();
    std::vector<bool> toggled;
    auto toggleSubscription = toggle.OnValueChanged().Subscribe([&](bool value) { toggled.push_back(value); });
    toggle.SetIsOn(true);
    // Setting the value it already has raises no event, and the silent setter below moves the
    // checkmark without one. That leaves a single true in the list.
    toggle.SetIsOn(true);
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_EQ(toggled, (std::vector<bool>{true}));
    EXPECT_FALSE(check.ActiveSelf());

    Node& fill = root->AddChild("Fill");
    auto& slider = root->AddComponent<Slider>();
    slider.FillRect = fill.shared_from_this();
    slider.SetRange(10.0f, 0.0f);  // put in order
    slider.WholeNumbers = true;
    // Whole numbers round 2.6 to 3. On the range 0 to 10 that is 0.3, which becomes the right
    // anchor of the fill.
    slider.SetValue(2.6f);
    EXPECT_FLOAT_EQ(slider.Value(), 3.0f);
    EXPECT_FLOAT_EQ(fill.Transform().AnchorMax.x, 0.3f);
    slider.SetValue(99.0f);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 1.0f);
    // An empty range pulls the value to its only point. The normalized value is then defined as 0,
    // where (5 - 5) / (5 - 5) would give NaN.
    slider.SetRange(5.0f, 5.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 5.0f);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.0f);
}

TEST(WidgetsTest, FillAmountsAndAlphasStayInRange) {
    auto root = Node::Create("Root");
    Node& child = root->AddChild("Child");
    auto& image = child.AddComponent<Image>();
    image.SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1.0f);
    // NaN compares false with everything, so a clamp made of comparisons alone might let it
    // through. The setter has to turn it into 0.
    image.SetFillAmount(std::nanf(""));
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.0f);

    root->AddComponent<CanvasGroup>().SetAlpha(0.5f);
    // The alpha is clamped to 0 before it is used. The effective alpha multiplies the groups from
    // the node up to the root: 0.5 * 0 = 0, and later 0.5 * 0.5 = 0.25.
    child.AddComponent<CanvasGroup>().SetAlpha(-1.0f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(child), 0.0f);
    child.GetComponent<CanvasGroup>()->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(child), 0.25f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*root), 0.5f);
}

// A list as a screen holds one: a viewport 100 high and a content of rows laid out top-down.
struct ListRig {
    ListRig() : canvas(events) {
        Node& list = AddBox(*canvas.Root, "List", {200, 150}, {120, 100});
        Node& viewport = list.AddChild("Viewport");
        // Anchors on opposite corners with a zero SizeDelta make the viewport exactly as large as
        // the list.
        viewport.Transform().AnchorMin = {0, 0};
        viewport.Transform().AnchorMax = {1, 1};
        viewport.Transform().SizeDelta = {0, 0};
        content = &viewport.AddChild("Content");
        // The content spans the viewport's width and hangs from its top edge. With the pivot on
        // that edge too, it grows downwards as rows are added.
        content->Transform().AnchorMin = {0, 1};
        content->Transform().AnchorMax = {1, 1};
        content->Transform().Pivot = {0.5f, 1};
        content->Transform().SizeDelta = {0, 0};
        auto& layout = content->AddComponent<VerticalLayoutGroup>();
        layout.Pad = Padding{5, 5, 10, 10};
        layout.Spacing = 4;
        layout.FitContent = true;
        for (int i = 0; i < 6; ++i) {
            // The position is left at zero because the layout sets it. The width of 110 is the
            // list's 120 less 5 of padding on each side.
            Node& row = AddBox(*content, "Row" + std::to_string(i), {0, 0}, {110, 30});
            row.Transform().Pivot = {0.5f, 0.5f};
        }
        scroll = &list.AddComponent<ScrollRect>();
        scroll->Content = content->shared_from_this();
        scroll->Viewport = viewport.shared_from_this();
        // Until this runs the content has no height, so it comes last, when the rows and the
        // scroll links are in place.
        RebuildLayouts(*canvas.Root);
    }

    // Members are built in the order they are declared, and the canvas registers its raycaster
    // with the events in its constructor. This one has to stay first.
    EventSystem events;
    CanvasRig canvas;
    Node* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST(WidgetsTest, AVerticalLayoutStacksRowsAndFitsItsContentToThem) {
    ListRig rig;
    // 6 rows of 30, 5 gaps of 4, padding 10 above and below.
    EXPECT_FLOAT_EQ(rig.content->Size().y, 6 * 30 + 5 * 4 + 20);
    const Rect viewport = rig.scroll->ViewportNode().WorldRect();
    const Rect first = rig.content->Find("Row0")->WorldRect();
    const Rect second = rig.content->Find("Row1")->WorldRect();
    EXPECT_FLOAT_EQ(first.y + first.height, viewport.y + viewport.height - 10);
    EXPECT_FLOAT_EQ(first.x, viewport.x + 5);
    EXPECT_FLOAT_EQ(second.y + second.height, first.y - 4);

    // An inactive row takes up neither height nor a gap, so five rows and four gaps remain: 30 +
    // 50 + 90 + 16 + 20 = 206.
    rig.content->Find("Row1")->SetActive(false);
    rig.content->Find("Row2")->AddComponent<LayoutElement>().PreferredHeight = 50;
    RebuildLayouts(*rig.canvas.Root);
    EXPECT_FLOAT_EQ(rig.content->Size().y, 30 + 50 + 3 * 30 + 4 * 4 + 20);
    EXPECT_FLOAT_EQ(rig.content->Find("Row2")->WorldRect().height, 50);
    // The rect of Row0 was read before the rebuild and still holds, because the content is fixed
    // at its top. Row2 now follows it directly.
    EXPECT_FLOAT_EQ(rig.content->Find("Row2")->WorldRect().y + 50, first.y - 4);
}

TEST(WidgetsTest, AGridFillsRowsFromTheUpperLeft) {
    auto root = Node::Create("Root");
    // A node without a parent and with its pivot in the lower-left corner has its world rect start
    // at {0, 0}, which keeps the expected numbers simple.
    root->Transform().Pivot = {0, 0};
    root->Transform().SizeDelta = {230, 400};
    auto& grid = root->AddComponent<GridLayoutGroup>();
    grid.CellSize = {100, 50};
    grid.Spacing = {10, 5};
    for (int i = 0; i < 5; ++i) root->AddChild("Cell" + std::to_string(i));
    grid.Apply();
    // Two cells need 100 + 10 + 100 = 210 of the 230 available, and a third would need 320.
    EXPECT_EQ(grid.Columns(5, 230), 2);
    // Rows count down from the top edge at 400: the first starts at 400 - 50 = 350, the next at
    // 350 - 5 - 50 = 295, the last at 240.
    const struct {
        const char* Name;
        Rect World;
    } cells[] = {{"Cell0", {0, 350, 100, 50}}, {"Cell1", {110, 350, 100, 50}}, {"Cell2", {0, 295, 100, 50}}, {"Cell4", {0, 240, 100, 50}}};
    for (const auto& cell : cells) {
        SCOPED_TRACE(cell.Name);
        EXPECT_EQ(root->Find(cell.Name)->WorldRect(), cell.World);
    }
    grid.Constraint = GridConstraint::FixedColumnCount;
    // A fixed count wins over the available width, so the third cell starts at 2 * (100 + 10) =
    // 220 and reaches past the right edge.
    grid.ConstraintCount = 3;
    grid.Apply();
    EXPECT_EQ(root->Find("Cell2")->WorldRect(), (Rect{220, 350, 100, 50}));
}

TEST(WidgetsTest, AScrollRectMapsItsNormalizedPositionToTheContentAndClampsDrags) {
    ListRig rig;
    // The content is 220 high and the viewport shows 100, so 120 stay hidden. All offsets below
    // are parts of that.
    const float hidden = rig.content->Size().y - 100.0f;
    ASSERT_GT(hidden, 0.0f);
    EXPECT_FLOAT_EQ(rig.scroll->VerticalNormalizedPosition(), 1.0f);  // the top shows first

    // Position 0 is the end of the list, where the lower edges of content and viewport meet. The
    // offset grows the other way: at 0.5 it is 60, at 0 it is 120.
    rig.scroll->SetVerticalNormalizedPosition(0.0f);
    const Rect viewport = rig.scroll->ViewportNode().WorldRect();
    EXPECT_FLOAT_EQ(rig.content->WorldRect().y, viewport.y);
    rig.scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(rig.content->Transform().AnchoredPosition.y, hidden * 0.5f);

    // Dragging up by 30 pixels scrolls the content up by 30, but never past its end.
    rig.events.PointerDown(0, {200, 150});
    // The drag counts from the press at 150, so both steps together move the content by 30, from
    // 60 to 90.
    rig.events.PointerMove(0, {200, 165});
    rig.events.PointerMove(0, {200, 180});
    EXPECT_NEAR(rig.content->Transform().AnchoredPosition.y, hidden * 0.5f + 30.0f, 1e-3f);
    // The pointer is now far outside the canvas, yet the drag goes on and stops at the full 120.
    rig.events.PointerMove(0, {200, 900});
    rig.events.PointerUp(0, {200, 900});
    EXPECT_NEAR(rig.scroll->VerticalNormalizedPosition(), 0.0f, 1e-5f);
    EXPECT_NEAR(rig.content->Transform().AnchoredPosition.y, hidden, 1e-3f);
}

}  // namespace
}  // namespace tindrel::ui
