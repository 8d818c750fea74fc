#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/di/Fwd.h"
#include "platform/engine/ISceneManager.h"
#include "platform/engine/SceneRegistry.h"

namespace tindrel::engine {

// Loads the registry's scenes into the project container's tree. Requests are
// queued; the Application calls EndOfFrame once a frame, which first completes
// the operations whose work was done in an earlier frame, then carries out the
// requests made before it began, in the order they were made. Requests made
// while it runs (from a completion handler) wait for the next frame.
//
// Loading a scene creates its contexts; those marked OnLoad run at once, in
// scene order (a failing one is logged and the others still run). Unloading
// destroys its contexts' containers, the latest context first.
class SceneManager final : public ISceneManager {
public:
    SceneManager(const SceneRegistry& registry, di::Container& projectContainer);
    ~SceneManager() override;
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode) override;
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name) override;
    bool SetActiveScene(const std::string& name) override;
    std::shared_ptr<Scene> GetActiveScene() const override { return _active; }
    std::size_t SceneCount() const override { return _scenes.size(); }
    std::shared_ptr<Scene> GetSceneAt(std::size_t index) const override;
    std::shared_ptr<Scene> GetSceneByName(const std::string& name) const override;
    std::shared_ptr<SceneContext> FindSceneContext(const std::string& objectName) const override;

    void EndOfFrame();
    // Operations asked for and not yet completed.
    std::size_t PendingOperationCount() const;
    // Unloads every scene at once, latest first, and drops the queued requests
    // (their operations never complete). For the application's end.
    void UnloadAll();

private:
    enum class RequestKind { Load, Unload };
    struct Request {
        RequestKind Kind;
        std::string Name;
        LoadSceneMode Mode;
        std::shared_ptr<AsyncOperation> Operation;
    };

    void Carry(const Request& request);
    void Load(const std::string& name, LoadSceneMode mode);
    void Unload(const std::string& name);
    void UnloadScene(std::shared_ptr<Scene> scene);

    const SceneRegistry& _registry;
    di::Container& _project;
    std::vector<std::shared_ptr<Scene>> _scenes;
    std::shared_ptr<Scene> _active;
    // Kept as members and swapped, so a frame without scene work allocates nothing.
    std::vector<Request> _requested;
    std::vector<Request> _carrying;
    std::vector<std::shared_ptr<AsyncOperation>> _worked;
    std::vector<std::shared_ptr<AsyncOperation>> _completing;
    int _nextHandle = 1;
};

}  // namespace tindrel::engine
