#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/SceneContext.h"

namespace tindrel::engine {

// One loaded instance of a scene. A scene may be loaded more than once; each
// load has its own handle and its own contexts.
class Scene {
public:
    Scene(std::string name, int handle) : _name(std::move(name)), _handle(handle) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    int Handle() const { return _handle; }
    // False once the scene has been unloaded.
    bool IsLoaded() const { return _loaded; }
    // In scene order.
    const std::vector<std::shared_ptr<SceneContext>>& Contexts() const { return _contexts; }

private:
    friend class SceneManager;

    std::string _name;
    int _handle;
    bool _loaded = true;
    std::vector<std::shared_ptr<SceneContext>> _contexts;
};

}  // namespace tindrel::engine
