#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "foundation/content/cards/ICardSettingsDatabase.h"
#include "platform/di/Inject.h"
#include "platform/ecs/ReactiveSystem.h"

namespace tindrel {

// A card's skill follows its Active flag: on when the card turns active (a coach
// switched on, an owned artifact at loading), off when it stops.
class CardSkillSystem final : public ecs::ReactiveSystem<CardEntity> {
public:
    static constexpr InstallAttribute Install{ExecutionType::Client, ExecutionPriority::Normal, 500,
                                              "CardSkillSystem"};
    using Deps = di::Inject<Contexts, ICardSettingsDatabase>;

    CardSkillSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<ICardSettingsDatabase> cardSettingsDatabase);

protected:
    std::unique_ptr<ecs::Collector<CardEntity>> GetTrigger(ecs::Context<CardEntity>& context) override;
    bool Filter(CardEntity& entity) override;
    void Execute(const std::vector<CardEntity*>& entities) override;

private:
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<ICardSettingsDatabase> _cardSettingsDatabase;
};

}  // namespace tindrel
