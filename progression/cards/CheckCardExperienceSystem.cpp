/*
 * Vets level-up requests before they go further. A request that passes is left untouched for later
 * handling; one that fails is destroyed and the pending process is cancelled with it.
 */
#include "progression/cards/CheckCardExperienceSystem.h"

#include <string>
#include <utility>

#include "ecs/generated/Action/ActionContext.h"
#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "progression/cards/CardQueries.h"
#include "platform/core/Log.h"

namespace tindrel {

CheckCardExperienceSystem::CheckCardExperienceSystem(std::shared_ptr<Contexts> contexts,
                                                     std::shared_ptr<ICardLevelUpProcess> cardLevelUpProcess)
    : ARequestSystem<ActionEntity>(contexts->action(), ActionMatcher::LevelUpCard()),
      _contexts(std::move(contexts)),
      _cardLevelUpProcess(std::move(cardLevelUpProcess)) {}

void CheckCardExperienceSystem::Execute(const std::vector<ActionEntity*>& entities) {
    for (ActionEntity* request : entities) {
        const int32_t cardId = request->levelUpCard()->CardId;
        const CardEntity* card = ContextsExtensions::GetEntityWithId(_contexts->card(), cardId);
        // This test also ensures that the experience components compared in the next branch exist.
        if (card == nullptr || !CardQueries::CanLevelUp(*card)) {
            core::Log::Warning("CheckCardExperienceSystem",
                               "Card " + std::to_string(cardId) + " cannot be levelled up; the request is dropped");
        } else if (card->experience()->Value >= card->experienceForLevelUp()->Value) {
            // Having exactly the needed amount passes: with a threshold of 100, 100 goes on and 99
            // is vetoed, without a warning.
            continue;
        }
        request->isDestroyed(true);
        // Without this CardService would stay pending and ignore new level-up calls until its
        // timer ran out.
        _cardLevelUpProcess->CancelLevelUp();
    }
}

}  // namespace tindrel
