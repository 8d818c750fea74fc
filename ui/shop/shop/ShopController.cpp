/*
 * Builds the shop's rows from the item database and keeps their states in step with signals,
 * profile changes, the location multiplier and the discount entity. A change of multiplier
 * rebuilds the rows through RefreshItemsList, while the other redraws go straight to
 * SetItemStatus, which works out type, price, discount and element name row by row. A click on a
 * row comes back through OnClick to the shop service. The highest level and the names taken from
 * its table row are shared by the row naming and the tutorial's scroll, so SetShopScrollUnits has
 * to run before either.
 */
#include "ui/shop/shop/ShopController.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "economy/locations/ICurrentLocationHolder.h"
#include "economy/locations/ILevelLocationsService.h"
#include "economy/shop/IShopService.h"
#include "economy/shop/PurchaseManager.h"
#include "economy/signals/SubscribeTotal.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "ecs/generated/Parameter/ParameterContext.h"
#include "foundation/content/economy/IIncomeSettings.h"
#include "foundation/content/economy/ItemsDatabase.h"
#include "foundation/content/economy/ShopDatabase.h"
#include "foundation/content/economy/SpriteUnitsDatabase.h"
#include "foundation/content/settings/UnitBuyTutorialSettings.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/numbers/BigDecimal.h"
#include "foundation/numbers/SIUtils.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalHangarUprgade.h"
#include "foundation/signals/SignalNewUnitLevel.h"
#include "foundation/signals/SignalShopItemsByAds.h"
#include "foundation/signals/SignalTrashBinUse.h"
#include "foundation/signals/SignalTutorialStart.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/items/Unit.h"
#include "foundation/storage/ISettingsService.h"
#include "platform/core/Log.h"
#include "platform/core/Throw.h"
#include "platform/di/SignalBus.h"
#include "platform/ui/widgets/Element.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "ShopController";

// The element and its mark in the screen both take the name, so that the
// tutorial and a scripted session find the row by it.
void NameElement(SelectElementView& element, const std::shared_ptr<di::SignalBus>& bus, const std::string& name) {
    element.Initialize(bus, name);
    // The mark is optional: a node without one still has its element initialized with the name.
    if (auto* mark = element.GetNode().GetComponent<ui::Element>()) mark->Name = name;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

ShopController::ShopController(
    std::shared_ptr<ShopView> view, std::shared_ptr<di::SignalBus> signalBus,
    std::shared_ptr<ILocalizationProvider> localization, std::shared_ptr<PlayerProfile> profile,
    std::shared_ptr<ItemsDatabase> itemsDatabase, std::shared_ptr<ShopDatabase> shopDatabase,
    std::shared_ptr<SpriteUnitsDatabase> spriteUnitsDatabase, std::shared_ptr<PurchaseManager> purchaseManager,
    std::shared_ptr<IShopService> shopService, std::shared_ptr<ILevelLocationsService> levelLocationsService,
    std::shared_ptr<ICurrentLocationHolder> currentLocationHolder, std::shared_ptr<IIncomeSettings> incomeSettings,
    std::shared_ptr<ISettingsService> settingsService, std::shared_ptr<UnitBuyTutorialSettings> tutorialSettings,
    std::shared_ptr<ICurrenciesService> currenciesService, std::shared_ptr<Contexts> contexts)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _localization(std::move(localization)),
      _profile(std::move(profile)),
      _itemsDatabase(std::move(itemsDatabase)),
      _shopDatabase(std::move(shopDatabase)),
      _spriteUnitsDatabase(std::move(spriteUnitsDatabase)),
      _purchaseManager(std::move(purchaseManager)),
      _shopService(std::move(shopService)),
      _levelLocationsService(std::move(levelLocationsService)),
      _currentLocationHolder(std::move(currentLocationHolder)),
      _incomeSettings(std::move(incomeSettings)),
      _settingsService(std::move(settingsService)),
      _tutorialSettings(std::move(tutorialSettings)),
      _currenciesService(std::move(currenciesService)),
      _contexts(std::move(contexts)) {
    // These six are used later without a test. Localization, sprites, level locations, the
    // location holder, income settings, settings, tutorial settings and currencies may be null and
    // are tested where they are used.
    if (!_signalBus) core::ThrowArgumentNullException("signalBus");
    if (!_profile) core::ThrowArgumentNullException("profile");
    if (!_itemsDatabase) core::ThrowArgumentNullException("itemsDatabase");
    if (!_shopDatabase) core::ThrowArgumentNullException("shopDatabase");
    if (!_purchaseManager) core::ThrowArgumentNullException("purchaseManager");
    if (!_shopService) core::ThrowArgumentNullException("shopService");
}

// Runs the action at once, on the caller's stack, so callers may capture locals by reference. A
// std::exception ends only this action: what was done before the throw stays done, and the log
// line starts with the given text.
template <class F>
void ShopController::Guarded(const char* what, F&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        core::Log::Error(Tag, std::string(what) + " is skipped: " + error.what());
    }
}

void ShopController::Initialize() {
    if (ParameterEntity* discount =
            ContextsExtensions::GetEntityWithType(_contexts->parameter(), EParameterType::CatShopDiscount)) {
        // The listener is added through the IMultiplierListener base, and Dispose removes it
        // through the same cast, so that both calls pass the same pointer.
        discount->AddMultiplierListener(static_cast<IMultiplierListener*>(this));
        // A handle is kept instead of the raw pointer, because later uses must be able to find
        // that the entity is gone.
        _shopDiscountEntity = ecs::EntityHandle<ParameterEntity>(discount);
        _listening = true;
    } else {
        core::Log::Warning(Tag, "There is no shop discount parameter; the rows show no discount");
    }

    _disposable += SubscribeClick(View->Close, [this] { CloseShop(); });
    _disposable += SubscribeTotal<SignalShopItemsByAds>(*_signalBus, Tag, [this](const SignalShopItemsByAds& signal) {
        // The list is stored outside the guard, so a redraw that fails still leaves the new offer
        // in place for the next one.
        _freeByAdNames = signal.List;
        Guarded("The free offer's rows", [this] { SetItemStatus(); });
    });
    _disposable += SubscribeTotal<SignalHangarUprgade>(
        *_signalBus, Tag, [this] { Guarded("The rows after a merge", [this] { SetItemStatus(); }); });
    _disposable += SubscribeTotal<SignalTrashBinUse>(
        *_signalBus, Tag, [this] { Guarded("The rows after the trash bin", [this] { SetItemStatus(); }); });
    _disposable += SubscribeTotal<SignalTutorialStart>(
        *_signalBus, Tag, [this](const SignalTutorialStart& signal) { OnTutorialStart(signal.Name); });
    // The highest level is known before the rows are first drawn, so that the
    // tutorial's row carries its name from the start.
    Guarded("The highest unit level", [this] { SetShopScrollUnits(_profile->MaxUnitLevel); });
    if (_currentLocationHolder) {
        // A new multiplier needs new rows and not just new states, since the income text is
        // written only when a row is created.
        _disposable += _currentLocationHolder->Multiplier().Subscribe([this](const int64_t&) { RefreshItemsList(); });
    }
    _disposable += SubscribeTotal<SignalNewUnitLevel>(*_signalBus, Tag, [this](const SignalNewUnitLevel& signal) {
        // Both the item and its model are tested before the level is read. This handler updates
        // the highest level and the name list; it does not redraw the rows.
        if (!signal.Item || !signal.Item->Model) {
            core::Log::Warning(Tag, "A new highest unit without a model is skipped");
            return;
        }
        Guarded("The new highest unit", [this, level = signal.Item->Model->Level] { SetShopScrollUnits(level); });
    });
    _disposable += _profile->BoughtItems.ObserveReplace().Subscribe(
        [this](const auto&) { Guarded("The rows after a purchase", [this] { SetItemStatus(); }); });
    _disposable += _profile->BoughtItems.ObserveReset().Subscribe(
        [this](const auto&) { Guarded("The rows after the purchases were reset", [this] { SetItemStatus(); }); });
}

void ShopController::Dispose() {
    // The rows' click handlers capture this controller, so they are cut off before anything else
    // is torn down.
    for (const auto& row : View->Collection.GetItems()) row->Unlisten();
    _disposable.Dispose();
    if (_listening) {
        // The entity may have gone, or lost its listener component, before this point; then there
        // is nothing to remove.
        if (ParameterEntity* entity = _shopDiscountEntity.Get(); entity && entity->hasMultiplierListener()) {
            entity->RemoveMultiplierListener(static_cast<IMultiplierListener*>(this), true);
        }
        // With the flag down, a second Dispose skips the removal.
        _listening = false;
    }
    _shopDiscountEntity.Reset();
}

void ShopController::Show() { View->Show(); }

// Only asks for the step back; the window itself is closed by whoever handles the signal.
void ShopController::CloseShop() { _signalBus->Fire(SignalWindowBack()); }

void ShopController::RefreshItemsList() {
    // Two separate guards: if building stops halfway, the rows made so far still get their states.
    Guarded("Building the rows", [this] { CreatetShopItems(); });
    Guarded("The rows' states", [this] { SetItemStatus(); });
}

// The passed value is not used. SetItemStatus reads the multiplier again from the entity, so this
// path and the other redraws get the discount in the same way.
void ShopController::OnMultiplier(ParameterEntity&, const BigDecimal&) {
    Guarded("The rows after a discount change", [this] { SetItemStatus(); });
}

void ShopController::CreatetShopItems() {
    // The old rows are unlistened before they are dropped, so that none of them can still call
    // back into this controller.
    for (const auto& row : View->Collection.GetItems()) row->Unlisten();
    View->Collection.Clear();
    const bool all = _settingsService && _settingsService->GetSetting() && _settingsService->GetSetting()->ShowLowLevelCats;
    // The full list is shown when the setting asks for it, and also when there is no level service
    // to give a lower bound.
    const ItemsDatabase::Models models =
        all || !_levelLocationsService ? _itemsDatabase->GetItems()
                                       : _itemsDatabase->GetByLowerLevel(_levelLocationsService->GetLowerUnitLevel());
    const std::string caption = _localization ? _localization->Find("Ui.Shop.Earnings") : std::string();
    const std::string perSecond = _localization ? _localization->Find("Ui.Shop.EarningsPerSec") : std::string();
    for (const auto& model : models) {
        if (!model) continue;
        auto row = View->Collection.AddItem();
        row->Inititalize(_localization);
        row->ItemModel = model;
        // This catch is inside the loop on purpose: a missing picture costs that row its picture,
        // while its texts, its listener and the rows after it are still made.
        try {
            if (_spriteUnitsDatabase) row->ItemSprite.Sprite = _spriteUnitsDatabase->Get(model->Level).Name;
        } catch (const std::exception& error) {
            core::Log::Warning(Tag, std::string("The row of ") + model->Name + " has no picture: " + error.what());
        }
        row->EarningText->SetText(caption);
        row->Income->SetText(IncomeText(*model) + perSecond);
        row->Listen([this](const ItemVo& item, ShopItemType type) { OnClick(item, type); });
    }
}

// Income per second at the current location: Profit × M ÷ (D ÷ S), without
// the bonuses of coaches, skills and membership.
std::string ShopController::IncomeText(const ItemVo& model) const {
    // With profit 50, multiplier 2, distance 100 and speed 20, a lap takes 100 / 20 = 5 and the
    // row shows 50 * 2 / 5 = 20.
    const BigDecimal& profit = model.Parameters.Profit.Value();
    const BigDecimal& speed = model.Parameters.Speed.Value();
    // Without a location holder the profit counts once. Without income settings the distance is 0,
    // which ends in the zero text below.
    const int64_t multiplier = _currentLocationHolder ? _currentLocationHolder->Multiplier().Value() : 1;
    const int32_t distance = _incomeSettings ? _incomeSettings->LapDistance() : 0;
    // A unit that never finishes a lap, or a track without length, earns nothing to show.
    if (speed.Sign() == 0 || distance == 0) return SIUtils::GetValueWithSuffix(int64_t{0});
    const BigDecimal lap = BigDecimal(distance) / speed;
    // The quotient is tested as well as its operands, because it is the divisor of the next line.
    if (lap.Sign() == 0) return SIUtils::GetValueWithSuffix(int64_t{0});
    return SIUtils::GetValueWithSuffix(profit * BigDecimal(multiplier) / lap);
}

const ShopItem* ShopController::TableRowInForce() const {
    // A profile at level 0 is served by the table row of level 1.
    const auto model = _itemsDatabase->GetByLevel(std::max(1, _profile->MaxUnitLevel));
    if (!model) return nullptr;
    // The pointer leads into the shop database, which keeps ownership; callers use it for the
    // length of one redraw and do not store it.
    return &_shopDatabase->GetItems(model->Name);
}

// Turns the entity's multiplier into the percentage taken off: 0.75 gives (1 - 0.75) * 100 = 25.
// Without the entity or its multiplier the discount is 0, so rows can be drawn before a multiplier
// is set.
float ShopController::DiscountPercent() {
    ParameterEntity* entity = _shopDiscountEntity.Get();
    if (entity == nullptr || !entity->hasMultiplier()) return 0.0f;
    const float multiplier = static_cast<float>(entity->multiplier()->Value);
    return (1.0f - multiplier) * 100.0f;
}

// The first entry under the row's name that is neither ByAds nor FastBuy decides. Those two are
// passed over, so a unit listed as FastBuy and then as Locked comes out Locked. A unit with no
// other entry, or no table at all, is sold for coins. The row must have a model, which
// SetRowStatus checks first.
ShopItemType ShopController::TypeOf(const ShopItemView& row, const ShopItem* table) {
    if (table == nullptr) return ShopItemType::ByCoin;
    for (const auto& status : table->ItemStatuses) {
        if (status.Name != row.ItemModel->Name) continue;
        if (status.Type == ShopItemType::ByAds || status.Type == ShopItemType::FastBuy) continue;
        return status.Type;
    }
    return ShopItemType::ByCoin;
}

void ShopController::SetRowStatus(ShopItemView& row, const ShopItem* table, float discount) {
    if (!row.ItemModel) return;
    const ItemVo& model = *row.ItemModel;
    ShopItemType type = ShopItemType::Closed;
    // A unit above the player's highest level stays Closed whatever the table or the free offer
    // says.
    if (model.Level <= _profile->MaxUnitLevel) {
        type = TypeOf(row, table);
        // The free offer is applied last and so overrides the table's type for a unit already
        // reached.
        if (Contains(_freeByAdNames, model.Name)) type = ShopItemType::ByAds;
    }
    // Zero stands in for the price until the calculation succeeds, so the row can be given its
    // type even when the calculation throws.
    Currency price(ECurrencyType::Soft, mpz_class(0));
    bool priced = true;
    try {
        price = _purchaseManager->CalculatePrice(*_profile, model, ECurrencyType::Soft);
    } catch (const std::exception& error) {
        priced = false;
        core::Log::Error(Tag, "The coin price of " + model.Name + " can not be read: " + std::string(error.what()));
    }
    row.SetItemStatus(type, price, discount);
    if (!priced && type == ShopItemType::ByCoin) {
        row.Price->SetText(ShopItemView::UnreadablePrice);
        row.BuyButton.Interactable = false;
    }
    // With a highest level of 10 and an offset of 3, the row of level 7 takes the tutorial's name
    // and the others are named by their model id.
    const bool tutorial = _tutorialSettings && model.Level == _highestLevel - _tutorialSettings->UnitOffset;
    NameElement(row.selectElement, _signalBus, tutorial ? TutorialElement : std::to_string(model.Id));
}

void ShopController::SetItemStatus() {
    // The table row and the discount are read once, so one pass judges all rows by the same
    // values. A throw here reaches the caller's guard and leaves the rows untouched.
    const ShopItem* table = TableRowInForce();
    const float discount = DiscountPercent();
    for (const auto& row : View->Collection.GetItems()) {
        // Each row has its own guard, so one that fails does not keep the rows after it from being
        // updated.
        Guarded("A row's state", [&] { SetRowStatus(*row, table, discount); });
    }
    // Reached after the rows are done; with no table row in force the service is not called.
    if (table != nullptr) _shopService->SetFastBuyUnit(*table);
}

void ShopController::OnClick(const ItemVo& model, ShopItemType type) {
    Guarded("The shop's click", [&] {
        switch (type) {
            case ShopItemType::ByCoin:
            case ShopItemType::ByValtor: {
                const ECurrencyType currency = type == ShopItemType::ByCoin ? ECurrencyType::Soft : ECurrencyType::Hard;
                // With no free hangar the click does nothing: no purchase is tried and nothing is
                // reported from here.
                if (_shopService->HasFreeHangar(*_profile)) _shopService->BuyItem(*_profile, model, currency, false);
                break;
            }
            case ShopItemType::ByAds:
                if (_shopService->HasFreeHangar(*_profile)) {
                    _shopService->BuyByAds(*_profile, model.Id);
                    // Comes after the purchase, so if BuyByAds throws, the guard leaves the block
                    // and this call is not made.
                    _shopService->SetBuyAds({});
                }
                break;
            case ShopItemType::Locked:
            case ShopItemType::Closed:
                break;
            // A type without a case above, such as FastBuy, throws here; the guard around the
            // switch turns that into a log line.
            default:
                core::ThrowArgumentOutOfRangeException("type", "Unknown shop item type: " +
                                                                   std::to_string(static_cast<int32_t>(type)));
        }
    });
}

void ShopController::OnTutorialStart(const std::string& name) {
    // The signal serves other tutorials too; only the one named by TutorialName moves this window.
    if (name != TutorialName) return;
    Guarded("The unit-buy tutorial's start", [this] {
        const int32_t offset = _tutorialSettings ? _tutorialSettings->UnitOffset : 0;
        // The same subtraction as in SetRowStatus, so the unit paid for and scrolled to is the one
        // whose row has the tutorial's name. Missing settings count as offset 0 here, while no row
        // is given that name then.
        const auto unit = _itemsDatabase->GetByLevel(_highestLevel - offset);
        if (!unit) return;
        // The pointed-at purchase is made affordable, whatever the balance.
        if (_currenciesService) {
            _currenciesService->Addition(_purchaseManager->CalculatePrice(*_profile, *unit, ECurrencyType::Soft));
        }
        SetScrollPosition(*unit);
    });
}

void ShopController::SetScrollPosition(const ItemVo& unit) {
    const auto& rows = View->Collection.GetItems();
    if (rows.empty()) return;
    const ShopItemView* found = nullptr;
    // Searched from the last row backwards. The unit must have been reached and must not be locked
    // or sold for valtor; otherwise the scroll falls back to the first row.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const auto& model = (*it)->ItemModel;
        if (!model) continue;
        if (model->Level <= _highestLevel && !Contains(_lockedOrValtorNames, model->Name) && model->Id == unit.Id) {
            found = it->get();
            break;
        }
    }
    if (found == nullptr) found = rows.front().get();
    if (!found->ItemModel) return;
    const int32_t max = _itemsDatabase->GetMaxLevel();
    // Keeps the division below away from zero when the database has no levels.
    if (max <= 0) return;
    const int32_t level = found->ItemModel->Level;
    // In the lower half of the levels the position is taken one level earlier. With 40 levels,
    // level 10 gives 1 - 9/40 = 0.775, while level 30 gives 1 - 30/40 = 0.25; level 1 gives 1 and
    // level 40 gives 0.
    const int32_t b = level < max / 2 ? 1 : 0;
    const float y = 1.0f - (1.0f / static_cast<float>(max)) * static_cast<float>(level - b);
    View->Scroll.SetNormalizedPosition({0.0f, y});
}

void ShopController::SetShopScrollUnits(int32_t level) {
    // The level is stored as given, even 0, while the lookup below uses at least 1.
    _highestLevel = level;
    // Cleared before the lookup, so a level without a model leaves an empty list and not the names
    // of the previous level.
    _lockedOrValtorNames.clear();
    const auto model = _itemsDatabase->GetByLevel(std::max(1, level));
    if (!model) return;
    for (const auto& status : _shopDatabase->GetItems(model->Name).ItemStatuses) {
        if (status.Type == ShopItemType::Locked || status.Type == ShopItemType::ByValtor) {
            _lockedOrValtorNames.push_back(status.Name);
        }
    }
}

}  // namespace tindrel
