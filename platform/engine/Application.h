#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/EngineEvent.h"
#include "platform/engine/EngineTime.h"
#include "platform/engine/IApplication.h"
#include "platform/engine/OnceEvent.h"
#include "platform/engine/ProjectContext.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Scheduler.h"

namespace tindrel::engine {

// The frame loop. Step(dt) runs one frame, in this order:
//   1. input: the callbacks posted with PostInput before the frame began, then
//      the pumps (AddPump: outside work delivered on the main thread, such as
//      the web service's completions), in the order they were added;
//   2. scheduler timers due: scaled time, frame counts, then real time;
//   3. fixed steps: one per 0.02 s of accumulated scaled time, at most
//      EngineTime::MaximumFixedStepsPerFrame, each running the fixed-tick and
//      late-fixed hooks of the container tree;
//   4. tick hooks: the project container, then the scene containers in the
//      order their contexts ran;
//   5. late-tick hooks, in the same order;
//   6. next-frame callbacks registered before this frame began;
//   7. end of frame: deferred destroys, then scene operations (completions of
//      earlier work first, then this frame's loads and unloads), then a
//      requested quit.
// Each boundary catches: a failing callback, pump, hook or timer is logged
// under its class tag and the frame goes on. Tests drive frames by hand.
class Application final : public IApplication {
public:
    Application();
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // One frame of `deltaSeconds` real time; negative or non-finite values
    // count as 0, and game time moves by at most EngineTime::MaximumDeltaTime
    // of it. Does nothing once the application has quit.
    void Step(float deltaSeconds);
    bool IsInFrame() const { return _inFrame; }
    bool IsRunning() const { return !_hasQuit; }

    ProjectContext& Project() { return _project; }
    SceneRegistry& Registry() { return _registry; }
    SceneManager& Scenes() { return *_scenes; }
    rx::Scheduler& Scheduler() { return *_scheduler; }
    EngineTime& Time() { return *_time; }

    // Shared handles for binding into a container.
    std::shared_ptr<SceneManager> ScenesHandle() const { return _scenes; }
    std::shared_ptr<rx::Scheduler> SchedulerHandle() const { return _scheduler; }
    std::shared_ptr<EngineTime> TimeHandle() const { return _time; }
    // Does not own the application: it must outlive whatever holds this.
    std::shared_ptr<Application> SelfHandle();

    // Input events: run at the start of the next frame (posted during the input
    // stage itself: the frame after).
    void PostInput(std::function<void()> callback);
    // Called once every frame in the input stage until the handle is disposed;
    // one added during the stage starts with the next frame.
    [[nodiscard]] rx::Disposable AddPump(std::string tag, std::function<void()> pump);

    // Headless stand-ins for the operating system's focus and pause notifications.
    void SetFocus(bool focused);
    void SetPause(bool paused);

    // IApplication
    bool IsFocused() const override { return _focused; }
    bool IsPaused() const override { return _paused; }
    const rx::IObservable<bool>& FocusChanged() const override { return _focusChanged; }
    const rx::IObservable<bool>& PauseChanged() const override { return _pauseChanged; }
    const rx::IObservable<rx::Unit>& Quitting() const override { return _quitting; }
    void Quit() override;
    void NextFrame(std::function<void()> callback) override;
    void Destroy(std::shared_ptr<ISceneObject> object) override;

private:
    struct Pumps;

    void RunInput();
    void RunFixedSteps();
    void RunNextFrame();
    void EndOfFrame();
    void PerformQuit(bool announce);

    SceneRegistry _registry;
    ProjectContext _project;
    std::shared_ptr<EngineTime> _time;
    std::shared_ptr<rx::Scheduler> _scheduler;
    std::shared_ptr<SceneManager> _scenes;
    std::shared_ptr<Pumps> _pumps;

    // Queues are swapped with their running twins, so a quiet frame allocates nothing.
    std::vector<std::function<void()>> _inputQueue;
    std::vector<std::function<void()>> _inputRunning;
    std::vector<std::function<void()>> _nextFrameQueue;
    std::vector<std::function<void()>> _nextFrameDue;
    std::vector<std::shared_ptr<ISceneObject>> _destroyQueue;
    std::vector<std::shared_ptr<ISceneObject>> _destroying;

    double _fixedAccumulator = 0.0;
    bool _inFrame = false;
    bool _focused = true;
    bool _paused = false;
    bool _quitRequested = false;
    bool _hasQuit = false;

    EngineEvent<bool> _focusChanged;
    EngineEvent<bool> _pauseChanged;
    OnceEvent _quitting;
};

}  // namespace tindrel::engine
