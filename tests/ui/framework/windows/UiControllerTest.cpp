/*
 * Checks how a UiController turns state into show and hide calls and into a place among its
 * siblings, alone and inside a window. RecordingView writes its hooks to a shared log, and
 * RecordingCanvas holds the child order the tests rearrange and read back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/ui/RecordingView.h"
#include "ui/framework/windows/UiController.h"
#include "ui/framework/windows/Window.h"

namespace tindrel::testing {
namespace {

using Lines = std::vector<std::string>;

// The order is a template argument so that each order is a type of its own, as the type list of
// LayeredWindow needs.
template <int TOrder>
class OrderController final : public UiController<RecordingView> {
public:
    explicit OrderController(std::shared_ptr<RecordingView> view) : UiController(std::move(view)) {}
    int Order() const override { return TOrder; }
};

class LayeredWindow final : public WindowOf<OrderController<1000>, OrderController<0>, OrderController<-1>> {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "Layered"; }
};

TEST(UiControllerTest, UnchangedFlagsCallNoHookButTheOrderIsAppliedAgain) {
    auto log = std::make_shared<Lines>();
    RecordingCanvas canvas;
    auto view = std::make_shared<RecordingView>("A", log, &canvas);
    RecordingView other("B", log, &canvas);
    OrderController<1> controller(view);

    controller.SetState({true, true, 0});
    // Drops the lines of the first call, so the log shows only what the repeated state causes.
    log->clear();
    canvas.Children = {view.get(), &other};  // something else was drawn over it meanwhile
    controller.SetState({true, true, 0});

    EXPECT_TRUE(log->empty());
    EXPECT_EQ(canvas.DrawOrder(), (Lines{"B", "A"}));
}

TEST(UiControllerTest, AViewWithoutParentKeepsItsPlaceAndBackLeavesTheOrderAlone) {
    auto log = std::make_shared<Lines>();
    // No canvas is passed, so this view has no parent to be ordered in.
    auto view = std::make_shared<RecordingView>("A", log);
    OrderController<1> controller(view);

    controller.SetState({true, false, 0});
    EXPECT_EQ(*log, (Lines{"A.Show"}));
    EXPECT_TRUE(controller.IsActive());
    EXPECT_FALSE(controller.InFocus());

    // Counted after SetState, so that only calls made by Back would change it.
    const int calls = view->SiblingIndexCalls;
    controller.Back();
    EXPECT_EQ(*log, (Lines{"A.Show", "A.Hide"}));
    EXPECT_FALSE(controller.IsActive());
    EXPECT_EQ(view->SiblingIndexCalls, calls);
}

TEST(UiControllerTest, AWindowDrawsItsLowestOrderOnTopAndItsHighestBelowEverything) {
    auto log = std::make_shared<Lines>();
    RecordingCanvas canvas;
    RecordingView background("Background", log, &canvas);
    auto world = std::make_shared<RecordingView>("World1000", log, &canvas);
    auto overlay = std::make_shared<RecordingView>("Overlay0", log, &canvas);
    auto dragged = std::make_shared<RecordingView>("Dragged-1", log, &canvas);
    // The exact reverse of the expected order, so a window that reorders nothing fails. Background
    // has no controller and ends lowest as the others are placed over it.
    canvas.Children = {dragged.get(), overlay.get(), world.get(), &background};
    LayeredWindow window(std::make_shared<OrderController<1000>>(world), std::make_shared<OrderController<0>>(overlay),
                         std::make_shared<OrderController<-1>>(dragged));

    window.SetState({true, true});

    EXPECT_EQ(canvas.DrawOrder(), (Lines{"Background", "World1000", "Overlay0", "Dragged-1"}));
}

}  // namespace
}  // namespace tindrel::testing
