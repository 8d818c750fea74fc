#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/signals/SignalDeclarations.h"
#include "foundation/utils/Holder.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/input/EventSystem.h"
#include "platform/ui/scene/Canvas.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Image.h"
#include "tests/platform/ui/UiTestKit.h"
#include "tests/support/ui/StageRig.h"
#include "ui/framework/services/IUiEventSystem.h"
#include "ui/framework/windows/CustomGraphicRaycaster.h"
#include "ui/framework/windows/UiEventSystem.h"
#include "ui/framework/windows/UiInputInstaller.h"
#include "ui/framework/windows/UiMapperManager.h"

namespace tindrel::testing {
namespace {

// A filtered canvas over a plain one drawn below it: a button with a separate
// text hit target that sticks out over its top edge, and a free box; the lower
// canvas has a box of its own.
struct FilterRig {
    FilterRig() : top(ui::Node::Create("Top")), lower(events, 0, "Lower") {
        auto& canvas = top->AddComponent<ui::Canvas>();
        canvas.SortingOrder = 0;
        canvas.SetScreenSize({400.0f, 300.0f});
        auto& added = top->AddComponent<CustomGraphicRaycaster>();
        raycaster = std::shared_ptr<CustomGraphicRaycaster>(top, &added);
        events.AddRaycaster(raycaster);
        button = &AddBox(*top, "Button", {100, 100}, {80, 40});
        caption = &AddBox(*button, "Caption", {40, 40}, {40, 20});
        free = &AddBox(*top, "Free", {300, 100}, {60, 60});
        below = &AddBox(*lower.Root, "Below", {200, 250}, {60, 40});
        for (ui::Node* node : {button, caption, free, below}) node->AddComponent<EventRecorder>(lines);
    }
    // The names of the nodes a tap at `at` clicks.
    std::vector<std::string> Tap(ui::Vector2 at) {
        lines.clear();
        events.PointerDown(1, at);
        events.PointerUp(1, at);
        std::vector<std::string> clicks;
        for (const auto& line : lines) {
            if (line.ends_with(":click")) clicks.push_back(line.substr(0, line.size() - 6));
        }
        return clicks;
    }

    ui::EventSystem events;
    std::shared_ptr<ui::Node> top;
    CanvasRig lower;
    std::shared_ptr<CustomGraphicRaycaster> raycaster;
    ui::Node* button = nullptr;
    ui::Node* caption = nullptr;
    ui::Node* free = nullptr;
    ui::Node* below = nullptr;
    std::vector<std::string> lines;
};

using Clicks = std::vector<std::string>;

TEST(CustomGraphicRaycasterTest, AnEmptyFilterIsTheStandardRaycast) {
    FilterRig rig;
    EXPECT_EQ(rig.Tap({100, 125}), Clicks{"Caption"});
    EXPECT_EQ(rig.Tap({100, 115}), Clicks{"Caption"});
    EXPECT_EQ(rig.Tap({65, 85}), Clicks{"Button"});
    EXPECT_EQ(rig.Tap({300, 100}), Clicks{"Free"});
    EXPECT_EQ(rig.Tap({200, 250}), Clicks{"Below"});
}

TEST(CustomGraphicRaycasterTest, TapsReachOnlyTheListedNodesOfEveryRaycaster) {
    FilterRig rig;
    rig.raycaster->SetFilter({rig.button->InstanceId()});
    // A child graphic of a listed button is not the button: the tap on its
    // text is dropped, and where the button's own graphic lies below, that passes.
    EXPECT_EQ(rig.Tap({100, 125}), Clicks{});
    EXPECT_EQ(rig.Tap({100, 115}), Clicks{"Button"});
    EXPECT_EQ(rig.Tap({65, 85}), Clicks{"Button"});
    EXPECT_EQ(rig.Tap({300, 100}), Clicks{});
    // The other canvas's hits are filtered too.
    EXPECT_EQ(rig.Tap({200, 250}), Clicks{});

    // A second call widens the list.
    rig.raycaster->SetFilter({rig.free->InstanceId(), rig.below->InstanceId()});
    EXPECT_EQ(rig.Tap({65, 85}), Clicks{"Button"});
    EXPECT_EQ(rig.Tap({300, 100}), Clicks{"Free"});
    EXPECT_EQ(rig.Tap({200, 250}), Clicks{"Below"});

    rig.raycaster->DropFilter();
    EXPECT_EQ(rig.Tap({100, 125}), Clicks{"Caption"});
}

TEST(CustomGraphicRaycasterTest, TheIdMinusOneBlocksEveryTap) {
    FilterRig rig;
    rig.raycaster->SetFilter({-1});
    for (ui::Vector2 at : {ui::Vector2{100, 125}, ui::Vector2{65, 85}, ui::Vector2{300, 100}, ui::Vector2{200, 250}}) {
        EXPECT_EQ(rig.Tap(at), Clicks{});
    }
}

TEST(EventSystemSwitchTest, SwitchedOffNoPointerEventReachesTheUiAndNoGestureIsLeftHalfDone) {
    FilterRig rig;
    // Pressed while on, switched off mid-press: the press ends at once and the release clicks nothing.
    rig.events.PointerDown(1, {300, 100});
    rig.lines.clear();
    rig.events.SetEnabled(false);
    EXPECT_EQ(rig.lines, (std::vector<std::string>{"Free:up", "Free:exit"}));
    rig.lines.clear();
    rig.events.PointerUp(1, {300, 100});
    rig.events.PointerDown(2, {65, 85});
    rig.events.PointerMove(2, {70, 85});
    EXPECT_TRUE(rig.lines.empty());

    // Pressed while off, released once on: no click from half a gesture.
    rig.events.SetEnabled(true);
    rig.events.PointerUp(2, {65, 85});
    for (const auto& line : rig.lines) EXPECT_FALSE(line.ends_with(":click")) << line;
    EXPECT_EQ(rig.Tap({65, 85}), Clicks{"Button"});
}

TEST(EventSystemSwitchTest, SwitchingOffEndsADrag) {
    FilterRig rig;
    rig.events.PointerDown(1, {300, 100});
    rig.events.PointerMove(1, {320, 100});
    rig.lines.clear();
    rig.events.SetEnabled(false);
    EXPECT_NE(std::find(rig.lines.begin(), rig.lines.end(), "Free:end"), rig.lines.end());
}

TEST(UiInputInstallerTest, BindsTheFilterTheMapperAndTheInputSwitchOfTheScene) {
    ContentFolder content;
    auto stage = std::make_shared<UiStage>(content.Root(), nullptr);
    di::Container scene;
    DeclareWindowSignals(scene);
    scene.Bind<UiStage>().FromInstance(stage);
    scene.Bind<SceneCanvases>().AsSingle();
    auto holder = std::make_shared<Holder<IUiEventSystem>>();
    scene.Bind<IHolder<IUiEventSystem>>().FromInstance(holder);
    auto canvas = stage->AddCanvas<CustomGraphicRaycaster>("Canvas", 0);
    scene.Resolve<SceneCanvases>()->Add(static_cast<int>(ECanvasId::Ui), canvas);
    InstallUiInput(scene);
    scene.Start();

    EXPECT_EQ(scene.Resolve<IUiFilter>().get(), canvas->GetComponent<CustomGraphicRaycaster>());
    EXPECT_NE(scene.Resolve<UiMapperManager>(), nullptr);
    ASSERT_NE(holder->GetObject(), nullptr);
    holder->GetObject()->SetEnabled(false);
    EXPECT_FALSE(stage->Events().IsEnabled());

    // The stage outlives the scene: its end leaves the input on.
    scene.Dispose();
    EXPECT_TRUE(stage->Events().IsEnabled());
    EXPECT_EQ(holder->GetObject(), nullptr);
}

TEST(UiInputInstallerTest, AMainCanvasWithoutTheFilteringRaycasterIsRefused) {
    StageRig rig;
    DeclareWindowSignals(rig.Container);
    rig.Container.Bind<IHolder<IUiEventSystem>>().To<Holder<IUiEventSystem>>().AsSingle();
    InstallUiInput(rig.Container);
    EXPECT_THROW(rig.Container.Resolve<IUiFilter>(), core::Exception);
}

}  // namespace
}  // namespace tindrel::testing
