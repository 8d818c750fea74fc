/*
 * Draws a small scene into an in-memory image and checks the result by reading pixels back, then
 * checks how SDL pointer events become screen positions. The drawing tests share one cycle: change
 * the scene, rebuild the draw list, render it, then read the target. A scene change shows only
 * after the next draw, so tests that look for a difference keep a copy of the earlier pixels.
 * Pixel positions are counted from the bottom left, while the raw pixel buffer starts with the top
 * row.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/render/DrawList.h"
#include "platform/render/sdl/SdlRenderer.h"
#include "platform/ui/input/EventSystem.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Text.h"
#include "tests/platform/render/RenderFixture.h"

namespace tindrel::render {
namespace {

using testing::RenderFixture;

// No display: the offscreen video driver, drawing into memory.
struct Offscreen {
    // The last argument overwrites a value already in the environment. SDL reads the variable when
    // its video starts, so this has to run before that.
    Offscreen() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
};

// Members are built in the order of their declaration, not of the initialiser list: the driver
// must be chosen before the target exists, and the target must exist before its renderer is handed
// on. Moving a field can break this.
struct Rendered {
    Rendered() : target(static_cast<int>(RenderFixture::Width), static_cast<int>(RenderFixture::Height)),
                 renderer(target.Renderer()) {}

    // Builds the list afresh on each call, so edits made to the fixture since the last draw are
    // picked up.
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

// One step of a colour byte is 1/255, about 0.004, so the tolerance of 0.01 lets a channel be off
// by two steps of rounding but not three. Alpha is not compared.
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
    // Half alpha over black gives 255 * 0.5 = 127.5, so 128 is expected and 127 would pass too.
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
    // Adds one for each pixel whose red is above a half. The window holds 300 * 60 = 18000 pixels,
    // and the low bar of 200 keeps the check independent of exact glyph shapes.
    int lit = 0;
    for (int y = 230; y < 290; ++y) {
        for (int x = 50; x < 350; ++x) lit += r.target.PixelAt(x, y).r > 0.5f;
    }
    EXPECT_GT(lit, 200) << "the label's text is drawn";
}

TEST(SdlRendererTest, DrawingTheSameSceneTwiceGivesTheSameImageAndItSavesAsPng) {
    Rendered r;
    r.Draw();
    // Comparing whole images means that any state the first frame leaves behind and that alters
    // the second one fails here.
    const auto first = r.target.Pixels();
    r.Draw();
    EXPECT_EQ(r.target.Pixels(), first);

    const auto file = std::filesystem::temp_directory_path() / "tindrel_render_fixture.png";
    ASSERT_TRUE(r.target.SavePng(file));
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    // Stops the test before a null surface is read; a loaded surface belongs to the caller and is
    // freed below.
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 400);
    EXPECT_EQ(loaded->h, 300);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(file);
}

TEST(SdlRendererTest, AFontFileThatWillNotOpenFallsBackToTheDefaultFace) {
    Rendered r;
    r.fixture.fonts.Load(json::Parse(R"({"fonts": {"Broken": {"file": "NoSuchFile.ttf"}}})"), "fixture/fonts.json");
    // The name is known to the catalogue, but its file does not exist, so the failure comes from
    // opening the file and not from looking up the name.
    r.fixture.Back->Find("Label")->GetComponent<ui::Text>()->Font = "Broken";
    r.Draw();
    int lit = 0;
    for (int y = 230; y < 290; ++y) {
        for (int x = 50; x < 350; ++x) lit += r.target.PixelAt(x, y).r > 0.5f;
    }
    EXPECT_GT(lit, 200);
}

// Where two drawings of the screen differ: the columns and rows spanned.
struct Changed {
    // The starting values lie outside any image, so the first differing pixel sets all four edges.
    // With no difference Left stays at 1 << 30, which fails an upper bound on Left, although Right
    // - Left is then negative and passes a width limit.
    int Left = 1 << 30, Right = -1, Bottom = 1 << 30, Top = -1, Pixels = 0;
};

// Both images are read at the same offsets, so the earlier one must come from a target of the same
// size.
Changed Between(const SdlImageTarget& target, const std::vector<std::uint8_t>& before) {
    Changed changed;
    const auto after = target.Pixels();
    for (int row = 0; row < target.Height(); ++row) {
        for (int x = 0; x < target.Width(); ++x) {
            // Four bytes a pixel, row after row: at a width of 400, row 1 and column 2 start at
            // (400 + 2) * 4 = 1608.
            const std::size_t at = (static_cast<std::size_t>(row) * target.Width() + x) * 4;
            if (std::equal(after.begin() + at, after.begin() + at + 4, before.begin() + at)) continue;
            // Row 0 is the top of the image: at a height of 300 it becomes y = 299, and row 299
            // becomes y = 0.
            const int y = target.Height() - 1 - row;
            changed.Left = std::min(changed.Left, x);
            changed.Right = std::max(changed.Right, x);
            changed.Bottom = std::min(changed.Bottom, y);
            changed.Top = std::max(changed.Top, y);
            ++changed.Pixels;
        }
    }
    return changed;
}

TEST(SdlRendererTest, TheFocusedFieldShowsACaretAfterItsTextAndUnderlinesWhatTheInputMethodComposes) {
    Rendered r;
    // Below everything else of the fixture but the mask's green.
    ui::Node& node = RenderFixture::Place(r.fixture.Front->AddChild("Field"), {200, 20}, {300, 30});
    auto& text = node.AddComponent<ui::Text>();
    text.FontSize = 20;
    text.Align = ui::Alignment::MiddleLeft;
    text.TintColor = ui::Color::White();
    auto& field = node.AddComponent<ui::InputField>();
    field.TextComponent = node.weak_from_this();
    field.SetTextWithoutNotify("ab");
    r.Draw();
    const auto unfocused = r.target.Pixels();
    // The field is centred on (200, 20) and measures 300 x 30, so it covers x 50 to 350 and y 5 to
    // 35, the area scanned here. The result is the rightmost lit column, or -1 if nothing is lit.
    int textRight = -1;
    for (int y = 5; y < 35; ++y) {
        for (int x = 50; x < 350; ++x) {
            if (r.target.PixelAt(x, y).r > 0.5f) textRight = std::max(textRight, x);
        }
    }
    ASSERT_GT(textRight, 50) << "the text is drawn";

    field.Focus();
    r.Draw();
    const auto focused = r.target.Pixels();
    // Only the focus changed between the two images, so the difference is the caret alone.
    const Changed caret = Between(r.target, unfocused);
    EXPECT_LE(caret.Right - caret.Left, 2) << "a thin bar";
    EXPECT_GE(caret.Left, textRight - 1) << "after the text";
    EXPECT_LT(caret.Left, textRight + 6);
    EXPECT_GE(caret.Top - caret.Bottom, 15) << "a line high";
    EXPECT_TRUE(caret.Bottom >= 5 && caret.Top < 35) << "within the field";

    field.SetComposition("cd");
    r.Draw();
    // Measured against the focused image, so the change takes in the old caret's disappearance as
    // well as the composed text, its underline and the new caret.
    const Changed composed = Between(r.target, focused);
    EXPECT_GT(composed.Right, caret.Right + 5) << "the caret moved past the composed text";
    int underlined = 0;
    // Walks the lowest changed row between the old caret and the new one, leaving out both ends.
    // With caret.Left at 80 and composed.Right at 110 it visits x 82 to 106, 25 columns, of which
    // the check below wants at least 24 lit.
    for (int x = caret.Left + 2; x < composed.Right - 3; ++x) underlined += r.target.PixelAt(x, composed.Bottom).r > 0.5f;
    EXPECT_GE(underlined, composed.Right - 3 - caret.Left - 2 - 1) << "a line under the composed text";

    field.Blur();
    r.Draw();
    EXPECT_EQ(r.target.Pixels(), unfocused) << "no caret and no composition once editing ends";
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
    // SDL counts y down from the top of the window, so 50 becomes 300 - 50 = 250.
    EXPECT_EQ(events.Pointer(-1)->Position, (ui::Vector2{200, 250}));

    // SDL_Event is a union: without clearing, bytes of the mouse event would remain under the
    // touch fields.
    event = {};
    event.type = SDL_FINGERDOWN;
    event.tfinger.fingerId = 3;
    event.tfinger.x = 0.25f;
    event.tfinger.y = 0.25f;
    EXPECT_TRUE(DispatchPointerEvent(event, events, window));
    ASSERT_NE(events.Pointer(3), nullptr);
    // Touch positions are fractions of the window: x is 0.25 * 400 = 100 and y is 300 - 0.25 * 300
    // = 225.
    EXPECT_EQ(events.Pointer(3)->Position, (ui::Vector2{100, 225}));

    // The mouse SDL makes up from that touch is not a second pointer.
    event = {};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.which = SDL_TOUCH_MOUSEID;
    // The left press above already created pointer -1, so a right press is sent and the absence of
    // pointer -2 can be checked.
    event.button.button = SDL_BUTTON_RIGHT;
    EXPECT_FALSE(DispatchPointerEvent(event, events, window));
    EXPECT_EQ(events.Pointer(-2), nullptr);
}

}  // namespace
}  // namespace tindrel::render
