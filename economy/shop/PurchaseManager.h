#pragma once

#include <cstdint>
#include <memory>

#include "economy/shop/PriceCompounding.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/generated/Parameter/ParameterEntity.h"
#include "foundation/content/economy/ItemsDatabase.h"
#include "foundation/currency/Currency.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/items/ItemVo.h"
#include "foundation/profile/PlayerProfile.h"
#include "platform/di/Inject.h"
#include "platform/ecs/EntityHandle.h"

namespace tindrel {

// Unit prices, whether the player can pay them, and the coin debit.
class PurchaseManager {
public:
    using Deps = di::Inject<ICurrenciesService, ItemsDatabase, Contexts>;

    PurchaseManager(std::shared_ptr<ICurrenciesService> currenciesService,
                    std::shared_ptr<ItemsDatabase> itemsDatabase, std::shared_ptr<Contexts> contexts);

    // Coin prices compound with the model's purchases and carry the shop
    // discount; other currencies give the configured price.
    Currency CalculatePrice(const PlayerProfile& profile, const ItemVo& model, ECurrencyType currency);
    bool CanBuy(const PlayerProfile& profile, int32_t modelId, ECurrencyType currency);
    // No check: callers ask CanBuy first. The purchase is not counted here.
    void BuyItem(const PlayerProfile& profile, int32_t modelId, ECurrencyType currency);

private:
    static int32_t BoughtCount(const PlayerProfile& profile, int32_t modelId);
    const BigDecimal* Discount();

    std::shared_ptr<ICurrenciesService> _currenciesService;
    std::shared_ptr<ItemsDatabase> _itemsDatabase;
    std::shared_ptr<Contexts> _contexts;
    ecs::EntityHandle<ParameterEntity> _shopDiscountParameterEntity;
    PriceCompounding _compounding;
    mpz_class _scale;
};

}  // namespace tindrel
