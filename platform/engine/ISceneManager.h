#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneContext.h"

namespace tindrel::engine {

enum class LoadSceneMode {
    Single,    // replaces every loaded scene; their contexts' containers are destroyed
    Additive,  // joins the loaded scenes
};

// Scene loading as the loading pipeline needs it. Loads and unloads are carried
// out at the end of the frame, never in the middle of the frame's hooks.
class ISceneManager {
public:
    virtual ~ISceneManager() = default;

    // Throws core::KeyNotFoundException for a scene the build does not hold.
    virtual std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode) = 0;
    // Unloads the first loaded instance of the scene. Throws for a scene the build
    // does not hold; a scene that is not loaded when the unload is carried out is
    // logged and the operation still completes.
    virtual std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name) = 0;

    // Makes the first loaded scene of that name the active one, at once; false
    // (nothing changes) when no such scene is loaded.
    virtual bool SetActiveScene(const std::string& name) = 0;
    // None while no scene is loaded.
    virtual std::shared_ptr<Scene> GetActiveScene() const = 0;

    // Loaded scenes, in load order.
    virtual std::size_t SceneCount() const = 0;
    virtual std::shared_ptr<Scene> GetSceneAt(std::size_t index) const = 0;
    // The first loaded scene of that name, or none.
    virtual std::shared_ptr<Scene> GetSceneByName(const std::string& name) const = 0;

    // The first scene context, over the loaded scenes in load order, whose
    // object's name equals `objectName` exactly; none when there is none.
    virtual std::shared_ptr<SceneContext> FindSceneContext(const std::string& objectName) const = 0;
};

}  // namespace tindrel::engine
