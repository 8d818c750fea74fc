#pragma once

#include <filesystem>
#include <string>

namespace tindrel::engine {
class Application;
}

namespace tindrel {
class UiStage;
}

namespace tindrel::app {

// What a run does around each frame besides running it: a window takes the
// platform's pointer input before the frame and draws the stage after it. A
// headless run has no sink; it neither reads input nor draws.
class IFrameSink {
public:
    virtual ~IFrameSink() = default;

    // Before the first frame; an error text when nothing can be shown.
    virtual std::string Open() = 0;
    // Before each frame: the platform's pointer events, posted into the frame's input stage.
    virtual void Input(engine::Application& application, UiStage& stage) = 0;
    // After each frame's late tick: draws the stage. With a file, the frame is
    // also written there as a PNG of the canvas's size; false when that fails.
    virtual bool Draw(UiStage& stage, const std::filesystem::path& screenshot = {}) = 0;
    // The player asked to close the window.
    virtual bool CloseRequested() const = 0;
};

}  // namespace tindrel::app
