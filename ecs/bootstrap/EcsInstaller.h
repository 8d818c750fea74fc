#pragma once

#include <memory>
#include <string>

#include "ecs/bootstrap/MainBootstrap.h"
#include "ecs/bootstrap/SystemInstallRegistry.h"
#include "ecs/generated/ContextsFwd.h"
#include "platform/di/Container.h"
#include "platform/di/Installer.h"
#include "platform/ecs/IContext.h"

namespace tindrel {

// Installs one container's part of the entity world: its systems (by the derived
// installer) and the one MainBootstrap that drives them.
class EcsInstaller : public di::Installer {
public:
    // objectName: the name of the scene object that carries the installer; the
    // bootstrap's feature is named after it. isDebug: the build is not a release build.
    EcsInstaller(std::string objectName, bool isDebug, const SystemInstallRegistry& registry, Contexts& contexts);

    void InstallBindings(di::Container& container) override;

protected:
    virtual void InstallSystems(di::Container& container, bool isDebug) = 0;

    // The context under its own class and the context interface, as a single; the
    // bootstrap's context list is made of these bindings. Contexts live for the whole
    // run, so the binding does not own the instance.
    template <class TContext>
    static void BindContextFromInstance(di::Container& container, TContext& context) {
        std::shared_ptr<TContext> unowned(std::shared_ptr<TContext>{}, &context);
        container.Bind<TContext, ecs::IContext>().FromInstance(std::move(unowned));
    }

    const SystemInstallRegistry& registry() const { return *_registry; }
    Contexts& contexts() const { return *_contexts; }

private:
    std::string _objectName;
    bool _isDebug;
    const SystemInstallRegistry* _registry;
    Contexts* _contexts;
};

}  // namespace tindrel
