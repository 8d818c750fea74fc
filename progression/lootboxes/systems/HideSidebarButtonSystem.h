#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "platform/di/Fwd.h"
#include "platform/di/Inject.h"
#include "platform/ecs/ReactiveSystem.h"

namespace tindrel {

// Tells the HUD whether a free box is ready: ready when one free kind is out of its cooldown.
class HideSidebarButtonSystem final : public ecs::ReactiveSystem<LootboxEntity> {
public:
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 300,
                                              "HideSidebarButtonSystem"};
    using Deps = di::Inject<Contexts, di::SignalBus>;

    HideSidebarButtonSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<di::SignalBus> signalBus);

protected:
    std::unique_ptr<ecs::Collector<LootboxEntity>> GetTrigger(ecs::Context<LootboxEntity>& context) override;
    bool Filter(LootboxEntity& entity) override;
    void Execute(const std::vector<LootboxEntity*>& entities) override;

private:
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<di::SignalBus> _signalBus;
};

}  // namespace tindrel
