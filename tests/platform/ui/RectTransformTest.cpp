/*
 * Checks the layout arithmetic that turns anchors, pivot, size and position into world rects, and
 * the conversions between world, local and screen coordinates. Most expected values can be worked
 * out by hand from small round numbers. ExpectRect compares rects by lower-left corner, width and
 * height, and Parent supplies the fixed reference rect for the anchor tests. The later tests go on
 * to rotation and scale, to a camera on its own, and to canvases that take their rect from the
 * screen or from a camera.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/ui/scene/Camera.h"
#include "platform/ui/scene/Canvas.h"
#include "platform/ui/scene/Node.h"

namespace tindrel::ui {
namespace {

// Compares with a tolerance, because rects that pass through rotations and divisions are rarely
// exact in float.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// A parent rect of 200 x 100 with its lower-left corner at the world origin.
std::shared_ptr<Node> Parent() {
    auto parent = Node::Create("Parent");
    // A rect's position places its pivot, so a corner pivot puts the corner itself at the origin;
    // a centred pivot would spread the rect around it.
    parent->Transform().Pivot = {0.0f, 0.0f};
    parent->Transform().SizeDelta = {200.0f, 100.0f};
    return parent;
}

// One row of inputs with the world rect they must give inside the 200 x 100 parent. The size is
// the span between the anchors plus SizeDelta. The pivot lands at its own fraction of that span
// plus AnchoredPosition, and the corner lies pivot times size below and left of it. For "stretched
// with margins" the size is 200 - 20 by 100 - 10, the pivot lands at (100, 50), and the corner is
// (100 - 90, 50 - 45) = (10, 5).
struct AnchorCase {
    const char* Name;
    Vector2 AnchorMin, AnchorMax, Pivot, SizeDelta, AnchoredPosition;
    Rect World;
};

TEST(RectTransformTest, AnchorsPivotSizeAndPositionPlaceTheRectInItsParent) {
    const AnchorCase cases[] = {
        {"centred fixed size", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 20}, {0, 0}, {80, 40, 40, 20}},
        {"offset from the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 20}, {10, -5}, {90, 35, 40, 20}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}, {10, 5, 180, 90}},
        {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {50, 30}, {5, -5}, {5, 65, 50, 30}},
        {"bottom-right corner, pivot bottom-right", {1, 0}, {1, 0}, {1, 0}, {50, 30}, {0, 0}, {150, 0, 50, 30}},
        {"full-width bar at the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 24}, {0, 0}, {0, 76, 200, 24}},
        {"left half", {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0, 100, 100}},
    };
    for (const AnchorCase& c : cases) {
        // Adds the row's name to any failure in this pass, since all rows share the same
        // assertions.
        SCOPED_TRACE(c.Name);
        auto parent = Parent();
        Node& child = parent->AddChild("Child");
        RectTransform& t = child.Transform();
        t.AnchorMin = c.AnchorMin;
        t.AnchorMax = c.AnchorMax;
        t.Pivot = c.Pivot;
        t.SizeDelta = c.SizeDelta;
        t.AnchoredPosition = c.AnchoredPosition;
        ExpectRect(child.WorldRect(), c.World);
    }
}

TEST(RectTransformTest, StretchedChildrenFollowTheirParentsSize) {
    auto parent = Parent();
    Node& fill = parent->AddChild("Fill");
    fill.Transform().AnchorMin = {0, 0};
    fill.Transform().AnchorMax = {1, 1};
    fill.Transform().SizeDelta = {0, 0};
    // The parent is resized after the child was set up, so the child's rect has to be derived from
    // the parent's current size.
    parent->Transform().SizeDelta = {300.0f, 50.0f};
    ExpectRect(fill.WorldRect(), {0, 0, 300, 50});
    fill.SetSize({100.0f, 20.0f});
    // SetSize leaves the anchors stretched and stores the difference: 100 - 300 = -200 across and
    // 20 - 50 = -30 down. The centred result starts at (300 - 100) / 2 = 100 and (50 - 20) / 2 =
    // 15.
    EXPECT_FLOAT_EQ(fill.Transform().SizeDelta.x, -200.0f);
    ExpectRect(fill.WorldRect(), {100, 15, 100, 20});
}

TEST(RectTransformTest, RotationAndScaleComposeDownTheTree) {
    auto root = Node::Create("Root");
    root->Transform().AnchoredPosition = {100.0f, 100.0f};
    root->Transform().Rotation = 90.0f;
    root->Transform().LocalScale = {2.0f, 2.0f, 1.0f};
    Node& child = root->AddChild("Child");
    child.Transform().SizeDelta = {10.0f, 4.0f};
    child.Transform().AnchoredPosition = {5.0f, 0.0f};

    // (5, 0) scaled by 2 and turned a quarter counter-clockwise lands 10 above the root.
    EXPECT_NEAR(child.WorldPosition().x, 100.0f, 1e-3f);
    EXPECT_NEAR(child.WorldPosition().y, 110.0f, 1e-3f);
    EXPECT_NEAR(child.WorldRotation(), 90.0f, 1e-3f);
    // The 10 x 4 child becomes 20 x 8 when scaled and 8 wide by 20 high when turned. Around (100,
    // 110) that spans x 96..104 and y 100..120.
    ExpectRect(child.WorldRect(), {96, 100, 8, 20});

    // Local coordinates are measured from the node's own pivot, so its own world position maps to
    // zero.
    const Vector2 local = child.WorldToLocal({100.0f, 110.0f});
    EXPECT_NEAR(local.x, 0.0f, 1e-3f);
    EXPECT_NEAR(local.y, 0.0f, 1e-3f);

    // The parent is turned and scaled, so the setter has to undo both to find the local position
    // that gives this world position.
    child.SetWorldPosition({50.0f, 60.0f, 3.0f});
    EXPECT_NEAR(child.WorldPosition().x, 50.0f, 1e-3f);
    EXPECT_NEAR(child.WorldPosition().y, 60.0f, 1e-3f);
    EXPECT_NEAR(child.WorldPosition().z, 3.0f, 1e-3f);
}

// A scale of zero cannot be undone by division. The test demands only finite numbers, not a
// particular point.
TEST(RectTransformTest, ACollapsedScaleHasNoInverseAndMapsNothingToInfinity) {
    auto root = Node::Create("Root");
    root->Transform().LocalScale = {0.0f, 0.0f, 1.0f};
    const Vector2 local = root->WorldToLocal({5.0f, 5.0f});
    EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y));
}

TEST(RectTransformTest, CameraConvertsBetweenWorldAndScreenBothWays) {
    Camera camera;
    camera.Position = {10.0f, 20.0f, -10.0f};
    // This is half the visible height: 5 gives 10 units, which the 100 pixel high view shows at 10
    // pixels a unit.
    camera.OrthographicSize = 5.0f;
    camera.PixelSize = {200.0f, 100.0f};  // 10 units high, so 10 pixels a unit

    const Vector3 centre = camera.WorldToScreenPoint({10.0f, 20.0f, 0.0f});
    EXPECT_FLOAT_EQ(centre.x, 100.0f);
    EXPECT_FLOAT_EQ(centre.y, 50.0f);
    // The z of a screen point is the distance in front of the camera: 0 - (-10) = 10.
    EXPECT_FLOAT_EQ(centre.z, 10.0f);
    const Vector3 corner = camera.WorldToScreenPoint({0.0f, 15.0f, 0.0f});
    EXPECT_FLOAT_EQ(corner.x, 0.0f);
    EXPECT_FLOAT_EQ(corner.y, 0.0f);
    // Here z is that same distance. The pixel is 50 right of and 25 above the middle, which is 5
    // and 2.5 units from (10, 20), and depth 10 leads back to the plane z = 0.
    const Vector3 back = camera.ScreenToWorldPoint({150.0f, 75.0f, 10.0f});
    EXPECT_FLOAT_EQ(back.x, 15.0f);
    EXPECT_FLOAT_EQ(back.y, 22.5f);
    EXPECT_FLOAT_EQ(back.z, 0.0f);
    EXPECT_FLOAT_EQ(camera.ScreenPointToRay({150.0f, 75.0f}).Origin.y, 22.5f);

    // A view without height would divide by zero; the aspect falls back to 1 and conversions stay
    // finite.
    camera.PixelSize = {200.0f, 0.0f};
    EXPECT_FLOAT_EQ(camera.Aspect(), 1.0f);
    EXPECT_TRUE(std::isfinite(camera.WorldToScreenPoint({1.0f, 1.0f, 0.0f}).x));
}

TEST(RectTransformTest, CanvasesCoverTheScreenInPixelsOrInTheirCamerasWorld) {
    auto overlay = Node::Create("Overlay");
    auto& screenCanvas = overlay->AddComponent<Canvas>();
    screenCanvas.SetScreenSize({400.0f, 300.0f});
    ExpectRect(overlay->WorldRect(), {0, 0, 400, 300});

    auto camera = std::make_shared<Camera>();
    camera->Position = {3.0f, 4.0f, -10.0f};
    camera->OrthographicSize = 1.5f;
    camera->PixelSize = {400.0f, 300.0f};
    auto conversion = Node::Create("Conversion");
    auto& cameraCanvas = conversion->AddComponent<Canvas>();
    cameraCanvas.RenderMode = CanvasRenderMode::ScreenSpaceCamera;
    cameraCanvas.WorldCamera = camera;
    cameraCanvas.SetScreenSize({400.0f, 300.0f});
    // The camera sees 4 x 3 world units around (3, 4).
    ExpectRect(conversion->WorldRect(), {1, 2.5f, 4, 3});

    Node& marker = conversion->AddChild("Marker");
    // Anchored to the canvas's upper-right corner, world (5, 5.5), the marker must map to the last
    // pixel corner, (400, 300).
    marker.Transform().AnchorMin = marker.Transform().AnchorMax = {1.0f, 1.0f};
    const Vector2 screen = cameraCanvas.WorldToScreenPoint(marker.WorldPosition());
    EXPECT_NEAR(screen.x, 400.0f, 1e-3f);
    EXPECT_NEAR(screen.y, 300.0f, 1e-3f);
    const Vector3 world = cameraCanvas.ScreenToWorldPoint({0.0f, 0.0f});
    EXPECT_NEAR(world.x, 1.0f, 1e-4f);
    EXPECT_NEAR(world.y, 2.5f, 1e-4f);
}

}  // namespace
}  // namespace tindrel::ui
