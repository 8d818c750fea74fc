#pragma once

#include "platform/di/Installer.h"

namespace tindrel::engine {

class Application;

// Binds the application's own services into a container (the project's):
// IApplication, ITime, ISceneManager and the frame scheduler. The application
// must outlive the container, which it does when it owns the project context.
class EngineInstaller final : public di::Installer {
public:
    explicit EngineInstaller(Application& application) : _application(&application) {}

    void InstallBindings(di::Container& container) override;

private:
    Application* _application;
};

}  // namespace tindrel::engine
