/*
 * Each tick compares the current soft balance with the smallest seen and keeps the lower, so 500,
 * 200, 900 leaves 200; a tick without an amount changes nothing.
 */
#include "app/LowestSoftBalance.h"

#include "ecs/generated/Item/Components/CurrencyAmountComponent.h"
#include "ecs/generated/Item/ItemEntity.h"
#include "foundation/currency/ECurrencyType.h"
#include "foundation/interfaces/ICurrenciesService.h"

namespace tindrel::app {

void LowestSoftBalance::Tick() {
    ItemEntity& soft = _currencies->GetCurrency(ECurrencyType::Soft);
    if (!soft.hasCurrencyAmount()) return;
    const mpz_class& value = soft.currencyAmount()->Value;
    if (!_lowest || value < *_lowest) _lowest = value;
}

}  // namespace tindrel::app
