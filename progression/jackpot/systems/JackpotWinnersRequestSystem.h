/*
 * Couples a change in the jackpot context to a backend request: the base class gathers the
 * entities, and the three overrides choose, filter and handle them.
 */
#pragma once

#include <memory>
#include <vector>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/generated/ContextsFwd.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "platform/di/Inject.h"
#include "platform/ecs/ReactiveSystem.h"

namespace tindrel {

// A new, known win time of the jackpot asks the backend for its winners.
class JackpotWinnersRequestSystem final : public ecs::ReactiveSystem<JackpotEntity> {
public:
    // It shares its type and priority with JackpotPollUpdateSystem, which has 500 in this place
    // and writes the win time this system waits for.
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 650,
                                              "JackpotWinnersRequestSystem"};
    using Deps = di::Inject<Contexts, IValtorApiManager>;

    JackpotWinnersRequestSystem(std::shared_ptr<Contexts> contexts,
                                std::shared_ptr<IValtorApiManager> valtorApiManager);

protected:
    std::unique_ptr<ecs::Collector<JackpotEntity>> GetTrigger(ecs::Context<JackpotEntity>& context) override;
    bool Filter(JackpotEntity& entity) override;
    void Execute(const std::vector<JackpotEntity*>& entities) override;

private:
    // The contexts serve only to give the base its jackpot context at construction, so they are
    // not kept.
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
};

}  // namespace tindrel
