/*
 * Queues scene loads and unloads and carries them out at the end of a frame. A request moves from
 * _requested through _carrying, and its operation then waits in _worked until the next EndOfFrame
 * completes it. Load builds a scene's contexts over the project container, while UnloadScene is
 * the single way out of the scene list, shared by unload requests, Single loads and the final
 * teardown. The registry and the project container are held by reference and must outlive the
 * manager, whose destructor still unloads scenes.
 */
#include "platform/engine/SceneManager.h"

#include <algorithm>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/engine/Guard.h"

namespace tindrel::engine {

namespace {
constexpr std::string_view Tag = "SceneManager";
}

SceneManager::SceneManager(const SceneRegistry& registry, di::Container& projectContainer)
    : _registry(registry), _project(projectContainer) {}

SceneManager::~SceneManager() { UnloadAll(); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    _registry.Get(name);  // an unknown scene is refused where it is asked for
    auto operation = std::make_shared<AsyncOperation>();
    _requested.push_back({RequestKind::Load, name, mode, operation});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    _registry.Get(name);
    auto operation = std::make_shared<AsyncOperation>();
    // The mode is only a filler here, as Carry ignores it for unloads.
    _requested.push_back({RequestKind::Unload, name, LoadSceneMode::Additive, operation});
    return operation;
}

bool SceneManager::SetActiveScene(const std::string& name) {
    auto scene = GetSceneByName(name);
    if (!scene) return false;
    _active = std::move(scene);
    return true;
}

std::shared_ptr<Scene> SceneManager::GetSceneAt(std::size_t index) const {
    if (index >= _scenes.size()) {
        throw core::ArgumentOutOfRangeException("index", "[SceneManager] There is no loaded scene at that index");
    }
    return _scenes[index];
}

std::shared_ptr<Scene> SceneManager::GetSceneByName(const std::string& name) const {
    for (const auto& scene : _scenes) {
        if (scene->Name() == name) return scene;
    }
    return nullptr;
}

std::shared_ptr<SceneContext> SceneManager::FindSceneContext(const std::string& objectName) const {
    for (const auto& scene : _scenes) {
        for (const auto& context : scene->Contexts()) {
            if (context->Name() == objectName) return context;
        }
    }
    return nullptr;
}

void SceneManager::EndOfFrame() {
    _completing.swap(_worked);
    for (auto& operation : _completing) operation->Complete();
    _completing.clear();

    _carrying.swap(_requested);
    for (const auto& request : _carrying) {
        Guarded(Tag, [&] { Carry(request); });
        // Even a failed request completes, so no step waits on it for ever.
        request.Operation->MarkWorkDone();
        // Completion waits one more call: a load asked for during frame 5 is carried out at the
        // end of that frame and completes at the end of frame 6.
        _worked.push_back(request.Operation);
    }
    _carrying.clear();
}

// A request that has been carried out still counts, through _worked, until the next EndOfFrame
// completes it.
std::size_t SceneManager::PendingOperationCount() const { return _requested.size() + _worked.size(); }

void SceneManager::UnloadAll() {
    _requested.clear();
    _worked.clear();
    while (!_scenes.empty()) UnloadScene(_scenes.back());
}

void SceneManager::Carry(const Request& request) {
    if (request.Kind == RequestKind::Load) {
        Load(request.Name, request.Mode);
    } else {
        Unload(request.Name);
    }
}

void SceneManager::Load(const std::string& name, LoadSceneMode mode) {
    // Looked up before anything is unloaded, so a name the registry refuses leaves the loaded
    // scenes in place.
    const SceneDefinition& definition = _registry.Get(name);
    if (mode == LoadSceneMode::Single) {
        while (!_scenes.empty()) UnloadScene(_scenes.back());
    }

    auto scene = std::make_shared<Scene>(name, _nextHandle++);
    for (const auto& context : definition.Contexts) {
        scene->_contexts.push_back(std::make_shared<SceneContext>(context.ObjectName, context.Installers, _project));
    }
    // Listed with all its contexts before any of them runs, so installers and start-up hooks can
    // already find the scene and its other contexts.
    _scenes.push_back(scene);
    if (mode == LoadSceneMode::Single || !_active) _active = scene;

    for (size_t i = 0; i < definition.Contexts.size(); ++i) {
        if (definition.Contexts[i].RunMode != ContextRunMode::OnLoad) continue;
        auto context = scene->_contexts[i];
        Guarded(Tag, [&] { context->Run(); });
    }
}

void SceneManager::Unload(const std::string& name) {
    // Looked up when carried out, not when asked for, because an earlier request in the queue may
    // have loaded or unloaded the scene.
    auto scene = GetSceneByName(name);
    if (!scene) {
        core::Log::Warning(Tag, "Cannot unload scene " + name + ": it is not loaded");
        return;
    }
    UnloadScene(scene);
}

void SceneManager::UnloadScene(std::shared_ptr<Scene> scene) {  // by value: callers pass list elements
    // Out of the list first: a dispose hook that looks for contexts no longer finds it.
    std::erase(_scenes, scene);
    scene->_loaded = false;
    // The earliest loaded scene left takes over: with A, B and C loaded and A active, unloading A
    // makes B active.
    if (_active == scene) _active = _scenes.empty() ? nullptr : _scenes.front();
    auto& contexts = scene->_contexts;
    for (auto it = contexts.rbegin(); it != contexts.rend(); ++it) {
        auto context = *it;
        // A failing teardown is logged and the remaining contexts are still disposed.
        Guarded(Tag, [&] { context->Dispose(); });
    }
}

}  // namespace tindrel::engine
