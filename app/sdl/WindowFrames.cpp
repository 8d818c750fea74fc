/*
 * Shows the game's fixed-size canvas in a resizable window and brings the window's input back to
 * canvas coordinates. Open must succeed before Input or Draw is called, since both use the window
 * and Draw also needs the renderer and the frame texture. Drawing and input compute the canvas's
 * place with the same fit function, so a press lands on what is seen there. Input polls the
 * window's events but only posts them to the application, which handles them when its input runs.
 */
#include "app/sdl/WindowFrames.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/render/sdl/SdlKeyboard.h"
#include "platform/render/sdl/SdlRenderer.h"
#include "platform/ui/input/Keyboard.h"
#include "platform/ui/widgets/InputField.h"
#include "ui/framework/stage/UiStage.h"

namespace tindrel::app {

namespace {

constexpr const char* kTag = "tindrel";
// The share of the screen's usable height the window may take: room for its frame.
constexpr float ScreenShare = 0.9f;

bool IsPointerEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: return true;
        // Leaving the window counts as well, though it carries no position; ToCanvas passes it
        // through unchanged.
        case SDL_WINDOWEVENT: return event.window.event == SDL_WINDOWEVENT_LEAVE;
        default: return false;
    }
}

ui::Vector2 SizeOf(int width, int height) { return {static_cast<float>(width), static_cast<float>(height)}; }

}  // namespace

// The smaller of the two ratios is the scale at which both sides fit. A 100x200 canvas in a
// 300x400 window has ratios 3 and 2, so it shows at 200x400 with its left edge at x 50. An empty
// canvas or window gives an empty rect, which also avoids a division by zero.
ui::Rect FitCanvas(ui::Vector2 canvas, ui::Vector2 window) {
    if (canvas.x <= 0.0f || canvas.y <= 0.0f || window.x <= 0.0f || window.y <= 0.0f) return {0.0f, 0.0f, 0.0f, 0.0f};
    const float scale = std::min(window.x / canvas.x, window.y / canvas.y);
    const float width = canvas.x * scale;
    const float height = canvas.y * scale;
    return {(window.x - width) * 0.5f, (window.y - height) * 0.5f, width, height};
}

SDL_Event ToCanvas(const SDL_Event& event, const ui::Rect& fit, ui::Vector2 canvas, ui::Vector2 window) {
    SDL_Event moved = event;
    // An empty fit cannot be divided by, so the event keeps its window coordinates.
    if (fit.width <= 0.0f || fit.height <= 0.0f) return moved;
    auto pixel = [&](Sint32& x, Sint32& y) {
        // Takes off the bar, then undoes the scale: with a 100-wide canvas shown 200 wide from x
        // 50, window x 150 becomes 50. Nothing is clamped, so a press on the left bar at x 20
        // becomes -15, outside the canvas.
        x = static_cast<Sint32>(std::lround((static_cast<float>(x) - fit.x) * canvas.x / fit.width));
        y = static_cast<Sint32>(std::lround((static_cast<float>(y) - fit.y) * canvas.y / fit.height));
    };
    auto fraction = [&](float& x, float& y) {
        // Touches go from a fraction of the window to pixels and then to a fraction of the canvas:
        // 0.25 of a 300-pixel window is 75, and (75 - 50) / 200 gives 0.125.
        x = (x * window.x - fit.x) / fit.width;
        y = (y * window.y - fit.y) / fit.height;
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: pixel(moved.button.x, moved.button.y); break;
        case SDL_MOUSEMOTION: pixel(moved.motion.x, moved.motion.y); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: fraction(moved.tfinger.x, moved.tfinger.y); break;
        default: break;
    }
    return moved;
}

SDL_Rect ToWindow(const ui::Rect& rect, const ui::Rect& fit, ui::Vector2 canvas) {
    if (canvas.x <= 0.0f || canvas.y <= 0.0f) return {0, 0, 0, 0};
    const float scaleX = fit.width / canvas.x;
    const float scaleY = fit.height / canvas.y;
    const float left = fit.x + rect.x * scaleX;
    // The y axis flips here, so the rect's upper edge, y plus height, becomes its top. On a
    // 200-high canvas shown at scale 2 with no bar above, y 20 and height 10 give (200 - 30) * 2 =
    // 340.
    const float top = fit.y + (canvas.y - (rect.y + rect.height)) * scaleY;
    return {static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
            static_cast<int>(std::lround(rect.width * scaleX)), static_cast<int>(std::lround(rect.height * scaleY))};
}

WindowFrames::WindowFrames() = default;

WindowFrames::~WindowFrames() {
    // The drawer's texts are textures of the renderer.
    _drawer.reset();
    // Open can fail halfway, so each handle may be null. The texture goes before the renderer,
    // which would free it and leave the pointer dangling, and the renderer before its window. The
    // session is a member and is released after this body, once the SDL objects are gone.
    if (_frame != nullptr) SDL_DestroyTexture(_frame);
    if (_renderer != nullptr) SDL_DestroyRenderer(_renderer);
    if (_window != nullptr) SDL_DestroyWindow(_window);
}

ui::Color WindowFrames::Background() { return ui::Color::FromBytes(24, 32, 48); }

// Returns an empty text on success and the reason on failure. Whatever was created before a
// failure is left to the destructor.
std::string WindowFrames::Open() {
    _session = std::make_unique<render::SdlSession>();
    // Without video the driver name is null, and the comparisons below could not read it.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return std::string("SDL has no video: ") + SDL_GetError();
    // SDL reads this hint when a texture is created, so it must be set before the frame texture is
    // made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }

    const ui::Vector2 canvas = UiStage::ReferenceSize;
    float scale = 1.0f;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // The 1 in the list keeps the window from growing past the canvas. A 1000x2000 canvas on a
        // usable area of 1920x1000 gives 1, 1.728 and 0.45, hence a window of 450x900. If the
        // bounds cannot be read, the scale stays 1.
        scale = std::min({1.0f, ScreenShare * static_cast<float>(usable.w) / canvas.x,
                          ScreenShare * static_cast<float>(usable.h) / canvas.y});
    }
    const int width = std::max(1, static_cast<int>(std::lround(canvas.x * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(canvas.y * scale)));
    _window = SDL_CreateWindow(Title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (_window == nullptr) return std::string("no window: ") + SDL_GetError();
    // Offscreen frames are for screenshots: the software renderer draws the
    // same pixels on every machine and needs no graphics driver.
    const bool offscreen = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    if (!offscreen) {
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (_renderer == nullptr) {
            core::Log::Info(kTag, std::string("No accelerated renderer (") + SDL_GetError() +
                                      "); drawing with the software renderer");
        }
    }
    // Reached with no renderer both offscreen and when the accelerated one failed. Target textures
    // are asked for either way because Draw renders into one.
    if (_renderer == nullptr) {
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (_renderer == nullptr) return std::string("no renderer: ") + SDL_GetError();
    _frame = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                               static_cast<int>(canvas.x), static_cast<int>(canvas.y));
    if (_frame == nullptr) return std::string("no frame texture: ") + SDL_GetError();
    _drawer = std::make_unique<render::SdlRenderer>(_renderer);

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer, &info);
    core::Log::Info(kTag, "A window of " + std::to_string(width) + "x" + std::to_string(height) + " on the " +
                              (info.name != nullptr ? info.name : "unknown") + " renderer (" +
                              SDL_GetCurrentVideoDriver() + " video driver)");
    return {};
}

void WindowFrames::Input(engine::Application& application, UiStage& stage) {
    int width = 0, height = 0;
    // Mouse events come in window units, so the fit is computed from the window size, not the
    // renderer's output size. It is read at each call because the window can be resized.
    SDL_GetWindowSize(_window, &width, &height);
    const ui::Vector2 canvas = UiStage::ReferenceSize;
    const ui::Vector2 window = SizeOf(width, height);
    const ui::Rect fit = FitCanvas(canvas, window);
    ui::EventSystem* events = &stage.Events();
    // The project binds the keyboard once it runs; the debug keys read it.
    std::shared_ptr<ui::Keyboard> keyboard =
        application.Project().Container().IsStarted() ? application.Project().Container().TryResolve<ui::Keyboard>()
                                                      : nullptr;
    // Focus moved in the last frame's input stage; this frame's text follows it.
    render::FollowTextFocus(ui::InputField::Focused() != nullptr);
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
            _closeRequested = true;
        }
        if (render::IsTextEvent(event)) {
            // The event is captured by value because the next poll overwrites it, and the shared
            // pointer keeps the keyboard alive until the input runs.
            application.PostInput([keyboard, event]() {
                // The focused field is read as the input runs: a press earlier in this batch may have moved it.
                if (render::DispatchTextEvent(event, ui::InputField::Focused().get())) return;
                // Reached when the text dispatch did not take the event, so a key used by the
                // focused field does not also reach the keyboard.
                if (keyboard) render::DispatchKeyEvent(event, *keyboard);
            });
            continue;
        }
        if (!IsPointerEvent(event)) continue;
        const SDL_Event moved = ToCanvas(event, fit, canvas, window);
        application.PostInput([events, moved, canvas]() { render::DispatchPointerEvent(moved, *events, canvas); });
    }
}

bool WindowFrames::Draw(UiStage& stage, const std::filesystem::path& screenshot) {
    const ui::Vector2 canvas = UiStage::ReferenceSize;
    _list.Build(stage.Scene(), stage.Sprites(), stage.Fonts(), canvas);
    if (const render::DrawCommand* edited = _list.Edited()) {
        int windowWidth = 0, windowHeight = 0;
        SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
        render::PlaceTextInput(ToWindow(edited->Bounds(), FitCanvas(canvas, SizeOf(windowWidth, windowHeight)), canvas));
    }
    SDL_SetRenderTarget(_renderer, _frame);
    _drawer->DrawFrame(_list, Background());
    // The picture is read while the frame texture is still the render target, so it has the
    // canvas's size and no bars. With no path given, nothing is saved and the result is true.
    const bool written = screenshot.empty() || render::SaveRendererPng(_renderer, screenshot);
    SDL_SetRenderTarget(_renderer, nullptr);

    int width = 0, height = 0;
    // Drawing to the window is measured in output pixels, which need not equal the window units
    // used for input.
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    const ui::Rect fit = FitCanvas(canvas, SizeOf(width, height));
    const SDL_Rect target{static_cast<int>(std::lround(fit.x)), static_cast<int>(std::lround(fit.y)),
                          static_cast<int>(std::lround(fit.width)), static_cast<int>(std::lround(fit.height))};
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    // The whole window is cleared to black because the copy below covers only the fitted rect, and
    // the bars would otherwise show undefined contents.
    SDL_RenderClear(_renderer);
    SDL_RenderCopy(_renderer, _frame, nullptr, &target);
    SDL_RenderPresent(_renderer);
    // The frame is shown even if the screenshot could not be written; false reports only that
    // failure.
    return written;
}

}  // namespace tindrel::app
