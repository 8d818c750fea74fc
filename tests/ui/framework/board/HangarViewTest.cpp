/*
 * Drives hangar views with simulated pointer events on a real stage and checks the drag and tap
 * records they send. The fixture lays out two hangars, a runway, a trash bin and a plain panel,
 * and its listeners append to drags and uses. A test takes a node's centre, sends a press, moves
 * and a release there through the stage's events, then reads those two lists. The last test needs
 * no fixture and covers the image that follows the pointer during a drag.
 */
#include "ui/framework/board/HangarView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/di/Container.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "ui/framework/board/DragableHangarView.h"
#include "ui/framework/board/DropTargetViews.h"
#include "ui/framework/board/HangarsView.h"
#include "ui/framework/helpers/HangarHelper.h"
#include "ui/framework/stage/UiStage.h"

namespace tindrel {
namespace {

// Two hangar views of the real screen on a canvas, with a runway, a trash bin
// and a plain panel beside them, and what their callbacks heard.
class HangarViewPointer : public ::testing::Test {
protected:
    void SetUp() override {
        container.Bind<UiStage>().FromInstance(stage);
        canvas = stage->AddCanvas("Canvas", 0);
        HangarViewFactory factory(container, HangarView::ScreenName);
        for (int i = 0; i < 2; ++i) {
            auto view = factory.Create();
            view->Root().SetParent(canvas.get(), false);
            // The two views stand side by side at x = -200 and x = 0, both at y = -300, well below
            // the targets at y = 200.
            view->Root().Transform().AnchoredPosition = {-200.0f + 200.0f * static_cast<float>(i), -300.0f};
            // The position in the list is also the index reported in drag records, so views[1] as
            // a target gives 1.
            view->SetIndex(i);
            view->Show();
            // The listeners write into the fixture's own lists, which keep the order in which the
            // records arrive.
            view->Listen([this](const SignalHangarDrag& drag) { drags.push_back(drag); },
                         [this](int index) { uses.push_back(index); });
            views.push_back(view);
        }
        runway = std::make_shared<RunwayView>(Target("Runway", {0.0f, 200.0f}));
        trashbin = std::make_shared<TrashbinView>(Target("Trashbin", {250.0f, 200.0f}));
        // No view is made over this node, so the pointer hits an image there that has no hangar
        // index.
        Target("Panel", {-250.0f, 200.0f});
        stage->LateTick();
    }

    // A target node with a raycast image as its child.
    std::shared_ptr<ui::Node> Target(const std::string& name, ui::Vector2 at) {
        ui::Node& node = canvas->AddChild(name);
        node.Transform().AnchoredPosition = at;
        node.Transform().SizeDelta = {150.0f, 100.0f};
        ui::Node& image = node.AddChild("Image");
        // The anchors span the parent and the size delta is zero, so the image covers the node's
        // whole 150 by 100 area. Its centre, where the tests release, is therefore sure to lie on
        // the image.
        image.Transform().AnchorMin = {0.0f, 0.0f};
        image.Transform().AnchorMax = {1.0f, 1.0f};
        image.Transform().SizeDelta = {0.0f, 0.0f};
        image.AddComponent<ui::Image>();
        // Gives shared ownership of a node that the canvas already holds, and not a second,
        // separate owner.
        return node.shared_from_this();
    }

    ui::Vector2 Centre(const ui::Node& node) const { return node.WorldRect().Center(); }

    // Makes a full gesture with pointer 0: a press, a move to the midpoint, a move to the end and
    // a release at that same end. From (0, 0) to (100, 40) the midpoint is (50, 20).
    void DragTo(ui::Vector2 from, ui::Vector2 to) {
        auto& events = stage->Events();
        events.PointerDown(0, from);
        events.PointerMove(0, {(from.x + to.x) / 2.0f, (from.y + to.y) / 2.0f});
        events.PointerMove(0, to);
        events.PointerUp(0, to);
    }

    std::shared_ptr<UiStage> stage = std::make_shared<UiStage>(std::string(TINDREL_SOURCE_DIR) + "/content", nullptr);
    di::Container container;
    std::shared_ptr<ui::Node> canvas;
    std::vector<std::shared_ptr<HangarView>> views;
    std::shared_ptr<RunwayView> runway;
    std::shared_ptr<TrashbinView> trashbin;
    std::vector<SignalHangarDrag> drags;
    std::vector<int> uses;
};

// One drag from hangar 0 is repeated for five places of release, and the last record must name
// what lay there.
TEST_F(HangarViewPointer, AReleaseNamesTheIndexOfTheTargetUnderThePointer) {
    struct Case {
        const char* Over;
        ui::Vector2 At;
        int To;
    };
    // Child(4) is the panel by the order of SetUp: the two hangars are 0 and 1, the runway 2 and
    // the trash bin 3. Adding a node before the panel shifts this index. The first case uses a
    // point far off in a corner, away from the nodes that SetUp placed.
    const Case cases[] = {{"nothing", {700.0f, 1270.0f}, HangarHelper::NoObject},
                          {"a panel of no index", Centre(canvas->Child(4)), HangarHelper::NoHangarView},
                          {"the runway", Centre(runway->Root()), HangarHelper::Runway},
                          {"the trash bin", Centre(trashbin->Root()), HangarHelper::TrashBin},
                          {"the other hangar", Centre(views[1]->Root()), 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Over);
        // Emptied for each case, as front() and back() would otherwise read records of the case
        // before.
        drags.clear();
        DragTo(Centre(views[0]->Root()), c.At);
        // The first and last records must be different ones, so fewer than two stops the test
        // before they are read. The number of records between them is left open.
        ASSERT_GE(drags.size(), 2u);
        EXPECT_EQ(drags.front().DragState, DragState::Begin);
        EXPECT_EQ(drags.front().ToHangarIndex, HangarHelper::OnlyMove);
        EXPECT_EQ(drags.back().DragState, DragState::End);
        EXPECT_EQ(drags.back().FromHangarIndex, 0);
        EXPECT_EQ(drags.back().ToHangarIndex, c.To);
        EXPECT_FLOAT_EQ(drags.back().DragPosition.x, c.At.x);
    }
    // Checked after the whole loop: a drag released away from its own hangar must not count as a
    // tap in any of the cases.
    EXPECT_TRUE(uses.empty());
}

// The pointer leaves hangar 0, crosses empty canvas, comes back and is released. Exactly three
// records may result: the start, one drag for the move back over the hangar, and the end.
TEST_F(HangarViewPointer, MovesOverNothingSendNothingAndAReleaseOnItsOwnHangarIsATap) {
    auto& events = stage->Events();
    const ui::Vector2 own = Centre(views[0]->Root());
    events.PointerDown(0, own);
    events.PointerMove(0, {own.x + 30.0f, own.y + 400.0f});  // over the empty canvas
    events.PointerMove(0, {own.x + 5.0f, own.y});
    events.PointerUp(0, own);
    ASSERT_EQ(drags.size(), 3u);
    EXPECT_EQ(drags[1].DragState, DragState::Drag);
    EXPECT_FLOAT_EQ(drags[1].DragPosition.x, own.x + 5.0f);
    // The release names the hangar's own index, 0, and the same release must also reach the use
    // listener once.
    EXPECT_EQ(drags[2].ToHangarIndex, 0);
    EXPECT_EQ(uses, std::vector<int>{0});
}

// With dragging off, the same gesture across to the other hangar must leave no record, while a
// press and release in place still taps.
TEST_F(HangarViewPointer, AnUndraggableHangarSendsNoRecordButItsButtonStillTaps) {
    views[0]->SetDragable(false);
    DragTo(Centre(views[0]->Root()), Centre(views[1]->Root()));
    EXPECT_TRUE(drags.empty());
    stage->Events().PointerDown(0, Centre(views[0]->Root()));
    stage->Events().PointerUp(0, Centre(views[0]->Root()));
    // One entry for both gestures, so the earlier drag across to the other hangar made no tap
    // either.
    EXPECT_EQ(uses, std::vector<int>{0});
    // Pointer events before Listen call nothing.
    auto fresh = HangarViewFactory(container, HangarView::ScreenName).Create();
    // This view was never given listeners, so the call has to cope with their absence.
    EXPECT_NO_THROW(fresh->OnPointerEnter());
}

TEST_F(HangarViewPointer, ANewItemSpritePushesThePreviousIntoTheOldItemImages) {
    views[0]->SetItemSprite(Sprite("unit_1"));
    views[0]->SetItemSprite(Sprite("unit_2"));
    EXPECT_EQ(views[0]->ItemSprite().Sprite, "unit_2");
    // After unit_1 and then unit_2 the current image holds unit_2, and the old images must all
    // have taken over unit_1.
    for (ui::Image* old : views[0]->OldItemSprites()) EXPECT_EQ(old->Sprite, "unit_1");
    // Setting a sprite does not switch the image on.
    EXPECT_FALSE(views[0]->ItemSprite().Enabled()) << "shown empty until filled";
}

TEST(DragableHangarViewTest, ItsImageFollowsThePointerAndTakesNoHits) {
    auto stage = std::make_shared<UiStage>(std::string(TINDREL_SOURCE_DIR) + "/content", nullptr);
    auto canvas = stage->AddCanvas("Canvas", 0);
    DragableHangarView view(stage->Screens().Instantiate(DragableHangarView::ScreenName, canvas.get()));
    // The image lies under the pointer during a drag. If it took hits, it would stand in the way
    // of the hangar or target below it.
    EXPECT_FALSE(view.ItemImage().RaycastTarget);
    view.Show();
    // Showing the view does not show the image yet; the first OnDrag does, once there is a
    // position for it.
    EXPECT_FALSE(view.ItemImage().Enabled());
    view.OnDrag(120.0f, 300.0f);
    EXPECT_TRUE(view.ItemImage().Enabled());
    // The pointer's coordinates become the image's world position unchanged, with no offset or
    // scaling.
    EXPECT_FLOAT_EQ(view.ItemImage().GetNode().WorldPosition().x, 120.0f);
    EXPECT_FLOAT_EQ(view.ItemImage().GetNode().WorldPosition().y, 300.0f);
    view.EndDrag();
    EXPECT_FALSE(view.ItemImage().Enabled());
}

}  // namespace
}  // namespace tindrel
