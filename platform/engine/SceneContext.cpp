/*
 * Builds a child container from installer factories and tears it down again. Run creates the
 * child, applies a fresh installer from each factory in order, starts the container and then
 * raises the event. Dispose cleans up from whatever point Run reached, so the parent container
 * must outlive the context.
 */
#include "platform/engine/SceneContext.h"

#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"

namespace tindrel::engine {

SceneContext::SceneContext(std::string objectName, std::vector<InstallerFactory> installers, di::Container& parent)
    : _name(std::move(objectName)),
      _installerFactories(std::move(installers)),
      _parent(&parent),
      _resolved("SceneContext") {}

SceneContext::~SceneContext() {
    try {
        Dispose();
    } catch (...) {
        // The container logs its own hook failures; nothing may escape here.
    }
}

void SceneContext::Run() {
    if (_disposed) throw core::InvalidOperationException("[SceneContext] The context " + _name + " is disposed");
    if (_hasRun) throw core::InvalidOperationException("[SceneContext] The context " + _name + " has already run");
    // Set first: a run that throws partway cannot be retried, while _container stays set for
    // Dispose to clean up.
    _hasRun = true;
    _container = &_parent->CreateChild();
    for (const auto& factory : _installerFactories) {
        // An empty factory is treated like one that returns null, since calling it would throw
        // std::bad_function_call.
        auto installer = factory ? factory() : nullptr;
        if (!installer) throw core::InvalidOperationException("[SceneContext] An installer of " + _name + " is missing");
        _installers.push_back(std::move(installer));
        _container->Install(*_installers.back());
    }
    _container->Start();
    _resolved.Fire(rx::Unit{});
}

void SceneContext::Dispose() {
    if (_disposed) return;
    _disposed = true;
    if (_container != nullptr) {
        // Cleared before the teardown, so a dispose hook that asks for Container() gets null.
        di::Container* container = std::exchange(_container, nullptr);
        _parent->DestroyChild(*container);
    }
    _installers.clear();
}

}  // namespace tindrel::engine
