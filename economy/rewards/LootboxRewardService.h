#pragma once

#include <memory>

#include "ecs/services/ICardService.h"
#include "economy/rewards/ILootboxRewardService.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "platform/di/Inject.h"

namespace tindrel {

// An opened lootbox pays its science and platform currency and gives its cards'
// experience, in the reply's order. Its jackpot share is paid elsewhere.
class LootboxRewardService final : public ILootboxRewardService {
public:
    using Deps = di::Inject<ICurrenciesService, ICardService>;

    LootboxRewardService(std::shared_ptr<ICurrenciesService> currenciesService,
                         std::shared_ptr<ICardService> cardService);

    void CreditLootboxReward(const OpenLootboxReply& reply) override;

private:
    std::shared_ptr<ICurrenciesService> _currenciesService;
    std::shared_ptr<ICardService> _cardService;
};

}  // namespace tindrel
