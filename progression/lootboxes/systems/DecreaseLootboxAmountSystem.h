/*
 * Declares the step that lowers the owned count after an opening.
 */
#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/systems/ARequestSystem.h"
#include "platform/di/Inject.h"

namespace tindrel {

// An opening the backend confirmed takes one box of its kind.
class DecreaseLootboxAmountSystem final : public ARequestSystem<CommandEntity> {
public:
    // Numbered before AddCooldownToFreeLootboxSystem (305), which handles the same commands.
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 300,
                                              "DecreaseLootboxAmountSystem"};
    using Deps = di::Inject<Contexts>;

    explicit DecreaseLootboxAmountSystem(std::shared_ptr<Contexts> contexts);

protected:
    // The commands are left unmarked, because other systems read them as well.
    void Execute(const std::vector<CommandEntity*>& entities) override;

private:
    // Kept for its lootbox context, where the kind is looked up.
    std::shared_ptr<Contexts> _contexts;
};

}  // namespace tindrel
