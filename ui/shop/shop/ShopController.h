/*
 * Declares the controller that links the shop's view to the profile, the databases and the shop
 * service. Its life runs from Initialize, which subscribes and listens to the discount entity, to
 * Dispose, which undoes both. In between, callbacks enter through guarded handlers and end in the
 * two private steps that build rows and set their states. The lists of names and the highest level
 * are the only game state it stores itself; the rest is read afresh at each redraw.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ecs/generated/ContextsFwd.h"
#include "ecs/generated/Parameter/Events/IMultiplierListener.h"
#include "ecs/generated/Parameter/ParameterEntity.h"
#include "foundation/content/economy/ShopItemType.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/ecs/EntityHandle.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/shop/ShopViews.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {

// Forward declarations are enough here, as the members are shared pointers; the source file
// includes the full types.
class ICurrenciesService;
class ICurrentLocationHolder;
class IIncomeSettings;
class ILevelLocationsService;
class ILocalizationProvider;
class ISettingsService;
class IShopService;
class ItemsDatabase;
class PlayerProfile;
class PurchaseManager;
class ShopDatabase;
class SpriteUnitsDatabase;
struct ShopItem;
struct UnitBuyTutorialSettings;

// The unit shop window: one row per unit level, each showing how it can be
// bought now. The rows follow the game whether or not the window is shown;
// prices come from PurchaseManager and every purchase is the shop service's.
class ShopController final : public UiController<ShopView>,
                             public IMultiplierListener,
                             public di::IInitializable,
                             public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<ShopView, di::SignalBus, ILocalizationProvider, PlayerProfile, ItemsDatabase, ShopDatabase,
                            SpriteUnitsDatabase, PurchaseManager, IShopService, ILevelLocationsService,
                            ICurrentLocationHolder, IIncomeSettings, ISettingsService, UnitBuyTutorialSettings,
                            ICurrenciesService, Contexts>;

    // The tutorial name that OnTutorialStart reacts to; starts under other names are ignored.
    static constexpr const char* TutorialName = "UnitShop";
    // Given to the one row that lies the tutorial's offset below the highest level, in place of
    // its model id.
    static constexpr const char* TutorialElement = "TutorialUnit";

    ShopController(std::shared_ptr<ShopView> view, std::shared_ptr<di::SignalBus> signalBus,
                   std::shared_ptr<ILocalizationProvider> localization, std::shared_ptr<PlayerProfile> profile,
                   std::shared_ptr<ItemsDatabase> itemsDatabase, std::shared_ptr<ShopDatabase> shopDatabase,
                   std::shared_ptr<SpriteUnitsDatabase> spriteUnitsDatabase,
                   std::shared_ptr<PurchaseManager> purchaseManager, std::shared_ptr<IShopService> shopService,
                   std::shared_ptr<ILevelLocationsService> levelLocationsService,
                   std::shared_ptr<ICurrentLocationHolder> currentLocationHolder,
                   std::shared_ptr<IIncomeSettings> incomeSettings, std::shared_ptr<ISettingsService> settingsService,
                   std::shared_ptr<UnitBuyTutorialSettings> tutorialSettings,
                   std::shared_ptr<ICurrenciesService> currenciesService, std::shared_ptr<Contexts> contexts);

    int Order() const override { return 3; }
    void Initialize() override;
    void Dispose() override;

    void CloseShop();
    // Rebuilds the rows (the low-level units setting may have flipped), then their states.
    void RefreshItemsList();
    // Called when the discount entity's multiplier changes; it leads to a redraw of the states,
    // not to new rows.
    void OnMultiplier(ParameterEntity& entity, const BigDecimal& value) override;

    int32_t HighestLevel() const { return _highestLevel; }
    const std::vector<std::string>& FreeByAdNames() const { return _freeByAdNames; }

protected:
    void Show() override;

private:
    // Replaces all rows and fills in what does not depend on the purchase state. It leaves the
    // states unset, so SetItemStatus has to follow.
    void CreatetShopItems();
    void SetItemStatus();
    // The table may be null, and a row without a model is left as it is.
    void SetRowStatus(ShopItemView& row, const ShopItem* table, float discount);
    static ShopItemType TypeOf(const ShopItemView& row, const ShopItem* table);
    std::string IncomeText(const ItemVo& model) const;
    void OnClick(const ItemVo& model, ShopItemType type);
    void OnTutorialStart(const std::string& name);
    void SetScrollPosition(const ItemVo& unit);
    void SetShopScrollUnits(int32_t level);
    // Null when the item database has no model for the player's highest level.
    const ShopItem* TableRowInForce() const;
    float DiscountPercent();
    // Every handler is total: a fault in one is logged and that event skipped.
    template <class F>
    void Guarded(const char* what, F&& action);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<ILocalizationProvider> _localization;
    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<ItemsDatabase> _itemsDatabase;
    std::shared_ptr<ShopDatabase> _shopDatabase;
    std::shared_ptr<SpriteUnitsDatabase> _spriteUnitsDatabase;
    std::shared_ptr<PurchaseManager> _purchaseManager;
    std::shared_ptr<IShopService> _shopService;
    std::shared_ptr<ILevelLocationsService> _levelLocationsService;
    std::shared_ptr<ICurrentLocationHolder> _currentLocationHolder;
    std::shared_ptr<IIncomeSettings> _incomeSettings;
    std::shared_ptr<ISettingsService> _settingsService;
    std::shared_ptr<UnitBuyTutorialSettings> _tutorialSettings;
    std::shared_ptr<ICurrenciesService> _currenciesService;
    std::shared_ptr<Contexts> _contexts;

    // Names from the last ads signal. Each new signal replaces the whole list, and the rows look
    // it up at every redraw.
    std::vector<std::string> _freeByAdNames;
    // Set from the profile at start and then by each new-level signal. The tutorial uses it, while
    // a row is opened or closed by the profile's own level.
    int32_t _highestLevel = 0;
    // Names that the table row of the highest level marks Locked or ByValtor; the tutorial's
    // scroll does not stop at them.
    std::vector<std::string> _lockedOrValtorNames;
    // Empty when no discount parameter was found at start; the discount is then 0.
    ecs::EntityHandle<ParameterEntity> _shopDiscountEntity;
    rx::CompositeDisposable _disposable;
    // True only between adding the discount listener and removing it, so Dispose does not remove
    // one that was never added.
    bool _listening = false;
};

}  // namespace tindrel
