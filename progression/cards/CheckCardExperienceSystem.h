#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/systems/ARequestSystem.h"
#include "progression/cards/ICardLevelUpProcess.h"
#include "platform/di/Inject.h"

namespace tindrel {

// The first level-up guard: the card must be owned, below its highest level, and
// hold the experience its next level needs. A veto ends the pending level-up.
class CheckCardExperienceSystem final : public ARequestSystem<ActionEntity> {
public:
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 300,
                                              "CheckCardExperienceSystem"};
    using Deps = di::Inject<Contexts, ICardLevelUpProcess>;

    CheckCardExperienceSystem(std::shared_ptr<Contexts> contexts,
                              std::shared_ptr<ICardLevelUpProcess> cardLevelUpProcess);

protected:
    void Execute(const std::vector<ActionEntity*>& entities) override;

private:
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<ICardLevelUpProcess> _cardLevelUpProcess;
};

}  // namespace tindrel
