/*
 * Checks two small scene components: a camera correction that enlarges the view on narrow screens,
 * and a button that passes a press on to its subscribers.
 */
#include "ui/gameplay/track/SceneComponents.h"

#include <gtest/gtest.h>

#include "platform/ui/scene/Node.h"

namespace tindrel {
namespace {

TEST(CameraSizeCorrectionTest, NarrowScreensWidenTheViewAndWideOnesKeepTheDefault) {
    struct Case {
        ui::Vector2 pixels;
        float expected;
    };
    // Default size 5 at a designed aspect of 0.75. For 600x1600 the aspect is 0.375, so the size
    // becomes 5 * 0.75 / 0.375 = 10; from 0.75 upwards it stays 5.
    const CameraSizeCorrection correction{5.0f, 0.75f};
    for (const Case& c : {Case{{600.0f, 1600.0f}, 10.0f},   // aspect 0.375: twice the default
                          Case{{750.0f, 1000.0f}, 5.0f},    // exactly the designed aspect
                          Case{{1920.0f, 1080.0f}, 5.0f}}) {  // wider than designed
        ui::Camera camera;
        camera.PixelSize = c.pixels;
        correction.Start(camera);
        EXPECT_FLOAT_EQ(camera.OrthographicSize, c.expected) << c.pixels.x << "x" << c.pixels.y;
    }
}

TEST(ButtonBehaviourTest, InvokeReachesEverySubscriberUntilItsHandleEnds) {
    auto node = ui::Node::Create("Button");
    auto& button = node->AddComponent<ButtonBehaviour>();
    int first = 0, second = 0;
    rx::Disposable a = button.Subscribe([&] { ++first; });
    rx::Disposable b = button.Subscribe([&] { ++second; });
    button.Invoke();
    // Ends only the first subscription, so the second press raises second to 2 and leaves first at
    // 1.
    a.Dispose();
    button.Invoke();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

}  // namespace
}  // namespace tindrel
