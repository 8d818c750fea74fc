#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/scene/Vector2.h"

namespace tindrel::engine {
class Application;
}
namespace tindrel::ui {
class EventSystem;
class UiScene;
}  // namespace tindrel::ui

namespace tindrel::app {

// One step of a pointer script: a click on one element or a drag from one to another.
struct PointerStep {
    // Frames that pass after the previous step's release (the first step's: after the run starts).
    int64_t After = 0;
    std::string Click;
    // Both set for a drag.
    std::string DragFrom;
    std::string DragTo;

    bool operator==(const PointerStep&) const = default;
};

// Bounds on a step file: a script a person writes is a few kilobytes.
inline constexpr std::size_t MaxPointerScriptBytes = 1024 * 1024;
inline constexpr std::size_t MaxPointerSteps = 10000;
inline constexpr std::size_t MaxElementNameBytes = 256;
inline constexpr int64_t MaxStepFrames = 100'000'000;

// Reads a JSON list of steps, each {"after": FRAMES, "click": NAME} or
// {"after": FRAMES, "drag": [NAME, NAME]}. A text that is not such a list
// (too long, too deep, a member missing, of the wrong kind or unknown) throws
// core::FormatException naming the step and the member.
std::vector<PointerStep> ParsePointerScript(std::string_view text);
// The file's text, read up to the bound, then parsed; an unreadable file throws too.
std::vector<PointerStep> ReadPointerScript(const std::filesystem::path& file);

// Plays the steps as the mouse would: each click is a move onto the element's
// centre and a press there, then a release on the next frame; each drag a press on
// the first element, DragMoves moves over as many frames to the second and a
// release there. Names are looked up when their step begins, so they are the
// elements on screen at that frame. The events are posted into the frame's
// input stage, as the window's mouse events are, under the mouse's pointer id.
class PointerReplay {
public:
    // The mouse's pointer id, the one the window's mouse events use.
    static constexpr int MousePointer = -1;
    static constexpr int DragMoves = 12;

    explicit PointerReplay(std::vector<PointerStep> steps);

    // Called before each frame: posts what falls on that frame. An error text
    // when a step names an element that is not on screen; nothing is posted then.
    std::optional<std::string> BeforeFrame(engine::Application& application, const ui::UiScene& scene,
                                           ui::EventSystem& events);
    bool Done() const { return _next >= _steps.size() && _pending.empty(); }

private:
    enum class Kind { Move, Down, Up };
    struct Pending {
        Kind What;
        ui::Vector2 Position;
        // Frames after the step's first frame.
        int Frame = 0;
    };

    std::optional<std::string> Begin(const ui::UiScene& scene);

    std::vector<PointerStep> _steps;
    std::size_t _next = 0;
    int64_t _wait = 0;
    int _frameInStep = 0;
    std::vector<Pending> _pending;
    std::size_t _pendingAt = 0;
};

}  // namespace tindrel::app
