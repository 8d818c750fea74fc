/*
 * Splits one lootbox reply into credits: science first, then platform currency, then experience
 * card by card.
 */
#include "economy/rewards/LootboxRewardService.h"

#include <utility>

namespace tindrel {

LootboxRewardService::LootboxRewardService(std::shared_ptr<ICurrenciesService> currenciesService,
                                           std::shared_ptr<ICardService> cardService)
    : _currenciesService(std::move(currenciesService)), _cardService(std::move(cardService)) {}

void LootboxRewardService::CreditLootboxReward(const OpenLootboxReply& reply) {
    _currenciesService->Addition(Currency(ECurrencyType::Science, mpz_class(static_cast<long>(reply.ScienceReward))));
    _currenciesService->Addition(Currency(ECurrencyType::Hard, mpz_class(static_cast<long>(reply.HardReward))));
    // Each entry is credited by itself: an id listed twice gets two calls, and an empty list
    // leaves just the two currency additions.
    for (const CardReward& card : reply.CardRewards) _cardService->AddCardExperience(card.id, card.amount);
}

}  // namespace tindrel
