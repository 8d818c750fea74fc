#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/systems/ARequestSystem.h"
#include "platform/di/Fwd.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Vetoes opening a kind of which no box is owned (a free kind in its cooldown included).
class CheckLootboxAmountSystem final : public ARequestSystem<ActionEntity> {
public:
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 107,
                                              "CheckLootboxAmountSystem"};
    using Deps = di::Inject<Contexts, di::SignalBus>;

    CheckLootboxAmountSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<di::SignalBus> signalBus);

protected:
    void Execute(const std::vector<ActionEntity*>& entities) override;

private:
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<di::SignalBus> _signalBus;
};

}  // namespace tindrel
