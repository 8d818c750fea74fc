/*
 * Declares the handler of the update commands that CardService creates when the location level
 * changes. Each command leads to a scan of all cards, and the resulting state changes are what
 * CardStateUpdateSystem reacts to.
 */
#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/systems/ARequestSystem.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Makes every card whose location requirement the reached level meets accessible.
class CardsStateUpdateSystem final : public ARequestSystem<CommandEntity> {
public:
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 300,
                                              "CardsStateUpdateSystem"};
    using Deps = di::Inject<Contexts>;

    explicit CardsStateUpdateSystem(std::shared_ptr<Contexts> contexts);

protected:
    void Execute(const std::vector<CommandEntity*>& entities) override;

private:
    std::shared_ptr<Contexts> _contexts;
};

}  // namespace tindrel
