// Shows the demo screen (content/screens/DemoScreen.json) in a window: a
// header with a title, a coin that pulses on a tween, a scroll list of rows,
// a form and a Play button that counts its clicks.
//
//   tindrel-ui-demo [--content DIR] [--screenshot FILE] [--help]
//
// With --screenshot it draws the screen a second into its animation, without
// opening a window, writes the PNG and exits.

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/sdl/SdlRenderer.h"
#include "platform/ui/art/FontCatalogue.h"
#include "platform/ui/art/SpriteCatalogue.h"
#include "platform/ui/input/EventSystem.h"
#include "platform/ui/input/GraphicRaycaster.h"
#include "platform/ui/scene/Canvas.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/scene/UiScene.h"
#include "platform/ui/screens/ScreenLibrary.h"
#include "platform/ui/tween/NodeTweens.h"
#include "platform/ui/tween/TweenRunner.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/LayoutGroup.h"
#include "platform/ui/widgets/Text.h"

namespace {

using namespace tindrel;

// The screen in canvas pixels; the window shows it at WindowScale.
constexpr int Width = 720;
constexpr int Height = 1280;
// At this scale the 720 by 1280 canvas fills a window of 450 by 800.
constexpr float WindowScale = 0.625f;
constexpr int Rows = 12;
// Time advances by this fixed step for each call of Frame, not by the clock, so a given number of
// frames reaches the same point of the animation on every run.
constexpr float FrameSeconds = 1.0f / 60.0f;

// Holds the whole demo, whichever way it is shown. The click handler captures this, so a Demo has
// to stay where it was built.
struct Demo {
    explicit Demo(const std::filesystem::path& content) : library(content), canvas(ui::Node::Create("Canvas")) {
        sprites.LoadFile(content / "art" / "sprites.json", "art/sprites.json");
        fonts.LoadFile(content / "art" / "fonts.json", "art/fonts.json");
        canvas->AddComponent<ui::Canvas>().SetScreenSize({Width, Height});
        auto& raycaster = canvas->AddComponent<ui::GraphicRaycaster>();
        // The pointer shares ownership of the canvas node but points at its raycaster, so the
        // component is never deleted on its own and its node lives as long as the event system
        // holds it.
        events.AddRaycaster(std::shared_ptr<ui::IRaycaster>(canvas, &raycaster));
        scene.AddRoot(canvas);

        ui::Node& screen = *library.Instantiate("DemoScreen", canvas.get());
        // The names and paths looked up in this constructor have to match nodes in the DemoScreen
        // and ListRow screens; rename them in both places.
        ui::Node& content_ = *screen.Find("List/Viewport/Content");
        for (int i = 0; i < Rows; ++i) {
            ui::Node& row = *library.Instantiate("ListRow", &content_);
            row.Find("Title")->GetComponent<ui::Text>()->Value = "Row " + std::to_string(i + 1);
        }
        ui::Node& coin = *screen.Find("Coin");
        // One way takes 0.6 s, about 36 frames, so a screenshot at frame 60 catches the coin on
        // its way back.
        ui::TweenScale(tweens, coin, {1.25f, 1.25f}, 0.6f)->SetLoops(-1, ui::LoopType::Yoyo).SetEase(ui::Ease::InOutQuad);
        amount = screen.Find("Amount")->GetComponent<ui::Text>();
        // Amount keeps the text from the screen file until the first click, which makes it "Played
        // 1".
        clicks = screen.Find("Play")->GetComponent<ui::Button>()->OnClick().Subscribe([this](const rx::Unit&) {
            ++played;
            amount->Value = "Played " + std::to_string(played);
        });
    }

    // The order matters: tweens change the nodes, layouts are rebuilt from the result, and only
    // then is the list built. Nothing is drawn here; the caller hands the list to its renderer.
    void Frame() {
        tweens.Update(FrameSeconds, FrameSeconds);
        ui::RebuildLayouts(*canvas);
        list.Build(scene, sprites, fonts, {Width, Height});
    }

    ui::SpriteCatalogue sprites;
    ui::FontCatalogue fonts;
    ui::ScreenLibrary library;
    ui::UiScene scene;
    ui::EventSystem events;
    ui::TweenRunner tweens;
    std::shared_ptr<ui::Node> canvas;
    // Borrowed from a node under the canvas, which keeps it alive.
    ui::Text* amount = nullptr;
    int played = 0;
    // Declared after the canvas, so it is destroyed before the button it was subscribed to.
    rx::Disposable clicks;
    render::DrawList list;
};

const ui::Color Background = ui::Color::FromBytes(16, 24, 36);

int Screenshot(Demo& demo, const std::string& file) {
    render::SdlImageTarget target(Width, Height);
    render::SdlRenderer renderer(target.Renderer());
    // 60 steps of 1/60 s make one second; only the list of the last one is drawn.
    for (int i = 0; i < 60; ++i) demo.Frame();
    renderer.DrawFrame(demo.list, Background);
    return target.SavePng(file) ? 0 : 1;
}

// Returns the exit code: 0 after the user quits, 1 when no window or renderer could be made. The
// session is declared first so that it outlives both.
int Window(Demo& demo) {
    render::SdlSession session;
    SDL_Window* window = SDL_CreateWindow("Tindrel UI demo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(Width * WindowScale),
                                          static_cast<int>(Height * WindowScale), SDL_WINDOW_SHOWN);
    if (window == nullptr) {
        std::fprintf(stderr, "no window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    // Software drawing is the fallback when no renderer with vsync can be had.
    if (sdl == nullptr) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    int status = 1;
    if (sdl != nullptr) {
        // Mouse events come in canvas pixels too.
        SDL_RenderSetLogicalSize(sdl, Width, Height);
        render::SdlRenderer renderer(sdl);
        for (bool running = true; running;) {
            SDL_Event event;
            // Empties the queue before each frame, so clicks show in the very next picture. After
            // a quit event the current frame is still finished.
            while (SDL_PollEvent(&event)) {
                if (event.type == SDL_QUIT) running = false;
                render::DispatchPointerEvent(event, demo.events, {Width, Height});
            }
            demo.Frame();
            renderer.DrawFrame(demo.list, Background);
            SDL_RenderPresent(sdl);
            // Without vsync this is the only wait in the loop.
            SDL_Delay(1);
        }
        status = 0;
    }
    // The renderer goes before the window it draws into.
    if (sdl != nullptr) SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    return status;
}

}  // namespace

constexpr const char* Usage = "usage: tindrel-ui-demo [--content DIR] [--screenshot FILE]\n";

int main(int argc, char** argv) {
    std::filesystem::path content = std::filesystem::path(TINDREL_SOURCE_DIR) / "content";
    std::string screenshot;
    for (int i = 1; i < argc; ++i) {
        // A flag given last, without its value, fails this test and ends in the usage text with
        // exit code 2.
        if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
            screenshot = argv[++i];
        } else if (std::strcmp(argv[i], "--content") == 0 && i + 1 < argc) {
            content = argv[++i];
        } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(Usage, stdout);
            return 0;
        } else {
            std::fputs(Usage, stderr);
            return 2;
        }
    }
    // Building the demo is inside the try as well, so an exception while loading content ends in a
    // message and exit code 1.
    try {
        Demo demo(content);
        return screenshot.empty() ? Window(demo) : Screenshot(demo, screenshot);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tindrel-ui-demo: %s\n", error.what());
        return 1;
    }
}
