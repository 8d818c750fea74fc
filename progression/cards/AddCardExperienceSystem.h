#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/systems/ARequestSystem.h"
#include "foundation/content/cards/ICardsUpgradeDatabase.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Credits card experience. An accessible card becomes owned with its first
// experience; an unavailable card, or one at its highest level, gains nothing.
class AddCardExperienceSystem final : public ARequestSystem<CommandEntity> {
public:
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 300,
                                              "AddCardExperienceSystem"};
    using Deps = di::Inject<Contexts, ICardsUpgradeDatabase>;

    AddCardExperienceSystem(std::shared_ptr<Contexts> contexts,
                            std::shared_ptr<ICardsUpgradeDatabase> cardsUpgradeDatabase);

protected:
    void Execute(const std::vector<CommandEntity*>& entities) override;

private:
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<ICardsUpgradeDatabase> _cardsUpgradeDatabase;
};

}  // namespace tindrel
