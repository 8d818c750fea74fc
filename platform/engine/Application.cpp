#include "platform/engine/Application.h"

#include <cmath>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/di/Container.h"
#include "platform/engine/Guard.h"

namespace tindrel::engine {

namespace {

constexpr std::string_view Tag = "Application";
// Float frame lengths rarely add up to whole fixed steps exactly; a step that
// is short by less than this still runs.
constexpr double FixedStepTolerance = 1e-6;

class FrameScope {
public:
    explicit FrameScope(bool& flag) : _flag(flag) { _flag = true; }
    ~FrameScope() { _flag = false; }
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;

private:
    bool& _flag;
};

}  // namespace

struct Application::Pumps {
    struct Entry {
        int Id;
        std::string Tag;
        std::function<void()> Pump;
        bool Active;
    };
    // Boxed: a pump that adds another must not move the one that is running.
    std::vector<std::unique_ptr<Entry>> Entries;
    int NextId = 1;
    int Running = 0;
    bool Dirty = false;

    void Remove(int id) {
        for (auto& entry : Entries) {
            if (entry->Id == id) entry->Active = false;
        }
        Dirty = true;
        if (Running == 0) Compact();
    }
    void Compact() {
        std::erase_if(Entries, [](const std::unique_ptr<Entry>& entry) { return !entry->Active; });
        Dirty = false;
    }
};

Application::Application()
    : _time(std::make_shared<EngineTime>()),
      _scheduler(std::make_shared<rx::Scheduler>()),
      _scenes(std::make_shared<SceneManager>(_registry, _project.Container())),
      _pumps(std::make_shared<Pumps>()),
      _focusChanged("Application"),
      _pauseChanged("Application"),
      _quitting("Application") {}

Application::~Application() {
    // Scenes go before the project: their containers are its children.
    if (!_hasQuit) PerformQuit(false);
}

std::shared_ptr<Application> Application::SelfHandle() { return std::shared_ptr<Application>(std::shared_ptr<void>(), this); }

void Application::Step(float deltaSeconds) {
    if (_hasQuit) return;
    if (_inFrame) throw core::InvalidOperationException("[Application] A frame cannot start inside another frame");
    if (!std::isfinite(deltaSeconds) || deltaSeconds < 0.0f) deltaSeconds = 0.0f;

    FrameScope frame(_inFrame);
    _time->BeginFrame(deltaSeconds);
    // What was registered before this frame began runs in this frame's slot.
    _nextFrameDue.swap(_nextFrameQueue);

    RunInput();
    _scheduler->Update(_time->DeltaTime(), _time->UnscaledDeltaTime());
    RunFixedSteps();
    di::Container& project = _project.Container();
    project.Tick();
    project.LateTick();
    RunNextFrame();
    EndOfFrame();
}

void Application::RunInput() {
    _inputRunning.swap(_inputQueue);
    for (auto& callback : _inputRunning) Guarded(Tag, callback);
    _inputRunning.clear();

    auto pumps = _pumps;
    ++pumps->Running;
    const size_t count = pumps->Entries.size();
    for (size_t i = 0; i < count; ++i) {
        Pumps::Entry* entry = pumps->Entries[i].get();
        if (entry->Active) Guarded(entry->Tag, entry->Pump);
    }
    if (--pumps->Running == 0 && pumps->Dirty) pumps->Compact();
}

void Application::RunFixedSteps() {
    const double step = EngineTime::FixedStep;
    _fixedAccumulator += _time->DeltaTime();
    di::Container& project = _project.Container();
    int steps = 0;
    while (_fixedAccumulator + FixedStepTolerance >= step) {
        if (steps == EngineTime::MaximumFixedStepsPerFrame) {
            // Game time beyond the cap is dropped, not carried: carried, it would
            // make every later frame run the cap too.
            _fixedAccumulator = 0.0;
            break;
        }
        _fixedAccumulator -= step;
        ++steps;
        project.FixedTick();
        project.LateFixedTick();
    }
    if (_fixedAccumulator < 0.0) _fixedAccumulator = 0.0;
}

void Application::RunNextFrame() {
    for (auto& callback : _nextFrameDue) Guarded(Tag, callback);
    _nextFrameDue.clear();
}

void Application::EndOfFrame() {
    // A destroy handler may destroy others; they go in the same frame.
    while (!_destroyQueue.empty()) {
        _destroying.swap(_destroyQueue);
        for (auto& object : _destroying) Guarded(Tag, [&] { object->DestroyImmediate(); });
        _destroying.clear();
    }
    _scenes->EndOfFrame();
    if (_quitRequested) PerformQuit(true);
}

void Application::PostInput(std::function<void()> callback) {
    if (!callback) throw core::ArgumentNullException("callback");
    _inputQueue.push_back(std::move(callback));
}

rx::Disposable Application::AddPump(std::string tag, std::function<void()> pump) {
    if (!pump) throw core::ArgumentNullException("pump");
    const int id = _pumps->NextId++;
    _pumps->Entries.push_back(std::make_unique<Pumps::Entry>(Pumps::Entry{id, std::move(tag), std::move(pump), true}));
    return rx::Disposable([weak = std::weak_ptr<Pumps>(_pumps), id] {
        if (auto pumps = weak.lock()) pumps->Remove(id);
    });
}

void Application::SetFocus(bool focused) {
    if (_focused == focused) return;
    _focused = focused;
    _focusChanged.Fire(focused);
}

void Application::SetPause(bool paused) {
    if (_paused == paused) return;
    _paused = paused;
    _pauseChanged.Fire(paused);
}

void Application::Quit() {
    if (_hasQuit) return;
    _quitRequested = true;
    if (!_inFrame) PerformQuit(true);
}

void Application::NextFrame(std::function<void()> callback) {
    if (!callback) throw core::ArgumentNullException("callback");
    _nextFrameQueue.push_back(std::move(callback));
}

void Application::Destroy(std::shared_ptr<ISceneObject> object) {
    if (!object) throw core::ArgumentNullException("object");
    _destroyQueue.push_back(std::move(object));
}

void Application::PerformQuit(bool announce) {
    if (_hasQuit) return;
    _hasQuit = true;
    if (announce) _quitting.Fire();
    _scenes->UnloadAll();
    _project.Dispose();
    _inputQueue.clear();
    _nextFrameQueue.clear();
    _nextFrameDue.clear();
    _destroyQueue.clear();
}

}  // namespace tindrel::engine
