/*
 * Checks rays against 2D colliders, the camera views, the loading spinner and the keyboard. For
 * the ray tests World builds boxes under one scene root, and its raycaster looks at the scene anew
 * in each call, so a box that was turned or hidden in between counts as it is now. Expected
 * distances run from the ray's start to the side of the box, not to its centre. The spinner and
 * keyboard tests have no such world: they advance a scheduler, a clock or a whole application
 * frame by frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/EngineTime.h"
#include "platform/rx/Scheduler.h"
#include "platform/ui/camera/ACameraView.h"
#include "platform/ui/input/Keyboard.h"
#include "platform/ui/physics/Collider2D.h"
#include "platform/ui/physics/Raycaster.h"
#include "platform/ui/scene/Canvas.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/scene/UiScene.h"
#include "platform/ui/widgets/Loader.h"

namespace tindrel::testing {
namespace {

using ui::physics::Collider2D;
using ui::physics::Physics2D;
using ui::physics::Raycaster;

// A world of boxes on one root, in world units: each box's centre, size and layer.
struct World {
    World() : Root(ui::Node::Create("World")), Scene(std::make_shared<ui::UiScene>()), Cast(Scene) {
        // A root without size: its children's anchors meet at the world's origin.
        Root->Transform().SizeDelta = {0.0f, 0.0f};
        Scene->AddRoot(Root);
    }

    // The layer is a bit number: layer 3 is met by masks containing 1 << 3. The collider returned
    // belongs to its node, and z moves the box along the view of a camera looking down the z axis.
    Collider2D& Box(std::string name, ui::Vector2 centre, ui::Vector2 size, int layer = 0, float z = 0.0f) {
        ui::Node& node = Root->AddChild(std::move(name));
        auto& transform = node.Transform();
        // With both anchors at one point the size below is the box's own size, not an amount added
        // to its parent's.
        transform.AnchorMin = transform.AnchorMax = {0.0f, 0.0f};
        transform.SizeDelta = size;
        transform.AnchoredPosition = centre;
        transform.PositionZ = z;
        auto& collider = node.AddComponent<Collider2D>();
        collider.Layer = layer;
        return collider;
    }

    std::shared_ptr<ui::Node> Root;
    // Must stay declared before Cast, which is constructed from it; members are initialised in the
    // order of declaration.
    std::shared_ptr<ui::UiScene> Scene;
    Raycaster Cast;
};

// A miss converts to false and has no target to take a name from.
std::string NameOf(const ui::physics::RaycastHit2D& hit) { return hit ? hit.Target->Name() : "(none)"; }

TEST(Raycaster2DTest, ARayHitsTheNearestColliderOfItsLayersWithinItsDistance) {
    World world;
    world.Box("Near", {10, 0}, {2, 2});
    world.Box("Far", {20, 0}, {2, 2});
    world.Box("OtherLayer", {5, 0}, {2, 2}, 3);
    world.Box("Behind", {-10, 0}, {2, 2});
    // This box and the next two stand nearer than Near, so each would be hit first if it were not
    // passed over: one has an inactive node, one is disabled and one has no width.
    world.Box("Hidden", {7, 0}, {2, 2}).GetNode().SetActive(false);
    world.Box("Disabled", {8, 0}, {2, 2}).SetEnabled(false);
    world.Box("Flat", {6, 0}, {0, 2});
    // Every bit except that of layer 3.
    const int notLayer3 = ~(1 << 3);

    struct Case {
        const char* What;
        ui::Vector2 Origin, Direction;
        float Distance;
        int Mask;
        std::string Expected;
        float ExpectedDistance;
    };
    // Near is centred at 10 and 2 wide, so its side is at 9: a reach of 8.5 misses it and one of
    // exactly 9 still counts. A direction of length 5 gives the same 9, because distances are in
    // world units. The zero direction and the negative distance start inside Far, yet find
    // nothing.
    const Case cases[] = {
        {"nearest of the mask", {0, 0}, {1, 0}, Physics2D::Infinity, notLayer3, "Near", 9.0f},
        {"layer 3 in the mask", {0, 0}, {1, 0}, Physics2D::Infinity, Physics2D::AllLayers, "OtherLayer", 4.0f},
        {"direction not of unit length", {0, 0}, {5, 0}, Physics2D::Infinity, notLayer3, "Near", 9.0f},
        {"too short", {0, 0}, {1, 0}, 8.5f, notLayer3, "(none)", 0.0f},
        {"just long enough", {0, 0}, {1, 0}, 9.0f, notLayer3, "Near", 9.0f},
        {"starts inside", {20, 0.5f}, {1, 0}, 1.0f, notLayer3, "Far", 0.0f},
        {"backwards", {0, 0}, {-1, 0}, Physics2D::Infinity, notLayer3, "Behind", 9.0f},
        {"passes above", {0, 2}, {1, 0}, Physics2D::Infinity, Physics2D::AllLayers, "(none)", 0.0f},
        {"zero direction", {20, 0}, {0, 0}, Physics2D::Infinity, Physics2D::AllLayers, "(none)", 0.0f},
        {"negative distance", {20, 0}, {1, 0}, -1.0f, Physics2D::AllLayers, "(none)", 0.0f},
        {"no layer", {0, 0}, {1, 0}, Physics2D::Infinity, 0, "(none)", 0.0f},
    };
    for (const Case& c : cases) {
        const auto hit = world.Cast.Raycast(c.Origin, c.Direction, c.Distance, c.Mask);
        EXPECT_EQ(NameOf(hit), c.Expected) << c.What;
        // The distances given for the misses are fillers and are not compared.
        if (hit) {
            EXPECT_FLOAT_EQ(hit.Distance, c.ExpectedDistance) << c.What;
        }
    }
}

TEST(Raycaster2DTest, AHitGivesThePointAndTheNormalOfTheSideEntered) {
    World world;
    Collider2D& box = world.Box("Box", {0, 10}, {4, 2});
    // The box is 2 high around y = 10, so the ray enters at 9. The normal points out of that side,
    // back towards the ray's start.
    const auto fromBelow = world.Cast.Raycast({0, 0}, {0, 1}, Physics2D::Infinity, Physics2D::AllLayers);
    ASSERT_TRUE(fromBelow);
    EXPECT_EQ(fromBelow.Collider, &box);
    EXPECT_NEAR(fromBelow.Point.y, 9.0f, 1e-5f);
    EXPECT_NEAR(fromBelow.Normal.x, 0.0f, 1e-5f);
    EXPECT_NEAR(fromBelow.Normal.y, -1.0f, 1e-5f);

    // Turned a quarter, the box is 2 wide and 4 high: a ray along y at x = 1.5 misses it.
    box.GetNode().Transform().Rotation = 90.0f;
    // Unturned, the box would reach to x = 2 and be hit here.
    EXPECT_FALSE(world.Cast.Raycast({1.5f, 0}, {0, 1}, Physics2D::Infinity, Physics2D::AllLayers));
    // Turned, the box reaches 2 below its centre at 10, so its lower side is at 8.
    const auto turned = world.Cast.Raycast({0.5f, 0}, {0, 1}, Physics2D::Infinity, Physics2D::AllLayers);
    ASSERT_TRUE(turned);
    EXPECT_NEAR(turned.Distance, 8.0f, 1e-4f);
}

// A tap through the game camera: the camera's ray through a screen pixel meets
// the world-space buttons on their plane.
TEST(Raycaster2DTest, ACameraRayThroughAScreenPointMeetsTheColliderUnderIt) {
    World world;
    auto camera = std::make_shared<ui::Camera>();
    camera->Position = {0.0f, 0.0f, -10.0f};
    // Half the visible height: 12.8 units over 1280 pixels make the 100 pixels per unit used
    // below.
    camera->OrthographicSize = 6.4f;
    camera->PixelSize = {720.0f, 1280.0f};
    ui::Node& cameraNode = world.Root->AddChild("GameCamera");
    const ui::IGameCamera& gameCamera = cameraNode.AddComponent<ui::GameCameraView>(camera);

    world.Box("Button", {1.0f, 1.0f}, {1.0f, 1.0f}, 8);
    // The same place on the screen but 5 units further from the camera: 15 away where the button
    // is 10.
    world.Box("Cover", {1.0f, 1.0f}, {1.0f, 1.0f}, 9, 5.0f);
    const int buttons = 1 << 8;
    // One world unit is 100 pixels; the screen's centre is the world's origin.
    const auto onButton = gameCamera.ScreenPointToRay({460.0f, 740.0f});
    const auto hit = world.Cast.GetRayIntersection(onButton, Physics2D::Infinity, buttons);
    EXPECT_EQ(NameOf(hit), "Button");
    EXPECT_FLOAT_EQ(hit.Distance, 10.0f);
    // With both layers in the mask the nearer box wins.
    EXPECT_EQ(NameOf(world.Cast.GetRayIntersection(onButton, Physics2D::Infinity, Physics2D::AllLayers)), "Button");
    // The screen's centre is the world point (0, 0), while the button begins at 0.5 on both axes.
    EXPECT_EQ(NameOf(world.Cast.GetRayIntersection(gameCamera.ScreenPointToRay({360.0f, 640.0f}),
                                                   Physics2D::Infinity, buttons)),
              "(none)");
    EXPECT_EQ(NameOf(world.Cast.GetRayIntersection(onButton, 9.0f, buttons)), "(none)");
    // This ray runs along x, parallel to the plane of the boxes, and so never meets it.
    EXPECT_EQ(NameOf(world.Cast.GetRayIntersection({{0, 0, -10}, {1, 0, 0}}, Physics2D::Infinity, buttons)), "(none)");
}

TEST(Raycaster2DTest, OfCollidersAtOneDistanceTheOneDrawnLastIsHit) {
    World world;
    world.Box("Under", {0, 0}, {4, 4});
    // The later child of the same parent is drawn later, which breaks the tie at equal depth.
    world.Box("Over", {0, 0}, {2, 2});
    const ui::Ray down{{0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 1.0f}};
    EXPECT_EQ(NameOf(world.Cast.GetRayIntersection(down, Physics2D::Infinity, Physics2D::AllLayers)), "Over");
    world.Root->Child(1).SetActive(false);
    EXPECT_EQ(NameOf(world.Cast.GetRayIntersection(down, Physics2D::Infinity, Physics2D::AllLayers)), "Under");
    // An inactive parent takes its children out of the cast, although Under itself is still
    // active.
    world.Root->SetActive(false);
    EXPECT_FALSE(world.Cast.GetRayIntersection(down, Physics2D::Infinity, Physics2D::AllLayers));
}

TEST(CameraViewTest, ACameraViewForwardsToItsCameraAndAUiCanvasTakesIt) {
    auto camera = std::make_shared<ui::Camera>();
    camera->Position = {3.0f, -2.0f, -10.0f};
    camera->PixelSize = {720.0f, 1280.0f};
    auto node = ui::Node::Create("UiCamera");
    const ui::IUiCamera& uiCamera = node->AddComponent<ui::UiCameraView>(camera);
    EXPECT_EQ(uiCamera.Camera(), camera);
    const ui::Vector3 world{4.0f, 1.0f, 0.0f};
    // The view only passes the call on, so the results are compared for exact equality.
    const ui::Vector3 screen = uiCamera.WorldToScreenPoint(world);
    EXPECT_EQ(screen.x, camera->WorldToScreenPoint(world).x);
    EXPECT_EQ(screen.y, camera->WorldToScreenPoint(world).y);
    // The z given here is the distance from the camera: 10 from z = -10 leads back to the plane z
    // = 0 where the point was.
    const ui::Vector3 back = uiCamera.ScreenToWorldPoint({screen.x, screen.y, 10.0f});
    EXPECT_NEAR(back.x, world.x, 1e-4f);
    EXPECT_NEAR(back.y, world.y, 1e-4f);

    auto canvasNode = ui::Node::Create("CoordinatesConversionCanvas");
    auto& canvas = canvasNode->AddComponent<ui::Canvas>();
    // In this mode the canvas converts through its camera, so the same screen point has to give
    // the same world x.
    canvas.RenderMode = ui::CanvasRenderMode::ScreenSpaceCamera;
    canvas.WorldCamera = uiCamera.Camera();
    EXPECT_NEAR(canvas.ScreenToWorldPoint(screen.XY()).x, world.x, 1e-4f);

    auto other = ui::Node::Create("NoCamera");
    EXPECT_ANY_THROW(other->AddComponent<ui::GameCameraView>(nullptr));
}

TEST(LoaderTest, TheSpinnerTurnsAFixedStepEveryFrameWhileItIsShown) {
    // Declared before the spinner so that it outlives the loader that is built on it.
    rx::Scheduler scheduler;
    auto spinner = ui::Node::Create("Spinner");
    spinner->AddComponent<ui::Loader>(scheduler);
    scheduler.Update(0.5f, 0.5f);  // started during no frame: the first turn is in the next
    // Measured from here, the result does not depend on what the first update did.
    const float afterFirst = spinner->Transform().Rotation;
    scheduler.Update(0.01f, 0.01f);
    // Frames of 0.01 s and 1 s turn the spinner equally: the step is per frame, not per second.
    scheduler.Update(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(spinner->Transform().Rotation - afterFirst, 2 * ui::Loader::StepDegrees);

    spinner->SetActive(false);
    const float hidden = spinner->Transform().Rotation;
    scheduler.Update(0.02f, 0.02f);
    EXPECT_FLOAT_EQ(spinner->Transform().Rotation, hidden);

    // A long run stays within one turn.
    spinner->SetActive(true);
    // The angle counts downwards and wraps, so it stays above -360 and at most 0 however long the
    // spinner runs.
    for (int i = 0; i < 1000; ++i) scheduler.Update(0.02f, 0.02f);
    EXPECT_GT(spinner->Transform().Rotation, -360.0f);
    EXPECT_LE(spinner->Transform().Rotation, 0.0f);
}

TEST(KeyboardTest, APressCountsInTheFrameThatReceivedItOnly) {
    auto time = std::make_shared<engine::EngineTime>();
    ui::Keyboard keyboard(time);
    keyboard.KeyDown(ui::KeyCode::A);  // before the first frame: no frame to count in
    time->BeginFrame(0.02f);
    EXPECT_FALSE(keyboard.GetKeyDown(ui::KeyCode::A));
    keyboard.KeyDown(ui::KeyCode::A);
    // None and Count are not real keys; passing them must neither register nor disturb the press
    // of A.
    keyboard.KeyDown(ui::KeyCode::None);
    keyboard.KeyDown(ui::KeyCode::Count);
    EXPECT_TRUE(keyboard.GetKeyDown(ui::KeyCode::A));
    EXPECT_FALSE(keyboard.GetKeyDown(ui::KeyCode::B));
    EXPECT_FALSE(keyboard.GetKeyDown(ui::KeyCode::None));
    // No key-up is sent: the new frame alone ends the press.
    time->BeginFrame(0.02f);
    EXPECT_FALSE(keyboard.GetKeyDown(ui::KeyCode::A));
}

// The window posts each key-down as an input callback: the frame that runs it
// sees the press in every later stage, the next frame does not.
TEST(KeyboardTest, AKeyDownPostedAsInputIsSeenByTheSameFramesLaterStages) {
    engine::Application application;
    ui::Keyboard keyboard(application.TimeHandle());
    std::vector<bool> seen;
    // Only queued here; the callback runs within the next Step.
    application.PostInput([&]() { keyboard.KeyDown(ui::KeyCode::D); });
    auto first = application.Scheduler().TimerFrame(0, [&]() { seen.push_back(keyboard.GetKeyDown(ui::KeyCode::D)); });
    application.Step(0.02f);
    // Scheduled after the first Step, so it reads the keyboard in the second frame, when the press
    // no longer counts.
    auto second = application.Scheduler().TimerFrame(0, [&]() { seen.push_back(keyboard.GetKeyDown(ui::KeyCode::D)); });
    application.Step(0.02f);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace tindrel::testing
