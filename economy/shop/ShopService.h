/*
 * Declares the shop service whose purchases can finish in two ways: within the call, or later
 * through a signal handler. Callers pass a profile to the purchase methods, while the handlers and
 * the ads tick receive none, so what must survive between the two halves of a purchase is kept in
 * members. The free-upgrade countdown, the ads offer flag and the quick-buy unit are also plain
 * members, read through small getters that do no work of their own.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/shop/IHardShopService.h"
#include "economy/shop/IShopService.h"
#include "economy/shop/PurchaseManager.h"
#include "foundation/content/economy/ItemsDatabase.h"
#include "foundation/content/economy/ShopDatabase.h"
#include "foundation/content/economy/SpriteUnitsDatabase.h"
#include "foundation/content/skills/IGameplayBonuses.h"
#include "foundation/interfaces/IAdWrapper.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "foundation/interfaces/IBoxManager.h"
#include "foundation/interfaces/IItemFactories.h"
#include "foundation/interfaces/IProfileManager.h"
#include "foundation/interfaces/ISoundsPoolManager.h"
#include "platform/core/IRandom.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Scheduler.h"

namespace tindrel {

// A forward declaration is enough here, because a shared_ptr member can be declared and destroyed
// with an incomplete type. Code that calls into the manager needs its full header.
class HangarsManager;

// Both signals are taken only by reference in this header, so their definitions are needed just
// where the handlers are implemented.
struct SignalDebitHardPlace;
struct SignalAdVideoComplete;

// The unit shop: coin, hard-currency, video and quick purchases, the free-unit
// offer and the free-upgrade countdown.
class ShopService final : public IShopService, public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<PurchaseManager, ItemsDatabase, PlayerProfile, ShopDatabase, HangarsManager, di::SignalBus,
                            SpriteUnitsDatabase, IGameplayBonuses, IAnalyticsWrapper, IUnitFactory, ISoundsPoolManager,
                            IProfileManager, IBoxManager, IHardShopService, IAdWrapper, core::IRandom, rx::Scheduler>;

    // Takes its seventeen dependencies in the same order as Deps lists them; change both lists
    // together. Each one is co-owned for the service's whole life, so a dependency that held this
    // service strongly in return would make a cycle that is never freed.
    ShopService(std::shared_ptr<PurchaseManager> purchaseManager, std::shared_ptr<ItemsDatabase> itemsDatabase,
                std::shared_ptr<PlayerProfile> profile, std::shared_ptr<ShopDatabase> shopDatabase,
                std::shared_ptr<HangarsManager> hangarsManager, std::shared_ptr<di::SignalBus> signalBus,
                std::shared_ptr<SpriteUnitsDatabase> spriteUnitsDatabase,
                std::shared_ptr<IGameplayBonuses> gameplayBonuses, std::shared_ptr<IAnalyticsWrapper> analyticsWrapper,
                std::shared_ptr<IUnitFactory> unitFactory, std::shared_ptr<ISoundsPoolManager> soundsPoolManager,
                std::shared_ptr<IProfileManager> profileManager, std::shared_ptr<IBoxManager> boxManager,
                std::shared_ptr<IHardShopService> hardShopService, std::shared_ptr<IAdWrapper> adWrapper,
                std::shared_ptr<core::IRandom> random, std::shared_ptr<rx::Scheduler> scheduler);

    void Initialize() override;
    void Dispose() override;

    // Null until a quick-buy unit has been stored. The caller gets its own share of the item, so
    // the pointer stays valid after another unit replaces it here, and the const type keeps
    // readers from editing it.
    std::shared_ptr<const ItemVo> GetFastBuyUnit() const override { return _fastBuyUnit; }
    void SetFastBuyUnit(const ShopItem& shopItem) override;
    bool BuyItem(PlayerProfile& profile, const ItemVo& model, ECurrencyType currency, bool isFastBuy) override;
    void BuyByAds(PlayerProfile& profile, int32_t modelId) override;
    void SetBuyAds(const std::vector<std::string>& names) override;
    void CalculateFreeCats() override;
    bool HasFreeHangar(PlayerProfile& profile) override;

    // Coin box purchases left until the next free-upgrade offer.
    int32_t FreeUpgradeCount() const { return _freeUpgradeCount; }
    // Returns the flag as it stands at the moment of the call; a caller that needs the current
    // value must ask again.
    bool IsAdsBuy() const { return _isAdsBuy; }

private:
    void AddBox(PlayerProfile& profile, int32_t modelId, int32_t slot, ECurrencyType currency, bool freeUpgrade);
    void AddUnit(PlayerProfile& profile, int32_t modelId, int32_t slot, ECurrencyType currency);
    void OpenFreeUpgradeBox(const std::shared_ptr<Box>& box, int32_t slot);
    void OnHardPlace(const SignalDebitHardPlace& signal);
    void OnAdVideoComplete(const SignalAdVideoComplete& signal);
    // Takes no arguments, so what it needs to know about the running offer has to come from
    // members such as _shopFreeItemTick and _isAdsBuy.
    void OnBuyAdsTick();
    int32_t DrawFreeUpgradeCount();
    void Announce(int32_t level);

    std::shared_ptr<PurchaseManager> _purchaseManager;
    std::shared_ptr<ItemsDatabase> _itemsDatabase;
    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<ShopDatabase> _shopDatabase;
    std::shared_ptr<HangarsManager> _hangarsManager;
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<SpriteUnitsDatabase> _spriteUnitsDatabase;
    std::shared_ptr<IGameplayBonuses> _gameplayBonuses;
    std::shared_ptr<IAnalyticsWrapper> _analyticsWrapper;
    std::shared_ptr<IUnitFactory> _unitFactory;
    std::shared_ptr<ISoundsPoolManager> _soundsPoolManager;
    std::shared_ptr<IProfileManager> _profileManager;
    std::shared_ptr<IBoxManager> _boxManager;
    std::shared_ptr<IHardShopService> _hardShopService;
    std::shared_ptr<IAdWrapper> _adWrapper;
    std::shared_ptr<core::IRandom> _random;
    std::shared_ptr<rx::Scheduler> _scheduler;
    // Members are destroyed in reverse order of declaration, so whatever this still holds is
    // released before the scheduler, the signal bus and the other services above. Keep it below
    // them.
    rx::CompositeDisposable _disposable;
    int32_t _freeUpgradeCount = 0;
    int32_t _shopFreeItemTick = 0;
    bool _isAdsBuy = false;
    // The hard purchase in flight: set when the player confirms it, used once by
    // the backend's acceptance.
    bool _hasHardPurchase = false;
    // This id and the slot below describe a purchase only while _hasHardPurchase is true; test the
    // flag, not the values, since 0 and -1 are just where they start.
    int32_t _itemIdHard = 0;
    int32_t _freeHangarHard = -1;
    std::shared_ptr<const ItemVo> _fastBuyUnit;
};

}  // namespace tindrel
