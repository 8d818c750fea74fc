/*
 * Sells units for coins, hard currency and watched videos. BuyItem settles coins on the spot,
 * while a hard purchase is delivered by OnHardPlace once the debit signal arrives, and a video by
 * OnAdVideoComplete; these two deliver to the injected profile, not to one passed in. Boxes are
 * queued by AddBox, and a coin fast buy puts the unit straight into its slot through AddUnit.
 * Initialize must run first, as it makes the subscriptions those replies need and starts the
 * one-second timer behind the free video offer.
 */
#include "economy/shop/ShopService.h"

#include <any>
#include <map>
#include <string>
#include <utility>

#include "economy/board/HangarsManager.h"
#include "economy/signals/SubscribeTotal.h"
#include "foundation/interfaces/WindowTypes.h"
#include "foundation/signals/SignalAdVideoComplete.h"
#include "foundation/signals/SignalBuyUnit.h"
#include "foundation/signals/SignalDebitHardPlace.h"
#include "foundation/signals/SignalFreeUpgradeUnit.h"
#include "foundation/signals/SignalGameplayNotification.h"
#include "foundation/signals/SignalGetUnit.h"
#include "foundation/signals/SignalNewFastBuyUnit.h"
#include "foundation/signals/SignalNewUnitLevel.h"
#include "foundation/signals/SignalNotificationImage.h"
#include "foundation/signals/SignalShopItemsByAds.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "ShopService";

}  // namespace

ShopService::ShopService(std::shared_ptr<PurchaseManager> purchaseManager, std::shared_ptr<ItemsDatabase> itemsDatabase,
                         std::shared_ptr<PlayerProfile> profile, std::shared_ptr<ShopDatabase> shopDatabase,
                         std::shared_ptr<HangarsManager> hangarsManager, std::shared_ptr<di::SignalBus> signalBus,
                         std::shared_ptr<SpriteUnitsDatabase> spriteUnitsDatabase,
                         std::shared_ptr<IGameplayBonuses> gameplayBonuses,
                         std::shared_ptr<IAnalyticsWrapper> analyticsWrapper,
                         std::shared_ptr<IUnitFactory> unitFactory,
                         std::shared_ptr<ISoundsPoolManager> soundsPoolManager,
                         std::shared_ptr<IProfileManager> profileManager, std::shared_ptr<IBoxManager> boxManager,
                         std::shared_ptr<IHardShopService> hardShopService, std::shared_ptr<IAdWrapper> adWrapper,
                         std::shared_ptr<core::IRandom> random, std::shared_ptr<rx::Scheduler> scheduler)
    : _purchaseManager(std::move(purchaseManager)),
      _itemsDatabase(std::move(itemsDatabase)),
      _profile(std::move(profile)),
      _shopDatabase(std::move(shopDatabase)),
      _hangarsManager(std::move(hangarsManager)),
      _signalBus(std::move(signalBus)),
      _spriteUnitsDatabase(std::move(spriteUnitsDatabase)),
      _gameplayBonuses(std::move(gameplayBonuses)),
      _analyticsWrapper(std::move(analyticsWrapper)),
      _unitFactory(std::move(unitFactory)),
      _soundsPoolManager(std::move(soundsPoolManager)),
      _profileManager(std::move(profileManager)),
      _boxManager(std::move(boxManager)),
      _hardShopService(std::move(hardShopService)),
      _adWrapper(std::move(adWrapper)),
      _random(std::move(random)),
      _scheduler(std::move(scheduler)) {}

// Draws how many coin boxes must be bought until the next free upgrade.
int32_t ShopService::DrawFreeUpgradeCount() {
    const auto& bonus = _gameplayBonuses->UnitFreeUpgradeBonus();
    return _random->Range(bonus.MinimalCooldownAmount, bonus.MaximalCooldownAmount);
}

void ShopService::Initialize() {
    _freeUpgradeCount = DrawFreeUpgradeCount();
    _isAdsBuy = false;
    _shopFreeItemTick = _gameplayBonuses->ShopFreeBonus().Cooldown;
    _disposable.Add(_scheduler->Interval(1.0f, [this] { OnBuyAdsTick(); }));
    // A new unit level withdraws the current video offer and restarts the cooldown; the next offer
    // is then picked for the level reached by that time.
    _disposable.Add(SubscribeTotal<SignalNewUnitLevel>(*_signalBus, Tag, [this] { SetBuyAds({}); }));
    _disposable.Add(SubscribeTotal<SignalDebitHardPlace>(*_signalBus, Tag,
                                                         [this](const SignalDebitHardPlace& s) { OnHardPlace(s); }));
    _disposable.Add(_signalBus->Subscribe<SignalAdVideoComplete>(
        [this](const SignalAdVideoComplete& s) { OnAdVideoComplete(s); }));
}

// The callbacks hold a bare this, so the timer and the subscriptions have to end before the
// service goes.
void ShopService::Dispose() { _disposable.Dispose(); }

void ShopService::SetFastBuyUnit(const ShopItem& shopItem) {
    // The first FastBuy entry wins; a shop row with none throws and leaves the earlier fast-buy
    // unit in place.
    for (const auto& status : shopItem.ItemStatuses) {
        if (status.Type != ShopItemType::FastBuy) continue;
        _fastBuyUnit = _itemsDatabase->GetByName(status.Name);
        _signalBus->Fire(SignalNewFastBuyUnit(_fastBuyUnit, _spriteUnitsDatabase->Get(_fastBuyUnit->Level)));
        return;
    }
    throw core::NoMatchingElementException();
}

bool ShopService::BuyItem(PlayerProfile& profile, const ItemVo& model, ECurrencyType currency, bool isFastBuy) {
    // The slot is looked up before any payment, so a full board (-1) costs the player nothing in
    // either currency.
    const int32_t free = _hangarsManager->GetFree(profile);
    if (free == -1) return false;

    // True from this branch only means that the confirmation pop-up was requested; nothing is paid
    // or delivered yet.
    if (currency == ECurrencyType::Hard) {
        const Currency price = model.GetPrice(ECurrencyType::Hard);
        // The model is taken when the player confirms this pop-up, not when it
        // opens: with two pop-ups open, the one confirmed is the one that is paid.
        return _hardShopService->BuyProduct(HardPlace::Shop, price, EProductType::Cat,
                                            [this, modelId = model.Id, free] {
                                                // HardShopService runs this before it sends the
                                                // purchase, so the model is on record when the debit
                                                // signal comes back. One record is enough, because a
                                                // second confirmation is refused while the first is
                                                // waiting.
                                                _hasHardPurchase = true;
                                                _itemIdHard = modelId;
                                                _freeHangarHard = free;
                                            });
    }
    if (currency != ECurrencyType::Soft) {
        // Videos go through BuyByAds; no other currency buys units here.
        core::Log::Warning(Tag, "A unit can not be bought with currency " +
                                    std::to_string(static_cast<int32_t>(currency)));
        return false;
    }

    // PurchaseManager::BuyItem debits without checking, so CanBuy has to pass first. The debit
    // also comes before the purchase is counted below, as a higher count would change the
    // compounded price.
    if (!_purchaseManager->CanBuy(profile, model.Id, ECurrencyType::Soft)) return false;
    _purchaseManager->BuyItem(profile, model.Id, ECurrencyType::Soft);
    _analyticsWrapper->Event(EventKey::ShopBuy, {{"level", std::any(std::to_string(model.Level))}});
    if (isFastBuy) {
        AddUnit(profile, model.Id, free, ECurrencyType::Soft);
    } else {
        // With a count of 3, the first two boxes leave 2 and 1, and the third leaves 0 and asks
        // for the free upgrade. Fast buys do not move this count.
        _freeUpgradeCount -= 1;
        AddBox(profile, model.Id, free, ECurrencyType::Soft, _freeUpgradeCount < 1);
    }
    return true;
}

// Fired after the payment, before the purchase is done with: guarded.
void ShopService::Announce(int32_t level) {
    _soundsPoolManager->PlaySound("BuyUnit", false);
    _signalBus->FireGuarded(SignalGetUnit(level));
    _signalBus->FireGuarded(SignalBuyUnit{});
}

void ShopService::AddBox(PlayerProfile& profile, int32_t modelId, int32_t slot, ECurrencyType currency,
                         bool freeUpgrade) {
    const auto model = _itemsDatabase->Get(modelId);
    auto box = _boxManager->AddBoxQueue(profile, modelId, BoxType::Store);
    // Only coin boxes are counted as bought and can earn the upgrade; hard and video boxes skip
    // both.
    if (currency == ECurrencyType::Soft) {
        _profileManager->CountBuyedItem(profile, modelId);
        // A model whose UpgradeLevel equals its Level gets no offer. The countdown is not redrawn
        // then and stays below one, so the next coin box of an upgradable model earns it.
        if (freeUpgrade && model->Level != model->UpgradeLevel) OpenFreeUpgradeBox(box, slot);
    }
    Announce(model->Level);
}

void ShopService::AddUnit(PlayerProfile& profile, int32_t modelId, int32_t slot, ECurrencyType currency) {
    auto unit = _unitFactory->Create(modelId);
    if (currency == ECurrencyType::Ads) {
        _profileManager->AddItem(profile, unit);
    } else {
        _profileManager->BuyItem(profile, unit);
    }
    _hangarsManager->Occupy(profile, slot, unit, HangarItemAddType::Add);
    Announce(unit->Model->Level);
}

void ShopService::OpenFreeUpgradeBox(const std::shared_ptr<Box>& box, int32_t slot) {
    _freeUpgradeCount = DrawFreeUpgradeCount();
    _signalBus->FireGuarded(SignalFreeUpgradeUnit(box, slot));
    _signalBus->FireGuarded(SignalWindowOpen(std::string(WindowTypes::FreeUpgradeWindow)));
}

void ShopService::OnHardPlace(const SignalDebitHardPlace& signal) {
    if (!(signal.Place == HardPlace::Shop) || !_hasHardPurchase) return;
    // Cleared before delivery, so that one confirmed purchase yields one box.
    _hasHardPurchase = false;
    AddBox(*_profile, _itemIdHard, _freeHangarHard, ECurrencyType::Hard, false);
}

void ShopService::OnAdVideoComplete(const SignalAdVideoComplete& signal) {
    if (!(signal.AdPlace == AdPlace::BuyFreeUnit)) return;
    // The pointer form of any_cast gives null on another type instead of throwing. The match must
    // be exact, so BuyByAds has to wrap an int32_t.
    const auto* modelId = std::any_cast<int32_t>(&signal.UserState);
    if (modelId == nullptr) {
        core::Log::Error(Tag, "A free-unit video came back without its unit model");
        return;
    }
    // The slot can be -1 because AddBox uses it only for a free upgrade.
    AddBox(*_profile, *modelId, -1, ECurrencyType::Ads, false);
}

void ShopService::BuyByAds(PlayerProfile& /*profile*/, int32_t modelId) {
    _adWrapper->PreloadAndShowVideo(AdPlace::BuyFreeUnit, std::any(modelId));
}

void ShopService::SetBuyAds(const std::vector<std::string>& names) {
    _isAdsBuy = !names.empty();
    _shopFreeItemTick = _gameplayBonuses->ShopFreeBonus().Cooldown;
    _signalBus->Fire(SignalShopItemsByAds(names));
    _signalBus->Fire(SignalNotificationImage(NotificationImagePlace::Shop, !names.empty()));
}

void ShopService::CalculateFreeCats() {
    const auto model = _itemsDatabase->GetByLevel(_profile->MaxUnitLevel);
    const ShopItem& row = _shopDatabase->GetItems(model->Name);
    for (const auto& status : row.ItemStatuses) {
        if (status.Type == ShopItemType::ByAds) {
            SetBuyAds({status.Name});
            return;
        }
    }
    // Without a ByAds entry the empty list restarts the cooldown, so the search runs again once it
    // has passed rather than on every tick.
    SetBuyAds({});
}

bool ShopService::HasFreeHangar(PlayerProfile& profile) {
    if (_hangarsManager->GetFree(profile) != -1) return true;
    // BuyItem turns down a full board silently; this check also tells the player why.
    _signalBus->Fire(SignalGameplayNotification("Ui.GameplayNotifications.NoFreeHangar"));
    return false;
}

void ShopService::OnBuyAdsTick() {
    if (_isAdsBuy) return;
    _shopFreeItemTick -= 1;
    // The test is below zero, so a cooldown of 60 reaches 0 on tick 60 and looks for an offer on
    // tick 61.
    if (_shopFreeItemTick < 0) CalculateFreeCats();
}

}  // namespace tindrel
