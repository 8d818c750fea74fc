/*
 * Checks which graphics a point hits and in what order, by building canvases and asking the
 * EventSystem for every hit at a position. HitsAt reduces each query to a list of node names,
 * topmost first, which the tests compare with the expected stack. Boxes usually share a centre, so
 * a name missing from the list means its node was excluded and not merely missed. The last test
 * adds a raycaster that edits the result list shared by all raycasters, which makes the order of
 * registration matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/input/EventSystem.h"
#include "platform/ui/input/GraphicRaycaster.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/ui/widgets/Mask.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Text.h"
#include "tests/platform/ui/UiTestKit.h"

namespace tindrel::ui {
namespace {

using testing::AddBox;
using testing::CanvasRig;

// Starts from a fresh pointer with only its position set, so no press or hover state carries over
// between queries. Names keep the order in which RaycastAll leaves the hits. Each hit's Target is
// dereferenced without a check, so this suits queries whose hits all have a node.
std::vector<std::string> HitsAt(EventSystem& events, Vector2 position) {
    PointerEventData pointer;
    pointer.Position = position;
    std::vector<RaycastResult> results;
    events.RaycastAll(pointer, results);
    std::vector<std::string> names;
    for (const auto& hit : results) names.push_back(hit.Target->Name());
    return names;
}

TEST(RaycastTest, HitsComeTopmostFirstByCanvasSortingOrderThenDrawingOrder) {
    EventSystem events;
    CanvasRig low(events, 0, "Low");
    // The highest canvas is created second and the middle one last, so neither creation order nor
    // its reverse gives the expected result.
    CanvasRig high(events, 3, "High");
    CanvasRig middle(events, 1, "Middle");
    AddBox(*low.Root, "LowBack", {200, 150}, {200, 200});
    AddBox(*low.Root, "LowFront", {200, 150}, {100, 100});
    AddBox(*high.Root, "HighBox", {200, 150}, {50, 50});
    // Inner is drawn after its parent and so lies over it, which is why it comes before MiddleBox
    // in the hits.
    AddBox(*middle.Root, "MiddleBox", {200, 150}, {80, 80}).AddChild("Inner").AddComponent<Image>();

    EXPECT_EQ(HitsAt(events, {200, 150}),
              (std::vector<std::string>{"HighBox", "Inner", "MiddleBox", "LowFront", "LowBack"}));
    // Only LowBack, spanning x 100..300, reaches x 130; LowFront starts at 150 and MiddleBox at
    // 160.
    EXPECT_EQ(HitsAt(events, {130, 150}), (std::vector<std::string>{"LowBack"}));
    EXPECT_TRUE(HitsAt(events, {10, 10}).empty());

    // Moving a sibling to the end draws it on top, and so hits it first.
    low.Root->Find("LowBack")->SetAsLastSibling();
    EXPECT_EQ(HitsAt(events, {200, 150}).back(), "LowFront");
}

// Each node is excluded for a different reason but covers the same point, so one empty result
// proves all the reasons at once.
TEST(RaycastTest, InactiveNodesDisabledGraphicsAndNonTargetsAreNotHit) {
    EventSystem events;
    CanvasRig rig(events);
    AddBox(*rig.Root, "Off", {200, 150}, {50, 50}).SetActive(false);
    AddBox(*rig.Root, "Disabled", {200, 150}, {50, 50}).GetComponent<Image>()->SetEnabled(false);
    AddBox(*rig.Root, "Decoration", {200, 150}, {50, 50}).GetComponent<Image>()->RaycastTarget = false;
    rig.Root->AddChild("Label").AddComponent<Text>();  // texts catch nothing by default
    Node& parentOff = AddBox(*rig.Root, "ParentOff", {200, 150}, {50, 50});
    // The child is active itself and has an enabled image; only its parent's state keeps it from
    // being hit.
    parentOff.AddChild("ChildOfOff").AddComponent<Image>();
    parentOff.SetActive(false);
    EXPECT_TRUE(HitsAt(events, {200, 150}).empty());

    rig.Root->SetActive(false);
    // Nothing about this box prevents a hit except the inactive canvas root above it.
    AddBox(*rig.Root, "UnderInactiveCanvas", {200, 150}, {50, 50});
    EXPECT_TRUE(HitsAt(events, {200, 150}).empty());
}

TEST(RaycastTest, CanvasGroupsThatBlockNoRaycastsHideTheirWholeSubtree) {
    EventSystem events;
    CanvasRig rig(events);
    Node& panel = AddBox(*rig.Root, "Panel", {200, 150}, {200, 200});
    AddBox(panel, "Button", {100, 100}, {50, 50});
    auto& group = panel.AddComponent<CanvasGroup>();
    group.SetAlpha(0.0f);  // invisible but still catching
    EXPECT_EQ(HitsAt(events, {200, 150}), (std::vector<std::string>{"Button", "Panel"}));

    // The flag sits on the panel's group, yet the button, which has no group of its own,
    // disappears from the hits too.
    group.BlocksRaycasts = false;
    EXPECT_TRUE(HitsAt(events, {200, 150}).empty());
    // BlocksRaycasts is still false here. Both hits return because a disabled group has no say.
    group.SetEnabled(false);
    EXPECT_EQ(HitsAt(events, {200, 150}).size(), 2u);
}

TEST(RaycastTest, MasksAndScrollViewportsClipHitsToTheirRect) {
    EventSystem events;
    CanvasRig rig(events);
    Node& masked = AddBox(*rig.Root, "Masked", {100, 150}, {100, 100});
    masked.AddComponent<Mask>();
    // The mask covers x 50..150 in canvas coordinates, so x 140 lies inside both boxes, while x
    // 170 is on the overhang but outside the mask.
    AddBox(masked, "Overhang", {100, 50}, {100, 20});  // spans x 100..200; the mask ends at 150
    Node& scroll = rig.Root->AddChild("Scroll");
    scroll.Transform().AnchorMin = scroll.Transform().AnchorMax = {0, 0};
    scroll.Transform().AnchoredPosition = {300, 150};
    scroll.Transform().SizeDelta = {100, 100};
    Node& viewport = scroll.AddChild("Viewport");
    viewport.Transform().SizeDelta = {100, 100};
    auto& scrollRect = scroll.AddComponent<ScrollRect>();
    // The scroll rect clips to this node's rect without a Mask component. Using shared_from_this
    // joins the node's existing ownership; a new shared_ptr made from its address would be a
    // second, conflicting owner.
    scrollRect.Viewport = viewport.shared_from_this();
    AddBox(viewport, "Row", {50, 120}, {100, 60});  // y 90..150 in the viewport, which ends at 100

    EXPECT_EQ(HitsAt(events, {140, 150}), (std::vector<std::string>{"Overhang", "Masked"}));
    EXPECT_TRUE(HitsAt(events, {170, 150}).empty());
    // The viewport spans y 100..200 in canvas coordinates and the row y 190..250, so 195 hits and
    // 210 is clipped. Scroll and Viewport have no image, hence the row alone is listed.
    EXPECT_EQ(HitsAt(events, {300, 195}), (std::vector<std::string>{"Row"}));
    EXPECT_TRUE(HitsAt(events, {300, 210}).empty());
}

// An allow-list over every hit found so far, as the tutorial's input filter needs.
class AllowListRaycaster final : public GraphicRaycaster {
public:
    // Instance ids of the nodes that may be hit. An empty list means no filtering, so blocking
    // everything takes an id that matches no node, as -1 does in the test below.
    std::vector<int> Allowed;

    // The base class adds this canvas's hits first, and the filter then runs over the whole list,
    // including what other raycasters put there. Hits added by a raycaster that runs later would
    // not pass through it.
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override {
        GraphicRaycaster::Raycast(eventData, results);
        if (Allowed.empty()) return;
        std::erase_if(results, [this](const RaycastResult& hit) {
            // Hits that are not valid are kept: the check comes first so that Target is not
            // dereferenced for them.
            return hit.IsValid() && std::find(Allowed.begin(), Allowed.end(), hit.Target->InstanceId()) == Allowed.end();
        });
    }
};

TEST(RaycastTest, AFilteringRaycasterRemovesHitsIncludingThoseOfEarlierRaycasters) {
    EventSystem events;
    CanvasRig popup(events, 5, "Popup");
    AddBox(*popup.Root, "PopupBox", {200, 150}, {60, 60});
    auto main = Node::Create("Main");
    main->AddComponent<Canvas>().SetScreenSize({400, 300});
    auto& filter = main->AddComponent<AllowListRaycaster>();
    // This shared_ptr points at the component but shares ownership of the node main. The component
    // belongs to its node, so giving it a separate owner would delete it twice.
    events.AddRaycaster(std::shared_ptr<IRaycaster>(main, &filter));
    Node& button = AddBox(*main, "Button", {200, 150}, {100, 100});
    Node& label = AddBox(button, "Label", {50, 50}, {40, 40});

    EXPECT_EQ(HitsAt(events, {200, 150}), (std::vector<std::string>{"PopupBox", "Label", "Button"}));
    filter.Allowed = {button.InstanceId()};
    // A child of the allowed node is not the allowed node: a tap on it is dropped.
    EXPECT_EQ(HitsAt(events, {200, 150}), (std::vector<std::string>{"Button"}));
    // The label spans y 130..170, so this point is on the button but below its label.
    EXPECT_EQ(HitsAt(events, {220, 120}), (std::vector<std::string>{"Button"}));
    filter.Allowed = {-1};
    EXPECT_TRUE(HitsAt(events, {200, 150}).empty());
    (void)label;
}

}  // namespace
}  // namespace tindrel::ui
