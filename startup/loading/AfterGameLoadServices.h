#pragma once

#include <memory>
#include <vector>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace tindrel {

// The project services with the after-load hook, in binding order, and whether
// they are initialized for the current game. Each game load initializes them
// once; the way back to the menu disposes only what was initialized, so a
// second dispose, or one after a load that failed early, does nothing.
class AfterGameLoadServices {
public:
    using Deps = di::Inject<di::Container>;

    explicit AfterGameLoadServices(di::Container& container) : _container(&container) {}

    // Initializes every service not initialized yet, in list order. A failing
    // hook propagates; the services before it stay initialized.
    void InitializeAll();
    // Disposes every initialized service, in list order; a failing hook is logged
    // and the rest still run.
    void DisposeAll();

    bool IsInitialized(const di::IInitializeAfterGameLoad& service) const;
    const std::vector<std::shared_ptr<di::IInitializeAfterGameLoad>>& Services();

private:
    di::Container* _container;
    bool _resolved = false;
    std::vector<std::shared_ptr<di::IInitializeAfterGameLoad>> _services;
    std::vector<bool> _initialized;
};

}  // namespace tindrel
