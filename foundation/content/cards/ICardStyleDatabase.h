#pragma once

#include <cstdint>
#include <vector>

#include "foundation/records/CardRarityStyleVo.h"
#include "foundation/records/CardStyleVo.h"
#include "foundation/records/Color.h"
#include "foundation/records/ECardRarity.h"

namespace tindrel {

// How cards, their rarities and skills are drawn.
class ICardStyleDatabase {
public:
    virtual ~ICardStyleDatabase() = default;

    // The card experience bar: normal, and ready to upgrade.
    virtual const Color& DefaultExperienceScaleColor() const = 0;
    virtual const Color& UpgradableExperienceScaleColor() const = 0;
    virtual const std::vector<CardRarityStyleVo>& CardRarityStyleVos() const = 0;
    virtual void SetCardRarityStyleVos(std::vector<CardRarityStyleVo> rows) = 0;
    virtual const std::vector<CardStyleVo>& CardStyleVos() const = 0;
    virtual void SetCardStyleVos(std::vector<CardStyleVo> rows) = 0;
    virtual const CardRarityStyleVo& GetByRarity(ECardRarity rarity) const = 0;
    virtual const CardStyleVo& GetByCardId(int32_t id) const = 0;
};

}  // namespace tindrel
