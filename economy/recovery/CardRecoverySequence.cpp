/*
 * Creates an entity for each table card, requests the player's list and overlays it on those
 * entities once SignalCardsListReceive arrives. Invoke sets up the wait, the subscription and the
 * entities before the request goes out, so a reply delivered during the GetCards call finds them
 * ready. The run ends either in OnCardsListReceive or in the give-up action; both drop the card
 * subscription and post the coaches before the wait's completion runs.
 */
#include "economy/recovery/CardRecoverySequence.h"

#include <utility>

#include "ecs/factories/CardExtensions.h"
#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "foundation/signals/SignalCardsListReceive.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {
constexpr std::string_view kTag = "CardRecoverySequence";
}

// signalBus is copied into _signalBus and moved only into _wait, which is declared later and so
// initialised after it.
CardRecoverySequence::CardRecoverySequence(std::shared_ptr<di::SignalBus> signalBus,
                                           std::shared_ptr<ICardSettingsDatabase> cardSettingsDatabase,
                                           std::shared_ptr<ICardsUpgradeDatabase> cardsUpgradeDatabase,
                                           std::shared_ptr<IValtorApiManager> valtorApiManager,
                                           std::shared_ptr<Contexts> contexts, std::shared_ptr<PlayerProfile> profile,
                                           std::shared_ptr<rx::Scheduler> scheduler)
    : _signalBus(signalBus),
      _cardSettingsDatabase(std::move(cardSettingsDatabase)),
      _cardsUpgradeDatabase(std::move(cardsUpgradeDatabase)),
      _valtorApiManager(std::move(valtorApiManager)),
      _contexts(std::move(contexts)),
      _profile(std::move(profile)),
      _wait(std::move(signalBus), std::move(scheduler), std::string(kTag)) {}

void CardRecoverySequence::Invoke(std::function<void()> onComplete) {
    _wait.Start(std::move(onComplete), [this] {
        // Dropped so that a list arriving after the give-up changes no card and posts no second
        // set of coaches.
        _cardsSubscription.Dispose();
        RecoveryCoaches();
    });
    _cardsSubscription = _signalBus->Subscribe<SignalCardsListReceive>(
        [this](const SignalCardsListReceive& signal) { OnCardsListReceive(signal); });
    for (const CardSettingsVo& settings : _cardSettingsDatabase->CardSettingsVos()) {
        CardExtensions::CreateCard(_contexts->card(), settings);
    }
    _valtorApiManager->GetCards();
}

void CardRecoverySequence::OnCardsListReceive(const SignalCardsListReceive& signal) {
    _cardsSubscription.Dispose();
    for (const Card& card : signal.Reply.Cards) {
        CardEntity* entity = ContextsExtensions::GetEntityWithId(_contexts->card(), card.cardId);
        if (entity == nullptr) {
            core::Log::Warning(kTag, "The backend lists card " + std::to_string(card.cardId) + ", which is not in the table");
            continue;
        }
        // Asked for after the null check, so an id without an entity never reaches the settings
        // lookup.
        const CardSettingsVo& settings = _cardSettingsDatabase->Get(card.cardId);
        CardExtensions::UpdateState(*entity, ECardState::Available);
        entity->ReplaceLevel(card.level);
        entity->ReplaceExperience(card.experience);
        // The prices are those of the next level: a card at level 4 with MaxLevel 10 gets the row
        // for 5. At level 10 there is no next level, so both components stay as CreateCard left
        // them.
        if (card.level < settings.MaxLevel) {
            const CardUpgradePricesVo prices = _cardsUpgradeDatabase->GetPrices(card.level + 1, settings.Rarity);
            entity->ReplaceExperienceForLevelUp(prices.Experience);
            entity->ReplaceLevelUpPrice(prices.Science);
        }
        if (settings.Type == ECardType::Artifact) entity->isActive(true);
    }
    RecoveryCoaches();
    _wait.Complete();
}

void CardRecoverySequence::RecoveryCoaches() {
    for (const auto& state : _profile->Coaches) _contexts->command().CreateEntity()->AddRecoveryCoach(state);
}

}  // namespace tindrel
