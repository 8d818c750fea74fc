#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/SceneDefinition.h"

namespace tindrel::engine {

// The scenes of the build, by name. Names are exact and case-sensitive.
class SceneRegistry {
public:
    // Refuses an empty name, a name already registered and a context without an
    // object name.
    void Add(SceneDefinition scene);
    bool Contains(std::string_view name) const;
    // Throws core::KeyNotFoundException for a name that is not registered.
    const SceneDefinition& Get(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    std::vector<SceneDefinition> _scenes;
};

}  // namespace tindrel::engine
