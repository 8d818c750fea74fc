#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/di/Installer.h"

namespace tindrel::engine {

// Makes a fresh installer each time a context runs: a scene may be loaded many
// times, and an installer may keep what it bound from (its editor data).
using InstallerFactory = std::function<std::unique_ptr<di::Installer>()>;

template <class TInstaller, class... Args>
InstallerFactory MakeInstaller(Args... args) {
    return [=]() -> std::unique_ptr<di::Installer> { return std::make_unique<TInstaller>(args...); };
}

// When a scene context builds its container.
enum class ContextRunMode {
    OnLoad,    // as soon as its scene has loaded
    OnDemand,  // only when someone runs it by name (the game scene's "GameContext")
};

// One scene context of a scene: the object that carries it, and its installers
// in installation order.
struct SceneContextDefinition {
    std::string ObjectName;
    std::vector<InstallerFactory> Installers;
    ContextRunMode RunMode = ContextRunMode::OnLoad;

    template <class TInstaller, class... Args>
    SceneContextDefinition& Add(Args... args) {
        Installers.push_back(MakeInstaller<TInstaller>(std::move(args)...));
        return *this;
    }
};

// A scene as the build holds it: its name and its scene contexts, in scene order.
struct SceneDefinition {
    std::string Name;
    std::vector<SceneContextDefinition> Contexts;
};

}  // namespace tindrel::engine
