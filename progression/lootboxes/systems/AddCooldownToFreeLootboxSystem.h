/*
 * Declares the system that turns an opened free box into a running cooldown, driven by OpenLootbox
 * commands.
 */
#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/systems/ARequestSystem.h"
#include "foundation/content/cards/ILootboxSettingsDatabase.h"
#include "foundation/interfaces/ITimeProvider.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Opening a free kind starts its cooldown: its Timer ends Cooldown milliseconds from now, in whole seconds.
class AddCooldownToFreeLootboxSystem final : public ARequestSystem<CommandEntity> {
public:
    // Numbered 305, after DecreaseLootboxAmountSystem at 300, which takes the opened box off the
    // same kind in answer to the same command.
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 305,
                                              "AddCooldownToFreeLootboxSystem"};
    using Deps = di::Inject<Contexts, ITimeProvider, ILootboxSettingsDatabase>;

    AddCooldownToFreeLootboxSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<ITimeProvider> timeProvider,
                                   std::shared_ptr<ILootboxSettingsDatabase> lootboxSettingsDatabase);

protected:
    // Commands whose kind is unknown, destroyed or not free are passed over without any change.
    void Execute(const std::vector<CommandEntity*>& entities) override;

private:
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<ITimeProvider> _timeProvider;
    // Looked up by lootbox id for each opening, so the length is not stored on the entity.
    std::shared_ptr<ILootboxSettingsDatabase> _lootboxSettingsDatabase;
};

}  // namespace tindrel
