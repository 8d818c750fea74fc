/*
 * Runs the shop button and the fast-buy button, which share a click counter and the unit on offer.
 * A bus signal brings the unit, whose picture and price go to the view; a fast-buy click then buys
 * it for soft currency or, when the conditions are met, starts the tutorial instead. Opening the
 * shop breaks the run of fast buys.
 */
#include "ui/gameplay/hud/ShopButtonGameHudController.h"

#include <utility>

#include "economy/board/HangarsManager.h"
#include "economy/shop/IShopService.h"
#include "economy/shop/PurchaseManager.h"
#include "economy/signals/SubscribeTotal.h"
#include "foundation/content/settings/UnitBuyTutorialSettings.h"
#include "foundation/numbers/SIUtils.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalContentUnlocked.h"
#include "foundation/signals/SignalNewFastBuyUnit.h"
#include "foundation/signals/SignalNotificationImage.h"
#include "foundation/signals/SignalTutorialStart.h"
#include "foundation/signals/SignalUnitShopOpen.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/core/Log.h"
#include "platform/core/Throw.h"
#include "platform/di/SignalBus.h"
#include "platform/prefs/IPlayerPrefs.h"
#include "platform/ui/scene/Node.h"
#include "ui/framework/hud/GameplayHudView.h"

namespace tindrel {

ShopButtonGameHudController::ShopButtonGameHudController(
    std::shared_ptr<GameplayHudView> view, std::shared_ptr<IAnalyticsWrapper> analytics,
    std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<IShopService> shopService,
    std::shared_ptr<PlayerProfile> profile, std::shared_ptr<PurchaseManager> purchaseManager,
    std::shared_ptr<HangarsManager> hangarsManager, std::shared_ptr<UnitBuyTutorialSettings> tutorialSettings,
    std::shared_ptr<prefs::IPlayerPrefs> prefs)
    : AButtonGameplayHudController(std::move(view), std::move(analytics), std::move(signalBus)),
      _shopService(std::move(shopService)),
      _profile(std::move(profile)),
      _purchaseManager(std::move(purchaseManager)),
      _hangarsManager(std::move(hangarsManager)),
      _tutorialSettings(std::move(tutorialSettings)),
      _prefs(std::move(prefs)) {
    if (!_shopService) core::ThrowArgumentNullException("shopService");
    if (!_profile) core::ThrowArgumentNullException("profile");
    if (!_purchaseManager) core::ThrowArgumentNullException("purchaseManager");
    if (!_hangarsManager) core::ThrowArgumentNullException("hangarsManager");
    if (!_tutorialSettings) core::ThrowArgumentNullException("tutorialSettings");
    if (!_prefs) core::ThrowArgumentNullException("prefs");
}

void ShopButtonGameHudController::Initialize() {
    _fastBuyCounter = 0;
    _disposable += ListenClick(View->FastBuy, "ShopButtonGameHudController", [this] { OnFastBuy(); });
    _disposable += ListenClick(View->Shop, "ShopButtonGameHudController", [this] { OnShop(); });
    _disposable += SubscribeTotal<SignalNewFastBuyUnit>(
        *SignalBus, "ShopButtonGameHudController",
        [this](const SignalNewFastBuyUnit& signal) { OnNewFastBuyUnit(signal); });
}

void ShopButtonGameHudController::Dispose() { _disposable.Dispose(); }

void ShopButtonGameHudController::ContentUnlock(const SignalContentUnlocked& signal) {
    ShowOn(GameContentType::Shop, signal, View->Shop);
}

// Badges of other places are ignored; for the shop the signal can switch the badge on as well as
// off.
void ShopButtonGameHudController::Notification(const SignalNotificationImage& signal) {
    if (signal.Place == NotificationImagePlace::Shop) View->NewShop.SetActive(signal.IsActive);
}

void ShopButtonGameHudController::OnNewFastBuyUnit(const SignalNewFastBuyUnit& signal) {
    // Returning early keeps the previous unit, image and price together instead of mixing old and
    // new.
    if (!signal.Item) {
        core::Log::Warning("ShopButtonGameHudController", "A fast-buy unit without an item is skipped");
        return;
    }
    _fastBuyUnit = signal.Item;
    View->FastBuyUnitImage.Sprite = signal.Sprite.Name;
    // Worked out when the unit is announced, so the label changes with the next announcement and
    // not in between.
    const Currency price = _purchaseManager->CalculatePrice(*_profile, *_fastBuyUnit, ECurrencyType::Soft);
    View->FastBuyUnitPrice->SetText(SIUtils::GetValueWithSuffix(price.Value));
}

void ShopButtonGameHudController::OnFastBuy() {
    // How often the tutorial has appeared is kept in the prefs, with 0 when nothing is stored.
    const int32_t appearances = _prefs->GetInt(StoredKeys::UnitBuyTutorialAppearance, 0);
    // Counts clicks, not purchases: it goes up before a purchase is tried.
    ++_fastBuyCounter;
    // With FastBuyCounter 5, AppearanceCount 2 and AppearanceLevel 3, the fifth click starts the
    // tutorial if it has appeared 0 or 1 times and MaxUnitLevel is at least 4, as the level
    // comparison is strict.
    if (_fastBuyCounter >= _tutorialSettings->FastBuyCounter && appearances < _tutorialSettings->AppearanceCount &&
        _tutorialSettings->AppearanceLevel < _profile->MaxUnitLevel) {
        // On -1 the click ends with neither tutorial nor purchase. The counter is not reset, so
        // the next click tries again.
        if (_hangarsManager->GetFree(*_profile) == -1) return;
        SignalBus->Fire(SignalTutorialStart("UnitShop"));
        // The next tutorial needs a full new run of clicks, and the stored number of appearances
        // brings the limit closer.
        _fastBuyCounter = 0;
        _prefs->SetInt(StoredKeys::UnitBuyTutorialAppearance, appearances + 1);
        return;
    }
    // The shop announces its unit at the start; until it has, ask it.
    std::shared_ptr<const ItemVo> unit = _fastBuyUnit ? _fastBuyUnit : _shopService->GetFastBuyUnit();
    // Reached when no signal has brought a unit and the shop service returned none either.
    if (!unit) {
        core::Log::Warning("ShopButtonGameHudController", "No fast-buy unit is offered yet; the click is skipped");
        return;
    }
    _shopService->BuyItem(*_profile, *unit, ECurrencyType::Soft, true);
}

void ShopButtonGameHudController::OnShop() {
    _fastBuyCounter = 0;
    OpenWindow("ShopWindow", "shop");
    SignalBus->Fire(SignalUnitShopOpen());
}

}  // namespace tindrel
