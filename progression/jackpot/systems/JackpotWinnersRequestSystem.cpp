/*
 * Waits for writes of the last win time and answers them with a request for the winners.
 * GetTrigger collects the written entity, Filter checks that it still holds the value, and Execute
 * sends the request.
 */
#include "progression/jackpot/systems/JackpotWinnersRequestSystem.h"

#include <utility>

#include "ecs/generated/Contexts.h"
#include "ecs/generated/Jackpot/JackpotContext.h"

namespace tindrel {

JackpotWinnersRequestSystem::JackpotWinnersRequestSystem(std::shared_ptr<Contexts> contexts,
                                                         std::shared_ptr<IValtorApiManager> valtorApiManager)
    : ecs::ReactiveSystem<JackpotEntity>(contexts->jackpot()), _valtorApiManager(std::move(valtorApiManager)) {}

std::unique_ptr<ecs::Collector<JackpotEntity>> JackpotWinnersRequestSystem::GetTrigger(
    ecs::Context<JackpotEntity>& context) {
    return context.CreateCollector(JackpotMatcher::JackpotLastWinTimeS(), ecs::GroupEvent::Added);
}

// The value may be gone between the write and this pass; checking it here lets Execute dereference
// it without a test of its own.
bool JackpotWinnersRequestSystem::Filter(JackpotEntity& entity) {
    return entity.hasJackpotLastWinTimeS() && !entity.isDestroyed();
}

// The value 0 (none known, as at the start) asks for nothing.
void JackpotWinnersRequestSystem::Execute(const std::vector<JackpotEntity*>& entities) {
    // The context keeps the win time as a single value, so the first entity stands for the batch
    // and a pass sends at most one request.
    if (entities.front()->jackpotLastWinTimeS()->Value != 0) _valtorApiManager->GetJackpotWinners();
}

}  // namespace tindrel
