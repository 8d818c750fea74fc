/*
 * Sends pointer taps through the stage to the WorldSpaceUi screen and counts which buttons of a
 * separate game world get pressed. The controller turns a tap on its catcher into a raycast
 * through the game camera and presses the button whose collider is hit, if that collider is on the
 * world-space layer. The fixture adds the world as a second root of the same scene, and Button
 * fills it with counted buttons. A last test covers the layer masks that such a raycast selects
 * by.
 */
#include "ui/gameplay/scene/WorldSpaceUiController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/camera/ICamera.h"
#include "platform/ui/physics/Collider2D.h"
#include "platform/ui/physics/Raycaster.h"
#include "platform/ui/scene/Node.h"
#include "ui/framework/scene/LayerMasks.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/framework/stage/ScreenCameras.h"
#include "ui/gameplay/track/SceneComponents.h"

namespace tindrel {
namespace {

// The catcher shown on a canvas of the reference size, over a game world of
// world-space buttons laid out in screen pixels, as the game camera sees it.
struct WorldTaps : ::testing::Test {
    WorldTaps() {
        auto canvas = stage->AddCanvas("Canvas", 0);
        auto view = std::make_shared<WorldSpaceUiView>(stage->Screens().Instantiate("WorldSpaceUi", canvas.get()));
        // The aliasing shared_ptr points at the scene inside the stage but shares ownership of the
        // stage itself, so the raycaster keeps the whole stage alive and never deletes the scene
        // on its own.
        auto raycaster =
            std::make_shared<ui::physics::Raycaster>(std::shared_ptr<const ui::UiScene>(stage, &stage->Scene()));
        controller = std::make_shared<WorldSpaceUiController>(view, MakeGameCamera(), raycaster);
        controller->Initialize();
        controller->SetState(UiControllerState{true, true, 0});
        // A root without size brings all anchors of its children to one point, so a button's
        // position does not depend on the size of its parent.
        world->Transform().SizeDelta = {0.0f, 0.0f};
        stage->Scene().AddRoot(world);
        stage->LateTick();
    }

    // A world-space button of the game world, counting its presses.
    int& Button(const std::string& name, ui::Vector2 centre, int layer) {
        ui::Node& node = world->AddChild(name);
        node.Transform().AnchorMin = node.Transform().AnchorMax = {0.0f, 0.0f};
        node.Transform().SizeDelta = {100.0f, 100.0f};
        node.Transform().AnchoredPosition = centre;
        node.AddComponent<ui::physics::Collider2D>().Layer = layer;
        auto& behaviour = node.AddComponent<ButtonBehaviour>();
        // Each counter has its own heap allocation. The reference handed out and the pointer in
        // the callback stay valid when a later Button call makes the vector grow.
        presses.push_back(std::make_unique<int>(0));
        int* count = presses.back().get();
        subscriptions.push_back(behaviour.Subscribe([count] { ++*count; }));
        return *count;
    }

    void Tap(ui::Vector2 at) {
        stage->Events().PointerDown(0, at);
        stage->Events().PointerUp(0, at);
    }

    std::shared_ptr<UiStage> stage =
        std::make_shared<UiStage>(std::filesystem::path(TINDREL_SOURCE_DIR) / "content", nullptr);
    std::shared_ptr<ui::Node> world = ui::Node::Create("World");
    std::shared_ptr<WorldSpaceUiController> controller;
    std::vector<std::unique_ptr<int>> presses;
    // Declared after the counters and therefore destroyed before them.
    std::vector<rx::Disposable> subscriptions;
};

TEST_F(WorldTaps, ATapPressesTheWorldSpaceButtonUnderItOnTheWorldSpaceLayerOnly) {
    int& platform = Button("CoachPlatform", {200.0f, 300.0f}, LayerMasks::WorldSpaceUiLayer);
    int& other = Button("OtherLayer", {500.0f, 300.0f}, 3);
    // Ten units off the centre on both axes, well within the button's 100 by 100, so a hit does
    // not need the exact centre.
    Tap({210.0f, 290.0f});
    EXPECT_EQ(platform, 1);
    // This is the exact centre of the other button, which leaves its layer as the only reason for
    // the missing press.
    Tap({500.0f, 300.0f});
    EXPECT_EQ(other, 0) << "a collider of another layer is not pressed";
    Tap({360.0f, 900.0f});
    EXPECT_EQ(platform, 1) << "a tap on empty world presses nothing";

    // A collider without a button on the layer, over the button, takes the tap and presses nothing.
    ui::Node& cover = world->AddChild("Cover");
    cover.Transform().AnchorMin = cover.Transform().AnchorMax = {0.0f, 0.0f};
    cover.Transform().AnchoredPosition = {200.0f, 300.0f};
    cover.AddComponent<ui::physics::Collider2D>().Layer = LayerMasks::WorldSpaceUiLayer;
    Tap({200.0f, 300.0f});
    EXPECT_EQ(platform, 1);
}

TEST_F(WorldTaps, TheCatcherTakesOnlyTapsWhileItsWindowShowsIt) {
    int& platform = Button("CoachPlatform", {200.0f, 300.0f}, LayerMasks::WorldSpaceUiLayer);
    // Nothing else changes between the two taps, so the state alone decides whether the same point
    // presses the button.
    controller->SetState(UiControllerState{false, false, 0});
    Tap({200.0f, 300.0f});
    EXPECT_EQ(platform, 0);
    controller->SetState(UiControllerState{true, true, 0});
    Tap({200.0f, 300.0f});
    EXPECT_EQ(platform, 1);
}

TEST(LayerMasksTest, TheWorldSpaceMaskIsItsOneLayerAndUnknownNamesAreLeftOut) {
    EXPECT_EQ(LayerMasks::WorldSpaceUiMask.Value(), 1 << LayerMasks::WorldSpaceUiLayer);
    EXPECT_EQ(LayerMasks::WorldSpaceUiMask.Value(), 1 << 8) << "read again, the kept value";
    // Default is bit 0 and UI is bit 5, which gives 1 + 32 = 33. The unknown name adds no bit.
    EXPECT_EQ(Mask({"Default", "UI", "NoSuchLayer"}).Value(), (1 << 0) | (1 << 5));
    // Since -1 is no valid shift count, a mask has to leave such a name out before it shifts.
    EXPECT_EQ(NameToLayer("NoSuchLayer"), -1);
}

}  // namespace
}  // namespace tindrel
