#pragma once

#include <cstdint>
#include <string>

namespace tindrel {

// Lootbox requests from the shop, the info window, skills and the loading steps.
class ILootboxService {
public:
    virtual ~ILootboxService() = default;
    virtual void ShowLootboxInfo(int32_t id) = 0;
    virtual void BuyLootbox(int32_t id) = 0;
    virtual void OpenLootbox(int32_t id) = 0;
    // Server milliseconds of the next stock refresh; starts its countdown.
    virtual void SetStockRefreshTime(int64_t time) = 0;
    virtual std::string StockRefreshTimeLeft() const = 0;
    // One AddLootboxAmount command per box; none when amount <= 0.
    virtual void AddLootbox(int32_t lootboxId, int32_t amount) = 0;
};

}  // namespace tindrel
