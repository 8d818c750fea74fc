/*
 * Applies level-up commands to the cards: Execute consumes each command and checks the card, then
 * LevelUp debits the science, raises the level and moves the experience and price components on to
 * the next step. A card that fails the check is logged and skipped without any change. LevelUp
 * changes the balance and the card first and announces the result last, so listeners find the new
 * level in place.
 */
#include "progression/cards/OnCardLevelUpSystem.h"

#include <optional>
#include <string>
#include <utility>

#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "foundation/signals/SignalSetCardLevelUp.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/interfaces/EventKey.h"
#include "platform/di/SignalBus.h"
#include "progression/cards/CardQueries.h"
#include "progression/windows/ProgressionWindowTypes.h"
#include "platform/core/Log.h"

namespace tindrel {

OnCardLevelUpSystem::OnCardLevelUpSystem(std::shared_ptr<Contexts> contexts,
                                         std::shared_ptr<ICardsUpgradeDatabase> cardsUpgradeDatabase,
                                         std::shared_ptr<ICurrenciesService> currenciesService,
                                         std::shared_ptr<IAnalyticsWrapper> analyticsWrapper,
                                         std::shared_ptr<di::SignalBus> signalBus)
    : ARequestSystem<CommandEntity>(contexts->command(), CommandMatcher::LevelUpCard()),
      _contexts(std::move(contexts)),
      _cardsUpgradeDatabase(std::move(cardsUpgradeDatabase)),
      _currenciesService(std::move(currenciesService)),
      _analyticsWrapper(std::move(analyticsWrapper)),
      _signalBus(std::move(signalBus)) {}

void OnCardLevelUpSystem::Execute(const std::vector<CommandEntity*>& entities) {
    for (CommandEntity* command : entities) {
        command->isDestroyed(true);
        const int32_t cardId = command->levelUpCard()->CardId;
        CardEntity* card = ContextsExtensions::GetEntityWithId(_contexts->card(), cardId);
        // LevelUp reads the card's components with no checks of its own, so this condition is its
        // precondition.
        if (card == nullptr || !CardQueries::CanLevelUp(*card) || !card->hasMaxLevel() || !card->hasRarity()) {
            core::Log::Warning("OnCardLevelUpSystem",
                               "Card " + std::to_string(cardId) + " cannot take a level-up; it is not applied");
            continue;
        }
        LevelUp(*card);
    }
}

void OnCardLevelUpSystem::LevelUp(CardEntity& card) {
    const int32_t cardId = card.id()->Value;
    const int32_t level = card.level()->Value + 1;
    // With a maximum of 10, a card going from 8 to 9 looks up the row for 10, while one going from
    // 9 to 10 has no further row to ask for and leaves next empty.
    const bool isMaxLevel = level >= card.maxLevel()->Value;
    // Every look-up comes before the first change, so a missing table row leaves the card as it was.
    std::optional<CardUpgradePricesVo> next;
    if (!isMaxLevel) next = _cardsUpgradeDatabase->GetPrices(level + 1, card.rarity()->Value);

    // Has to precede the replacement below, which overwrites the price being paid here.
    _currenciesService->Substraction(
        Currency(ECurrencyType::Science, mpz_class(static_cast<long>(card.levelUpPrice()->Value))));
    card.ReplaceLevel(level);
    if (next) {
        // Surplus experience carries over: 130 with a target of 100 leaves 30. The old target is
        // read here, so it can only be replaced afterwards.
        card.ReplaceExperience(card.experience()->Value - card.experienceForLevelUp()->Value);
        card.ReplaceExperienceForLevelUp(next->Experience);
        card.ReplaceLevelUpPrice(next->Science);
    } else {
        // Without a price component, CheckScienceSystem drops a further level-up request for this
        // card.
        card.RemoveExperience();
        card.RemoveExperienceForLevelUp();
        card.RemoveLevelUpPrice();
    }

    _analyticsWrapper->Event(EventKey::CardLevelUp,
                             {{"typeId" + std::to_string(cardId), std::string("level") + std::to_string(level)}});
    _signalBus->Fire(SignalSetCardLevelUp(cardId));
    _signalBus->Fire(SignalWindowOpen(std::string(ProgressionWindowTypes::CardLevelUpWindow)));
}

}  // namespace tindrel
