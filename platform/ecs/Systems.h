#pragma once

#include <memory>
#include <vector>

#include "platform/ecs/ICleanupSystem.h"
#include "platform/ecs/IExecuteSystem.h"
#include "platform/ecs/IInitializeSystem.h"
#include "platform/ecs/ITearDownSystem.h"

namespace tindrel::ecs {

// An ordered list of systems: each step runs its members' step in the order they
// were added; a member that is itself a list runs its own members at that place.
class Systems : public IInitializeSystem, public IExecuteSystem, public ICleanupSystem, public ITearDownSystem {
public:
    Systems() = default;
    ~Systems() override = default;
    Systems(const Systems&) = delete;
    Systems& operator=(const Systems&) = delete;

    // Keeps the system alive and files it under every phase it implements.
    Systems& Add(std::shared_ptr<ISystem> system);

    void Initialize() override;
    void Execute() override;
    void Cleanup() override;
    void TearDown() override;

    // Reach every reactive system inside, nested lists included.
    void ActivateReactiveSystems();
    void DeactivateReactiveSystems();
    void ClearReactiveSystems();

private:
    std::vector<std::shared_ptr<ISystem>> _systems;
    std::vector<IInitializeSystem*> _initializeSystems;
    std::vector<IExecuteSystem*> _executeSystems;
    std::vector<ICleanupSystem*> _cleanupSystems;
    std::vector<ITearDownSystem*> _tearDownSystems;
};

}  // namespace tindrel::ecs
