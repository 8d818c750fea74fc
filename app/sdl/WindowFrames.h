#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/IFrameSink.h"
#include "platform/render/DrawList.h"
#include "platform/ui/scene/Color.h"
#include "platform/ui/scene/Rect.h"
#include "platform/ui/scene/Vector2.h"

namespace tindrel::render {
class SdlRenderer;
class SdlSession;
}  // namespace tindrel::render

namespace tindrel::app {

// Where the canvas shows in a window of `window` pixels: as large as fits,
// its aspect kept, centred (bars on the other sides). Top-left origin, as SDL has it.
ui::Rect FitCanvas(ui::Vector2 canvas, ui::Vector2 window);

// A mouse or touch event in the window's pixels (touches: fractions of the
// window) moved to the canvas's pixels (touches: fractions of the canvas), as
// the event system's pointer events take them. Other events are left as they are.
SDL_Event ToCanvas(const SDL_Event& event, const ui::Rect& fit, ui::Vector2 canvas, ui::Vector2 window);

// A rect of canvas pixels (y upwards) in the window's pixels (top-left origin),
// the canvas showing at `fit`: where the edited text stands for the input method.
SDL_Rect ToWindow(const ui::Rect& rect, const ui::Rect& fit, ui::Vector2 canvas);

// The game in an SDL window on the accelerated renderer (the software one when
// the driver has none, as the offscreen driver has not): portrait, the canvas
// scaled to fit the screen. Each frame is drawn at the canvas's size into a
// texture that the window shows scaled, so a screenshot is the frame itself,
// whatever the window's size. Mouse and touch go to the stage's event system
// in canvas pixels; typing goes to the focused input field (text input runs
// only while one is focused); closing the window asks the run to end.
class WindowFrames final : public IFrameSink {
public:
    static constexpr const char* Title = "Tindrel";

    WindowFrames();
    ~WindowFrames() override;
    WindowFrames(const WindowFrames&) = delete;
    WindowFrames& operator=(const WindowFrames&) = delete;

    // The colour under every screen.
    static ui::Color Background();

    std::string Open() override;
    void Input(engine::Application& application, UiStage& stage) override;
    bool Draw(UiStage& stage, const std::filesystem::path& screenshot = {}) override;
    bool CloseRequested() const override { return _closeRequested; }

private:
    std::unique_ptr<render::SdlSession> _session;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _frame = nullptr;
    std::unique_ptr<render::SdlRenderer> _drawer;
    render::DrawList _list;
    bool _closeRequested = false;
};

}  // namespace tindrel::app
