#pragma once

#include <cstdint>
#include <vector>

#include "foundation/records/CardUpgradePricesVo.h"
#include "foundation/records/CardUpgradeVo.h"
#include "foundation/records/ECardRarity.h"

namespace tindrel {

// What each card level-up costs.
class ICardsUpgradeDatabase {
public:
    virtual ~ICardsUpgradeDatabase() = default;

    virtual const std::vector<CardUpgradeVo>& CardUpgradeVos() const = 0;
    virtual void SetCardUpgradeVos(std::vector<CardUpgradeVo> rows) = 0;
    virtual const CardUpgradeVo& GetByLevel(int32_t level) const = 0;
    // The experience and science a card of the rarity needs to reach the level.
    virtual CardUpgradePricesVo GetPrices(int32_t level, ECardRarity rarity) const = 0;
};

}  // namespace tindrel
