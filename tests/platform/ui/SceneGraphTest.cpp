/*
 * Checks the node tree itself: child order, lookup by path, activity, reparenting and destruction,
 * and the order in which a scene draws its canvases. Parents keep their children in a list whose
 * order is also the sibling index, and many tests move nodes and then read that list back through
 * ChildNames. Tests that look at a node after its destruction first take a shared pointer to it,
 * because leaving the tree would otherwise end its life. Destruction is tested both at once and
 * deferred to the end of an application frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/engine/Application.h"
#include "platform/ui/scene/Canvas.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/scene/UiScene.h"

namespace tindrel::ui {
namespace {

std::vector<std::string> ChildNames(const Node& node) {
    std::vector<std::string> names;
    for (const auto& child : node.Children()) names.push_back(child->Name());
    return names;
}

TEST(SceneGraphTest, ChildrenKeepTheirOrderAndSiblingIndicesMoveThem) {
    auto root = Node::Create("Root");
    for (const char* name : {"A", "B", "C", "D"}) root->AddChild(name);
    EXPECT_EQ(ChildNames(*root), (std::vector<std::string>{"A", "B", "C", "D"}));

    root->Child(0).SetAsLastSibling();
    EXPECT_EQ(ChildNames(*root), (std::vector<std::string>{"B", "C", "D", "A"}));
    // The node is taken out before it is inserted, so the index refers to the final order: A
    // leaves B, C, D and goes in at 1, giving B, A, C, D.
    root->Child(3).SetSiblingIndex(1);
    EXPECT_EQ(ChildNames(*root), (std::vector<std::string>{"B", "A", "C", "D"}));
    root->Child(2).SetSiblingIndex(99);  // clamped
    EXPECT_EQ(ChildNames(*root), (std::vector<std::string>{"B", "A", "D", "C"}));
    root->Child(3).SetAsFirstSibling();
    EXPECT_EQ(ChildNames(*root), (std::vector<std::string>{"C", "B", "A", "D"}));
    EXPECT_EQ(root->Find("A")->SiblingIndex(), 2);
}

TEST(SceneGraphTest, FindFollowsChildNamesIncludingInactiveOnesAndPathNamesTheWayBack) {
    auto root = Node::Create("Shop");
    Node& panel = root->AddChild("Panel");
    panel.AddChild("Close").AddChild("Label");
    Node& second = panel.AddChild("Close");  // a later namesake is never found
    second.AddChild("Other");
    panel.SetActive(false);

    ASSERT_NE(root->Find("Panel/Close/Label"), nullptr);
    EXPECT_EQ(root->Find("Panel/Close/Label")->Path(), "Shop/Panel/Close/Label");
    EXPECT_EQ(root->Find(""), root.get());
    // The search commits to the first child with a matching name and does not go back to try the
    // second "Close", which does have this child.
    EXPECT_EQ(root->Find("Panel/Close/Other"), nullptr);
    // A leading, trailing or doubled slash leaves an empty segment, which matches no child, so
    // such paths fail instead of being tidied up.
    for (const char* path : {"Missing", "Panel/", "/Panel", "Panel//Close", "Panel/Close/Label/Deeper"}) {
        EXPECT_EQ(root->Find(path), nullptr) << path;
    }
}

TEST(SceneGraphTest, ActiveInHierarchyNeedsEveryAncestorActive) {
    auto root = Node::Create("Root");
    Node& middle = root->AddChild("Middle");
    Node& leaf = middle.AddChild("Leaf");
    EXPECT_TRUE(leaf.ActiveInHierarchy());
    middle.SetActive(false);
    EXPECT_TRUE(leaf.ActiveSelf());
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    // Middle is switched back on first, so only the root, two levels up, can be what makes the
    // leaf inactive.
    middle.SetActive(true);
    root->SetActive(false);
    EXPECT_FALSE(leaf.ActiveInHierarchy());
}

TEST(SceneGraphTest, ReparentingRefusesCyclesAndKeepsWorldOrLocalPosition) {
    auto root = Node::Create("Root");
    Node& a = root->AddChild("A");
    a.Transform().AnchoredPosition = {100.0f, 50.0f};
    Node& b = a.AddChild("B");
    b.Transform().AnchoredPosition = {10.0f, 5.0f};
    Node& other = root->AddChild("Other");
    other.Transform().AnchoredPosition = {-30.0f, 0.0f};

    // A node under its own descendant or under itself would form a loop cut off from the root, so
    // both are refused.
    EXPECT_THROW(a.SetParent(&b), core::InvalidOperationException);
    EXPECT_THROW(a.SetParent(&a), core::InvalidOperationException);

    // With true the world position (100 + 10, 50 + 5) = (110, 55) is kept, so the local x becomes
    // 110 - (-30) = 140 under the new parent.
    b.SetParent(&other, true);
    EXPECT_EQ(b.Parent(), &other);
    EXPECT_TRUE(a.Children().empty());
    EXPECT_FLOAT_EQ(b.WorldPosition().x, 110.0f);
    EXPECT_FLOAT_EQ(b.WorldPosition().y, 55.0f);

    // With false the local 140 is kept as it stands, and the node jumps to world x 100 + 140 =
    // 240.
    b.SetParent(&a, false);
    EXPECT_FLOAT_EQ(b.Transform().AnchoredPosition.x, 140.0f);
    EXPECT_FLOAT_EQ(b.WorldPosition().x, 240.0f);
}

TEST(SceneGraphTest, DestroyImmediateTakesTheSubtreeOutAndFiresOnce) {
    auto root = Node::Create("Root");
    Node& panel = root->AddChild("Panel");
    // These shared pointers keep both nodes alive after they leave the tree, so their state can
    // still be read below.
    auto leaf = panel.AddChild("Leaf").shared_from_this();
    auto held = panel.shared_from_this();
    int destroyedEvents = 0;
    auto subscription = leaf->Destroyed().Subscribe([&] { ++destroyedEvents; });

    panel.DestroyImmediate();
    // Destroying again must be harmless: the event count below stays at 1.
    panel.DestroyImmediate();

    EXPECT_TRUE(root->Children().empty());
    EXPECT_TRUE(held->IsDestroyed());
    EXPECT_TRUE(leaf->IsDestroyed());
    EXPECT_EQ(leaf->Parent(), nullptr);
    EXPECT_EQ(destroyedEvents, 1);
    // A destroyed node still held by someone refuses new children and a new parent, so it cannot
    // find its way back into a tree.
    EXPECT_THROW(held->AddChild("Late"), core::InvalidOperationException);
    EXPECT_THROW(leaf->SetParent(root.get()), core::InvalidOperationException);
}

TEST(SceneGraphTest, DestroyThroughTheApplicationWaitsForTheEndOfTheFrame) {
    engine::Application app;
    auto root = Node::Create("Root");
    auto row = root->AddChild("Row").shared_from_this();
    // Set only inside the pump, so the test also fails if the pump does not run.
    bool seenDuringFrame = false;
    auto pump = app.AddPump("Test", [&] {
        // Keeps a later run of the pump from requesting the destruction again and overwriting the
        // flag.
        if (row->IsDestroyed() || root->ChildCount() == 0) return;
        app.Destroy(row);
        // Still in the tree, and still found, until the frame ends.
        seenDuringFrame = root->Find("Row") == row.get() && !row->IsDestroyed();
    });
    app.Step(0.016f);
    EXPECT_TRUE(seenDuringFrame);
    EXPECT_TRUE(row->IsDestroyed());
    EXPECT_EQ(root->Find("Row"), nullptr);
}

TEST(SceneGraphTest, CanvasesAreDrawnBySortingOrderThenByRootOrder) {
    UiScene scene;
    // Creates a root that is active or not from the start and registers it at once, so the order
    // of the calls is the root order that decides ties.
    auto make = [&](const char* name, int order, bool active = true) {
        auto root = Node::Create(name, active);
        root->AddComponent<Canvas>().SortingOrder = order;
        scene.AddRoot(root);
        return root;
    };
    auto high = make("High", 5);
    auto first = make("First", 0);
    auto hidden = make("Hidden", 1, false);
    auto second = make("Second", 0);
    auto low = make("Low", -2);
    // Leaves a gap between First and Third, which share order 0: the destroyed root must vanish
    // from the list without disturbing the order of the others.
    second->DestroyImmediate();
    auto third = make("Third", 0);

    std::vector<Canvas*> canvases;
    scene.CanvasesInDrawOrder(canvases);
    std::vector<std::string> names;
    for (Canvas* canvas : canvases) names.push_back(canvas->GetNode().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Low", "First", "Third", "High"}));
    // A node that already has a parent cannot also be a root.
    EXPECT_THROW(scene.AddRoot(first->AddChild("Nested").shared_from_this()), core::InvalidOperationException);
}

}  // namespace
}  // namespace tindrel::ui
