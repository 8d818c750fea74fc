/*
 * Runs the offer to upgrade a box's unit, from showing it to applying it. SignalFreeUpgradeUnit
 * stores the box in _box and fills in the current and next unit. The buttons just start a video or
 * a purchase; the upgrade happens when the matching completion signal comes back. Both paths then
 * meet in UpgradeBox, which works on the stored box, so an offer has to arrive before either of
 * them can have an effect.
 */
#include "ui/gameplay/popups/FreeUpgradeController.h"

#include <exception>
#include <utility>

#include "economy/board/UpgradeManager.h"
#include "economy/shop/IHardShopService.h"
#include "economy/signals/SubscribeTotal.h"
#include "foundation/content/economy/ItemsDatabase.h"
#include "foundation/content/economy/SpriteUnitsDatabase.h"
#include "foundation/content/skills/IGameplayBonuses.h"
#include "foundation/currency/Currency.h"
#include "foundation/interfaces/IAdWrapper.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/items/Box.h"
#include "foundation/signals/SignalAdVideoComplete.h"
#include "foundation/signals/SignalDebitHardPlace.h"
#include "foundation/signals/SignalFreeUpgradeUnit.h"
#include "foundation/signals/SignalGetUnit.h"
#include "foundation/signals/SignalUpgradeUnitEvent.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "FreeUpgradeController";
}

FreeUpgradeController::FreeUpgradeController(std::shared_ptr<FreeUpgradeView> view,
                                             std::shared_ptr<di::SignalBus> signalBus,
                                             std::shared_ptr<UpgradeManager> upgradeManager,
                                             std::shared_ptr<ItemsDatabase> items,
                                             std::shared_ptr<SpriteUnitsDatabase> sprites,
                                             std::shared_ptr<IAdVideoWrapper> ads,
                                             std::shared_ptr<ILocalizationProvider> localization,
                                             std::shared_ptr<IHardShopService> hardShop,
                                             std::shared_ptr<IGameplayBonuses> bonuses)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _upgradeManager(std::move(upgradeManager)),
      _items(std::move(items)),
      _sprites(std::move(sprites)),
      _ads(std::move(ads)),
      _localization(std::move(localization)),
      _hardShop(std::move(hardShop)),
      _bonuses(std::move(bonuses)) {}

void FreeUpgradeController::Initialize() {
    _disposable += SubscribeClick(View->Close, [this] { _signalBus->Fire(SignalWindowBack()); });
    _disposable += SubscribeTotal<SignalFreeUpgradeUnit>(
        *_signalBus, Tag, [this](const SignalFreeUpgradeUnit& signal) { OnFreeUpgradeUnit(signal); });
    _disposable += SubscribeTotal<SignalDebitHardPlace>(
        *_signalBus, Tag, [this](const SignalDebitHardPlace& signal) { OnDebitHardPlace(signal); });
    _disposable += SubscribeTotal<SignalAdVideoComplete>(
        *_signalBus, Tag, [this](const SignalAdVideoComplete& signal) { OnAdVideoComplete(signal); });
    _disposable += SubscribeClick(View->AdsButton, [this] { _ads->PreloadAndShowVideo(AdPlace::UpgradeUnit); });
    _disposable += SubscribeClick(View->ValtorButton, [this] {
        // The price is read at the click and sent as hard currency. No level is added here: that
        // waits for SignalDebitHardPlace with the FreeUpgrade place.
        const int32_t price = _bonuses->UnitFreeUpgradeBonus().Price;
        _hardShop->BuyProduct(HardPlace::FreeUpgrade, Currency(ECurrencyType::Hard, mpz_class(price)),
                              EProductType::Skill);
    });

    // Price and level amounts come from the bonus settings and not from the box, so they are
    // written once here and not again for each offer.
    const UnitFreeUpgradeBonusVo& bonus = _bonuses->UnitFreeUpgradeBonus();
    const std::string levels = _localization->Find("Ui.FreeUpgrade.LvlCount");
    View->HardPriceText->SetText(std::to_string(bonus.Price));
    // The amount replaces {0} and the localized word {1}: an amount of 2 with the word "levels"
    // reads "+2 levels".
    View->ButtonTextFreeAmount->SetText(core::Format("+{0} {1}", {bonus.FreeLevelUpgradeAmount, levels}));
    View->ButtonTextPaidAmount->SetText(core::Format("+{0} {1}", {bonus.PaidLevelUpgradeAmount, levels}));
}

void FreeUpgradeController::Dispose() { _disposable.Dispose(); }

// Stores the box before checking it, so an offer without a box also clears the previous one and
// UpgradeBox then refuses to act. Each failed lookup logs a warning and returns, leaving the rest
// of the view as it was.
void FreeUpgradeController::OnFreeUpgradeUnit(const SignalFreeUpgradeUnit& signal) {
    _box = signal.Box;
    if (!_box) {
        core::Log::Warning(Tag, "A free upgrade was offered without a box");
        return;
    }
    const auto unit = _items->Get(_box->UnitModelId);
    if (!unit) {
        core::Log::Warning(Tag, "No unit model " + std::to_string(_box->UnitModelId) + " for the free upgrade");
        return;
    }
    View->CurrentUnitName->SetText(unit->Name);
    SetUnitSprite(View->CurrentUnitImage, unit->Level);
    // The next unit is found by level, using the UpgradeLevel of the current unit, while the
    // current one was found by model id. If there is none, the current unit's name and picture are
    // already in place.
    const auto preview = _items->GetByLevel(unit->UpgradeLevel);
    if (!preview) {
        core::Log::Warning(Tag, "No unit of the upgrade level " + std::to_string(unit->UpgradeLevel));
        return;
    }
    View->NewUnitName->SetText(preview->Name);
    SetUnitSprite(View->NewUnitImage, preview->Level);
}

void FreeUpgradeController::OnAdVideoComplete(const SignalAdVideoComplete& signal) {
    // Videos for other places report through the same signal, so anything but the UpgradeUnit
    // place is ignored.
    if (!(signal.AdPlace == AdPlace::UpgradeUnit)) return;
    UpgradeBox(_bonuses->UnitFreeUpgradeBonus().FreeLevelUpgradeAmount);
}

void FreeUpgradeController::OnDebitHardPlace(const SignalDebitHardPlace& signal) {
    // The same filter for purchases: a debit for another place must not raise the box.
    if (!(signal.Place == HardPlace::FreeUpgrade)) return;
    UpgradeBox(_bonuses->UnitFreeUpgradeBonus().PaidLevelUpgradeAmount);
}

// Applies the upgrade, announces the unit and goes back. The free and the paid path differ only in
// the number of levels they pass.
void FreeUpgradeController::UpgradeBox(int32_t levels) {
    if (!_box) {
        core::Log::Warning(Tag, "No box is on offer: nothing to upgrade");
        return;
    }
    _upgradeManager->UpgradeLevelBox(*_box, levels);
    // The model is looked up after the upgrade, so the signal carries the level of the unit the
    // box holds by then. An unknown model skips SignalGetUnit, but the upgrade event and the back
    // signal are still fired.
    const auto model = _items->Get(_box->UnitModelId);
    if (model) {
        _signalBus->Fire(SignalGetUnit(model->Level));
    } else {
        core::Log::Warning(Tag, "No unit model " + std::to_string(_box->UnitModelId) + " after the upgrade");
    }
    _signalBus->Fire(SignalUpgradeUnitEvent());
    _signalBus->Fire(SignalWindowBack());
}

// A failed sprite lookup is logged and not passed on. The assignment is then never reached, so the
// image keeps its earlier sprite and the caller carries on with the remaining fields.
void FreeUpgradeController::SetUnitSprite(ui::Image& image, int32_t level) {
    try {
        image.Sprite = _sprites->Get(level).Name;
    } catch (const std::exception& error) {
        core::Log::Warning(Tag, std::string("No sprite for a unit: ") + error.what());
    }
}

}  // namespace tindrel
