/*
 * Prices a unit and debits it. CanBuy and BuyItem both go through CalculatePrice, so they agree as
 * long as the bought count and the discount stay the same between the two calls. For coins the
 * base price is first compounded by the profile's bought count and then discounted.
 */
#include "economy/shop/PurchaseManager.h"

#include <utility>

#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "ecs/generated/Parameter/ParameterContext.h"

namespace tindrel {

PurchaseManager::PurchaseManager(std::shared_ptr<ICurrenciesService> currenciesService,
                                 std::shared_ptr<ItemsDatabase> itemsDatabase, std::shared_ptr<Contexts> contexts)
    : _currenciesService(std::move(currenciesService)),
      _itemsDatabase(std::move(itemsDatabase)),
      _contexts(std::move(contexts)) {
    _shopDiscountParameterEntity = ecs::EntityHandle<ParameterEntity>(
        ContextsExtensions::GetEntityWithType(_contexts->parameter(), EParameterType::CatShopDiscount));
}

// A model without a record counts as zero purchases, which leaves its base price uncompounded.
int32_t PurchaseManager::BoughtCount(const PlayerProfile& profile, int32_t modelId) {
    for (const auto& bought : profile.BoughtItems) {
        if (bought && bought->Id == modelId) return bought->Count;
    }
    return 0;
}

const BigDecimal* PurchaseManager::Discount() {
    ParameterEntity* entity = _shopDiscountParameterEntity.Get();
    if (entity == nullptr) {
        // Parameter entities are made anew when the world is reset.
        entity = ContextsExtensions::GetEntityWithType(_contexts->parameter(), EParameterType::CatShopDiscount);
        _shopDiscountParameterEntity = ecs::EntityHandle<ParameterEntity>(entity);
    }
    // Null means that no discount applies and the full price stands. The returned pointer refers
    // into the entity, so it is read at once and not kept.
    if (entity == nullptr || !entity->hasMultiplier()) return nullptr;
    return &entity->multiplier()->Value;
}

Currency PurchaseManager::CalculatePrice(const PlayerProfile& profile, const ItemVo& model, ECurrencyType currency) {
    Currency price = model.GetPrice(currency);
    if (currency != ECurrencyType::Soft) return price;

    const mpz_class& compounded = _compounding.Compound(price.Value, BoughtCount(profile, model.Id));
    const BigDecimal* discount = Discount();
    if (discount == nullptr) {
        price.Value = compounded;
        return price;
    }
    // A zero or negative multiplier makes the unit free rather than giving a negative price.
    if (discount->Sign() <= 0) {
        price.Value = 0;
        return price;
    }
    // The whole part of price × discount, in integers: price × mantissa / 10^decimals.
    price.Value = compounded * discount->Mantissa();
    if (discount->DecimalCount() > 0) {
        // A price of 284 with a multiplier of 0.85, held as 85 with two decimals, gives 284 × 85 =
        // 24,140, which is divided by 100 and cut to 241.
        mpz_ui_pow_ui(_scale.get_mpz_t(), 10, static_cast<unsigned long>(discount->DecimalCount()));
        mpz_tdiv_q(price.Value.get_mpz_t(), price.Value.get_mpz_t(), _scale.get_mpz_t());
    }
    return price;
}

bool PurchaseManager::CanBuy(const PlayerProfile& profile, int32_t modelId, ECurrencyType currency) {
    const auto model = _itemsDatabase->Get(modelId);
    return _currenciesService->IsCanBuy(CalculatePrice(profile, *model, currency));
}

// The price is worked out afresh, so this must run before the purchase is counted; afterwards it
// would charge the price of the next one.
void PurchaseManager::BuyItem(const PlayerProfile& profile, int32_t modelId, ECurrencyType currency) {
    const auto model = _itemsDatabase->Get(modelId);
    _currenciesService->Substraction(CalculatePrice(profile, *model, currency));
}

}  // namespace tindrel
