/*
 * Turns queued experience requests into changes on card entities. For each command the card is
 * found by id, moved from accessible to available if need be, given its first level-up thresholds,
 * and then credited. The credit comes last and depends on the card holding an experience
 * component, so a card without one is left as it was.
 */
#include "progression/cards/AddCardExperienceSystem.h"

#include <string>
#include <utility>

#include "ecs/factories/CardExtensions.h"
#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "progression/cards/CardQueries.h"
#include "platform/core/Log.h"

namespace tindrel {

AddCardExperienceSystem::AddCardExperienceSystem(std::shared_ptr<Contexts> contexts,
                                                 std::shared_ptr<ICardsUpgradeDatabase> cardsUpgradeDatabase)
    : ARequestSystem<CommandEntity>(contexts->command(), CommandMatcher::AddCardExperience()),
      _contexts(std::move(contexts)),
      _cardsUpgradeDatabase(std::move(cardsUpgradeDatabase)) {}

void AddCardExperienceSystem::Execute(const std::vector<CommandEntity*>& entities) {
    for (CommandEntity* command : entities) {
        // Closed first: a failed look-up below must not leave it waiting for ever.
        command->isDestroyed(true);
        const auto& request = *command->addCardExperience();
        CardEntity* card = ContextsExtensions::GetEntityWithId(_contexts->card(), request.CardId);
        if (card == nullptr) {
            core::Log::Warning("AddCardExperienceSystem",
                               "No card with id " + std::to_string(request.CardId) + " to credit experience to");
            continue;
        }

        if (CardQueries::HasState(*card, ECardState::Accessible)) {
            // The level-2 prices are looked up before the card changes at all.
            const CardUpgradePricesVo prices = _cardsUpgradeDatabase->GetPrices(2, card->rarity()->Value);
            CardExtensions::UpdateState(*card, ECardState::Available);
            // CardQueries::CanLevelUp asks for both of these components, so without them
            // CheckCardExperienceSystem would turn down a level-up of this card.
            card->ReplaceExperienceForLevelUp(prices.Experience);
            card->ReplaceLevelUpPrice(prices.Science);
        }

        // The sum is not capped at the threshold: 90 held and 30 credited gives 120 even when the
        // next level needs 100, and the level itself is not touched here.
        if (card->hasExperience()) card->ReplaceExperience(card->experience()->Value + request.Amount);
    }
}

}  // namespace tindrel
