#include "platform/ecs/Systems.h"

#include "platform/core/Exceptions.h"
#include "platform/ecs/ReactiveSystem.h"

namespace tindrel::ecs {

Systems& Systems::Add(std::shared_ptr<ISystem> system) {
    if (!system) throw core::ArgumentNullException("system");
    if (system.get() == static_cast<ISystem*>(this)) {
        throw core::ArgumentException("[Systems] A systems list cannot hold itself.", "system");
    }
    ISystem* raw = system.get();
    // A reactive system starts collecting no later than here.
    if (auto* reactive = dynamic_cast<detail::ReactiveSystemBase*>(raw)) reactive->Attach();
    _systems.push_back(std::move(system));
    if (auto* s = dynamic_cast<IInitializeSystem*>(raw)) _initializeSystems.push_back(s);
    if (auto* s = dynamic_cast<IExecuteSystem*>(raw)) _executeSystems.push_back(s);
    if (auto* s = dynamic_cast<ICleanupSystem*>(raw)) _cleanupSystems.push_back(s);
    if (auto* s = dynamic_cast<ITearDownSystem*>(raw)) _tearDownSystems.push_back(s);
    return *this;
}

// By index over the count at the start: a member added during a step runs from the next one.
void Systems::Initialize() {
    const size_t count = _initializeSystems.size();
    for (size_t i = 0; i < count; ++i) _initializeSystems[i]->Initialize();
}

void Systems::Execute() {
    const size_t count = _executeSystems.size();
    for (size_t i = 0; i < count; ++i) _executeSystems[i]->Execute();
}

void Systems::Cleanup() {
    const size_t count = _cleanupSystems.size();
    for (size_t i = 0; i < count; ++i) _cleanupSystems[i]->Cleanup();
}

void Systems::TearDown() {
    const size_t count = _tearDownSystems.size();
    for (size_t i = 0; i < count; ++i) _tearDownSystems[i]->TearDown();
}

void Systems::ActivateReactiveSystems() {
    for (IExecuteSystem* system : _executeSystems) {
        if (auto* reactive = dynamic_cast<IReactiveSystem*>(system)) reactive->Activate();
        if (auto* nested = dynamic_cast<Systems*>(system)) nested->ActivateReactiveSystems();
    }
}

void Systems::DeactivateReactiveSystems() {
    for (IExecuteSystem* system : _executeSystems) {
        if (auto* reactive = dynamic_cast<IReactiveSystem*>(system)) reactive->Deactivate();
        if (auto* nested = dynamic_cast<Systems*>(system)) nested->DeactivateReactiveSystems();
    }
}

void Systems::ClearReactiveSystems() {
    for (IExecuteSystem* system : _executeSystems) {
        if (auto* reactive = dynamic_cast<IReactiveSystem*>(system)) reactive->Clear();
        if (auto* nested = dynamic_cast<Systems*>(system)) nested->ClearReactiveSystems();
    }
}

}  // namespace tindrel::ecs
