/*
 * Declares the controller for the shop and fast-buy buttons, which the container binds as a HUD
 * element, an unlock receiver and a badge receiver.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/gameplay/hud/AButtonGameplayHudController.h"
#include "ui/gameplay/hud/IContentUnlockable.h"
#include "ui/gameplay/hud/INotificableButton.h"

namespace tindrel::prefs {
class IPlayerPrefs;
}

namespace tindrel {

// Used here through shared_ptr, references and type lists, so declarations are enough and the
// header stays light.
class HangarsManager;
class IShopService;
class PurchaseManager;
struct ItemVo;
class PlayerProfile;
struct SignalNewFastBuyUnit;
struct UnitBuyTutorialSettings;

// The unit shop's button and the fast-buy button beside it. A fast buy puts
// the offered unit into the first free hangar; after enough fast buys in a
// row the unit-buy tutorial is offered once in their place, a few times over
// the player's life.
class ShopButtonGameHudController final : public AButtonGameplayHudController,
                                          public IContentUnlockable,
                                          public INotificableButton {
public:
    using Interfaces = di::Types<IGameplayHudElement, IContentUnlockable, INotificableButton>;
    using Deps = di::Inject<GameplayHudView, IAnalyticsWrapper, di::SignalBus, IShopService, PlayerProfile,
                            PurchaseManager, HangarsManager, UnitBuyTutorialSettings, prefs::IPlayerPrefs>;
    // Throws if any of the last six arguments is null; the first three are passed to the base
    // class.
    ShopButtonGameHudController(std::shared_ptr<GameplayHudView> view, std::shared_ptr<IAnalyticsWrapper> analytics,
                                std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<IShopService> shopService,
                                std::shared_ptr<PlayerProfile> profile, std::shared_ptr<PurchaseManager> purchaseManager,
                                std::shared_ptr<HangarsManager> hangarsManager,
                                std::shared_ptr<UnitBuyTutorialSettings> tutorialSettings,
                                std::shared_ptr<prefs::IPlayerPrefs> prefs);
    // Resets the fast-buy run and subscribes to both clicks and the unit announcements.
    void Initialize() override;
    void Dispose() override;
    void ContentUnlock(const SignalContentUnlocked& signal) override;
    void Notification(const SignalNotificationImage& signal) override;

private:
    // Stores the announced unit and redraws its image and price; a signal without an item changes
    // nothing.
    void OnNewFastBuyUnit(const SignalNewFastBuyUnit& signal);
    // Ends in one of three ways: tutorial, purchase, or nothing when no hangar is free for the
    // tutorial or no unit is offered.
    void OnFastBuy();
    void OnShop();

    std::shared_ptr<IShopService> _shopService;
    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<PurchaseManager> _purchaseManager;
    std::shared_ptr<HangarsManager> _hangarsManager;
    std::shared_ptr<UnitBuyTutorialSettings> _tutorialSettings;
    std::shared_ptr<prefs::IPlayerPrefs> _prefs;
    // Null until the first announcement that carries an item; OnFastBuy asks the shop service
    // until then.
    std::shared_ptr<const ItemVo> _fastBuyUnit;
    // Clicks since the last Initialize, shop opening or tutorial start; held in memory, unlike the
    // number of tutorial appearances.
    int32_t _fastBuyCounter = 0;
    // Holds subscriptions whose callbacks capture this, so they must be released before the
    // controller goes away.
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
