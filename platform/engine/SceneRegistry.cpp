/*
 * Keeps scene definitions in the order they were added and finds them by a linear search on the
 * exact name. Add does all the checking, so lookups can rely on names being unique and not empty.
 */
#include "platform/engine/SceneRegistry.h"

#include <algorithm>
#include <utility>

#include "platform/core/Exceptions.h"

namespace tindrel::engine {

void SceneRegistry::Add(SceneDefinition scene) {
    if (scene.Name.empty()) throw core::ArgumentException("[SceneRegistry] A scene needs a name", "scene");
    if (Contains(scene.Name)) {
        throw core::ArgumentException("[SceneRegistry] A scene named " + scene.Name + " is already registered", "scene");
    }
    // Checked before the move below, so a refused scene leaves the registry unchanged.
    for (const auto& context : scene.Contexts) {
        if (context.ObjectName.empty()) {
            throw core::ArgumentException("[SceneRegistry] A scene context of " + scene.Name + " has no object name",
                                          "scene");
        }
    }
    _scenes.push_back(std::move(scene));
}

bool SceneRegistry::Contains(std::string_view name) const {
    return std::any_of(_scenes.begin(), _scenes.end(), [&](const SceneDefinition& scene) { return scene.Name == name; });
}

// The reference points into the vector, so a later Add may reallocate and leave it dangling.
const SceneDefinition& SceneRegistry::Get(std::string_view name) const {
    for (const auto& scene : _scenes) {
        if (scene.Name == name) return scene;
    }
    throw core::KeyNotFoundException("[SceneRegistry] There is no scene named " + std::string(name));
}

std::vector<std::string> SceneRegistry::Names() const {
    std::vector<std::string> names;
    names.reserve(_scenes.size());
    for (const auto& scene : _scenes) names.push_back(scene.Name);
    return names;
}

}  // namespace tindrel::engine
