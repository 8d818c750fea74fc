#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "foundation/content/cards/ICoachTimersDatabase.h"
#include "foundation/interfaces/ITimeProvider.h"
#include "platform/di/Inject.h"
#include "platform/ecs/ReactiveSystem.h"

namespace tindrel {

// Starts the active phase of a coach switched on: its end is now plus the active
// time of the coach's level. A restored phase keeps the end it was saved with.
class CoachActivatedSystem final : public ecs::ReactiveSystem<CardEntity> {
public:
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 200,
                                              "CoachActivatedSystem"};
    using Deps = di::Inject<Contexts, ICoachTimersDatabase, ITimeProvider>;

    CoachActivatedSystem(std::shared_ptr<Contexts> contexts, std::shared_ptr<ICoachTimersDatabase> coachTimersDatabase,
                         std::shared_ptr<ITimeProvider> timeProvider);

protected:
    std::unique_ptr<ecs::Collector<CardEntity>> GetTrigger(ecs::Context<CardEntity>& context) override;
    bool Filter(CardEntity& entity) override;
    void Execute(const std::vector<CardEntity*>& entities) override;

private:
    std::shared_ptr<ICoachTimersDatabase> _coachTimersDatabase;
    std::shared_ptr<ITimeProvider> _timeProvider;
};

}  // namespace tindrel
