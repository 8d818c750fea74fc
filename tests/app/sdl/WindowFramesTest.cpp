/*
 * Checks how the game's 720 by 1280 canvas meets an SDL window. FitCanvas gives the rect the
 * canvas fills in the window, and ToCanvas and ToWindow use that rect to carry input in and rects
 * back out. The later tests open a window on the offscreen driver: one saves a frame and reads
 * pixels back from the file, the other pushes SDL events through the queue into a text field.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/sdl/WindowFrames.h"
#include "platform/engine/Application.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/InputField.h"
#include "tests/support/ui/StageRig.h"
#include "ui/framework/stage/UiStage.h"

namespace tindrel::testing {
namespace {

TEST(WindowFrames, TheCanvasFitsTheWindowKeepingItsAspect) {
    const ui::Vector2 canvas{720, 1280};
    struct Case {
        ui::Vector2 Window;
        ui::Rect Fit;
    };
    for (const Case& c : {Case{{360, 640}, {0, 0, 360, 640}},
                          // Wider than the canvas: bars left and right.
                          Case{{1000, 640}, {320, 0, 360, 640}},
                          // Taller: bars above and below.
                          Case{{360, 1000}, {0, 180, 360, 640}}, Case{{0, 0}, {0, 0, 0, 0}}}) {
        // The scale is the smaller of the two side ratios, and the space left over is halved. For
        // the 1000 by 640 window the ratios are 1000/720 and 640/1280 = 0.5, so the canvas shows
        // as 360 by 640 at x = (1000 - 360) / 2 = 320. A window of zero size gives an empty rect.
        const ui::Rect fit = app::FitCanvas(canvas, c.Window);
        EXPECT_EQ((std::vector<float>{fit.x, fit.y, fit.width, fit.height}),
                  (std::vector<float>{c.Fit.x, c.Fit.y, c.Fit.width, c.Fit.height}));
    }
}

TEST(WindowFrames, PointerEventsMoveFromWindowPixelsToCanvasPixels) {
    const ui::Vector2 canvas{720, 1280};
    const ui::Vector2 window{1000, 640};
    const ui::Rect fit = app::FitCanvas(canvas, window);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.x = 320 + 180;  // the middle of the shown canvas
    press.button.y = 160;        // a quarter down
    // Across, (500 - 320) / 360 * 720 = 360; down, 160 / 640 * 1280 = 320. Pointer y counts
    // downwards on both sides.
    const SDL_Event moved = app::ToCanvas(press, fit, canvas, window);
    EXPECT_EQ(moved.button.x, 360);
    EXPECT_EQ(moved.button.y, 320);

    SDL_Event touch{};
    touch.type = SDL_FINGERDOWN;
    touch.tfinger.x = 0.5f;   // window fractions
    touch.tfinger.y = 0.25f;
    // A fraction of the window becomes a fraction of the canvas: 0.5 * 1000 - 320 = 180 of 360
    // pixels, which is 0.5 again.
    const SDL_Event fingered = app::ToCanvas(touch, fit, canvas, window);
    EXPECT_FLOAT_EQ(fingered.tfinger.x, 0.5f);
    EXPECT_FLOAT_EQ(fingered.tfinger.y, 0.25f);
    // Here the two fractions differ: 0.41 * 1000 - 320 = 90 of 360 pixels.
    touch.tfinger.x = 0.32f + 0.09f;  // a quarter across the shown canvas
    EXPECT_NEAR(app::ToCanvas(touch, fit, canvas, window).tfinger.x, 0.25f, 1e-5f);

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    EXPECT_EQ(app::ToCanvas(key, fit, canvas, window).type, SDL_KEYDOWN);

    // And back: canvas rects (y upwards) in window pixels, for the input method.
    const auto same = [](SDL_Rect a, SDL_Rect b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; };
    // The flip goes by the rect's upper edge: 1180 + 100 = 1280 is the canvas top, so window y is
    // 0. The second rect ends at 128, which gives (1280 - 128) * 0.5 = 576.
    EXPECT_TRUE(same(app::ToWindow({0, 1180, 720, 100}, fit, canvas), {320, 0, 360, 50})) << "the top strip";
    EXPECT_TRUE(same(app::ToWindow({360, 0, 72, 128}, fit, canvas), {500, 576, 36, 64})) << "at the bottom";
}

TEST(WindowFrames, AScreenshotIsTheWholeCanvasAsDrawnOnTheOffscreenDriver) {
    // SDL reads this variable when its video starts, so it has to be set before the window opens.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    StageRig rig;
    ui::Node& canvas = rig.Canvases->Canvas(static_cast<int>(ECanvasId::Ui));
    ui::Node& box = canvas.AddChild("Box");
    box.Transform().AnchorMin = box.Transform().AnchorMax = {0.0f, 0.0f};
    box.Transform().SizeDelta = {100.0f, 100.0f};
    box.Transform().AnchoredPosition = {100.0f, 1180.0f};
    box.AddComponent<ui::Image>().TintColor = ui::Color::FromBytes(250, 10, 10);
    rig.Stage->LateTick();

    app::WindowFrames window;
    ASSERT_EQ(window.Open(), "");
    const auto file = rig.Content.Root() / "frame.png";
    ASSERT_TRUE(window.Draw(*rig.Stage, file));
    EXPECT_FALSE(window.CloseRequested());

    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // RGBA32 fixes the byte order in memory as red, green, blue, alpha, whatever format the file
    // loaded in; the pixel lambda relies on that.
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 720);
    EXPECT_EQ(image->h, 1280);
    // Rows from the top: the box stands 100 pixels below the top edge.
    auto pixel = [&](int x, int y) {
        const auto* bytes = static_cast<const std::uint8_t*>(image->pixels) + y * image->pitch + x * 4;
        return ui::Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    };
    EXPECT_EQ(pixel(100, 100), ui::Color::FromBytes(250, 10, 10));
    EXPECT_EQ(pixel(5, 5), app::WindowFrames::Background());
    EXPECT_EQ(pixel(700, 1270), app::WindowFrames::Background());
    SDL_FreeSurface(image);

    // A file that cannot be written fails the draw.
    EXPECT_FALSE(window.Draw(*rig.Stage, rig.Content.Root() / "missing" / "frame.png"));
}

TEST(WindowFrames, TypingReachesTheFocusedFieldAndTextInputRunsOnlyWhileOneIs) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    StageRig rig;
    auto& field = rig.Canvases->Canvas(static_cast<int>(ECanvasId::Ui)).AddChild("Field").AddComponent<ui::InputField>();
    engine::Application application;
    app::WindowFrames window;
    ASSERT_EQ(window.Open(), "");
    auto frame = [&] {
        window.Input(application, *rig.Stage);
        application.Step(0.02f);
    };
    frame();
    EXPECT_FALSE(SDL_IsTextInputActive()) << "no field is focused";

    field.Focus();
    frame();
    ASSERT_TRUE(SDL_IsTextInputActive());
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::strcpy(typed.text.text, "Kit");
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    // SDL copies a pushed event, so both structs can be reused below. The queue keeps their order:
    // Kit goes in first, then the backspace takes the t.
    SDL_PushEvent(&typed);
    SDL_PushEvent(&key);
    frame();
    EXPECT_EQ(field.GetText(), "Ki");

    SDL_Event composing{};
    composing.type = SDL_TEXTEDITING;
    std::strcpy(composing.edit.text, "t");
    SDL_PushEvent(&composing);
    // Text still being composed shows in Composition alone; the field's own text changes when the
    // t is committed by the next SDL_TEXTINPUT, which also empties the composition.
    frame();
    EXPECT_EQ(field.Composition(), "t");
    EXPECT_EQ(field.GetText(), "Ki");
    typed.type = SDL_TEXTINPUT;
    std::strcpy(typed.text.text, "t");
    SDL_PushEvent(&typed);
    frame();
    EXPECT_EQ(field.GetText(), "Kit");
    EXPECT_EQ(field.Composition(), "");

    key.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&key);
    frame();
    EXPECT_FALSE(field.IsFocused());
    // Return takes the focus away in the frame before; the window gets one more frame to notice
    // before text input is expected to be off.
    frame();
    EXPECT_FALSE(SDL_IsTextInputActive());
}

}  // namespace
}  // namespace tindrel::testing
