#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/systems/ARequestSystem.h"
#include "platform/di/Fwd.h"
#include "platform/di/Inject.h"

namespace tindrel {

// However many skills were used since its last pass, the profile is saved once.
class SaveGameSystem final : public ARequestSystem<CommandEntity> {
public:
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Low, 1000, "SaveGameSystem"};
    using Deps = di::Inject<Contexts, di::SignalBus>;

    SaveGameSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<di::SignalBus> signalBus);

protected:
    void Execute(const std::vector<CommandEntity*>& entities) override;

private:
    std::shared_ptr<di::SignalBus> _signalBus;
};

}  // namespace tindrel
