#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/content/economy/ShopItem.h"
#include "foundation/currency/ECurrencyType.h"
#include "foundation/items/ItemVo.h"
#include "foundation/profile/PlayerProfile.h"

namespace tindrel {

// The unit shop as the shop screens and the quick-buy button use it.
class IShopService {
public:
    virtual ~IShopService() = default;
    virtual std::shared_ptr<const ItemVo> GetFastBuyUnit() const = 0;
    virtual void SetFastBuyUnit(const ShopItem& shopItem) = 0;
    // False when nothing was bought (no free slot, too few coins, a refused hard purchase).
    virtual bool BuyItem(PlayerProfile& profile, const ItemVo& model, ECurrencyType currency, bool isFastBuy) = 0;
    virtual void BuyByAds(PlayerProfile& profile, int32_t modelId) = 0;
    virtual void SetBuyAds(const std::vector<std::string>& names) = 0;
    virtual void CalculateFreeCats() = 0;
    virtual bool HasFreeHangar(PlayerProfile& profile) = 0;
};

}  // namespace tindrel
