#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "platform/render/DrawList.h"
#include "platform/render/sdl/SdlRenderer.h"
#include "platform/ui/input/EventSystem.h"
#include "tests/platform/render/RenderFixture.h"

namespace tindrel::render {
namespace {

using testing::RenderFixture;

// No display: the offscreen video driver, drawing into memory.
struct Offscreen {
    Offscreen() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
};

struct Rendered {
    Rendered() : target(static_cast<int>(RenderFixture::Width), static_cast<int>(RenderFixture::Height)),
                 renderer(target.Renderer()) {}

    void Draw() {
        list.Build(fixture.scene, fixture.sprites, fixture.fonts, {RenderFixture::Width, RenderFixture::Height});
        renderer.DrawFrame(list);
    }

    Offscreen offscreen;
    RenderFixture fixture;
    SdlImageTarget target;
    SdlRenderer renderer;
    DrawList list;
};

void ExpectPixel(const SdlImageTarget& target, int x, int y, ui::Color expected) {
    const ui::Color got = target.PixelAt(x, y);
    EXPECT_NEAR(got.r, expected.r, 0.01f) << "at " << x << "," << y;
    EXPECT_NEAR(got.g, expected.g, 0.01f) << "at " << x << "," << y;
    EXPECT_NEAR(got.b, expected.b, 0.01f) << "at " << x << "," << y;
}

TEST(SdlRendererTest, TheFixtureScreenHasItsColoursWhereTheSceneSaysSo) {
    Rendered r;
    r.Draw();
    struct Case {
        const char* What;
        int X, Y;
        ui::Color Expected;
    };
    const Case cases[] = {
        {"front canvas over the back one", 100, 150, ui::Color::FromBytes(255, 255, 0)},
        {"red beside the front square", 70, 150, ui::Color::FromBytes(255, 0, 0)},
        {"blue at half alpha over black", 300, 150, ui::Color::FromBytes(0, 0, 128)},
        {"green inside the mask", 200, 40, ui::Color::FromBytes(0, 255, 0)},
        {"green above the mask is cut", 200, 100, ui::Color::Black()},
        {"green left of the mask is cut", 120, 40, ui::Color::Black()},
        {"the inactive black cover draws nothing", 20, 150, ui::Color::Black()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        ExpectPixel(r.target, c.X, c.Y, c.Expected);
    }
    int lit = 0;
    for (int y = 230; y < 290; ++y) {
        for (int x = 50; x < 350; ++x) lit += r.target.PixelAt(x, y).r > 0.5f;
    }
    EXPECT_GT(lit, 200) << "the label's text is drawn";
}

TEST(SdlRendererTest, DrawingTheSameSceneTwiceGivesTheSameImageAndItSavesAsPng) {
    Rendered r;
    r.Draw();
    const auto first = r.target.Pixels();
    r.Draw();
    EXPECT_EQ(r.target.Pixels(), first);

    const auto file = std::filesystem::temp_directory_path() / "tindrel_render_fixture.png";
    ASSERT_TRUE(r.target.SavePng(file));
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 400);
    EXPECT_EQ(loaded->h, 300);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(file);
}

TEST(SdlRendererTest, AFontFileThatWillNotOpenFallsBackToTheDefaultFace) {
    Rendered r;
    r.fixture.fonts.Load(json::Parse(R"({"fonts": {"Broken": {"file": "NoSuchFile.ttf"}}})"), "fixture/fonts.json");
    r.fixture.Back->Find("Label")->GetComponent<ui::Text>()->Font = "Broken";
    r.Draw();
    int lit = 0;
    for (int y = 230; y < 290; ++y) {
        for (int x = 50; x < 350; ++x) lit += r.target.PixelAt(x, y).r > 0.5f;
    }
    EXPECT_GT(lit, 200);
}

TEST(SdlRendererTest, MouseAndTouchReachTheEventSystemInScreenPixels) {
    Offscreen offscreen;
    SdlSession session;
    ui::EventSystem events;
    const ui::Vector2 window{400, 300};
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = 200;
    event.button.y = 50;
    EXPECT_TRUE(DispatchPointerEvent(event, events, window));
    ASSERT_NE(events.Pointer(-1), nullptr);
    EXPECT_EQ(events.Pointer(-1)->Position, (ui::Vector2{200, 250}));

    event = {};
    event.type = SDL_FINGERDOWN;
    event.tfinger.fingerId = 3;
    event.tfinger.x = 0.25f;
    event.tfinger.y = 0.25f;
    EXPECT_TRUE(DispatchPointerEvent(event, events, window));
    ASSERT_NE(events.Pointer(3), nullptr);
    EXPECT_EQ(events.Pointer(3)->Position, (ui::Vector2{100, 225}));

    // The mouse SDL makes up from that touch is not a second pointer.
    event = {};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.which = SDL_TOUCH_MOUSEID;
    event.button.button = SDL_BUTTON_RIGHT;
    EXPECT_FALSE(DispatchPointerEvent(event, events, window));
    EXPECT_EQ(events.Pointer(-2), nullptr);
}

}  // namespace
}  // namespace tindrel::render
