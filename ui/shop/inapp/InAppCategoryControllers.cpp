/*
 * Fills three sections of the in-app shop: store packs, science packs and lootboxes. The first two
 * read their database from OnInitialized and hand a purchase to a service when a row is pressed.
 * Lootbox rows are instead made one at a time by LinkView, then refreshed by
 * UpdateAvailableInStock and by the timer listener, with the row's Id tying it to its entity.
 * Errors while filling are caught per row and logged, so one bad item does not stop the rest. The
 * two text helpers at the top keep no state.
 */
#include "ui/shop/inapp/InAppCategoryControllers.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "ecs/generated/Lootbox/LootboxContext.h"
#include "ecs/generated/Lootbox/LootboxEntity.h"
#include "ecs/services/ILootboxService.h"
#include "foundation/content/cards/ICardStyleDatabase.h"
#include "foundation/content/cards/ILootboxSettingsDatabase.h"
#include "foundation/content/cards/ILootboxesStyleDatabase.h"
#include "foundation/content/cards/IScienceExchangeDatabase.h"
#include "foundation/content/offers/IInAppDatabase.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/IPaymentService.h"
#include "foundation/signals/SignalContentUnlocked.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "progression/science/ISciencePurchaseService.h"

namespace tindrel {

namespace {

constexpr const char* ValtorTag = "InAppValtorCategoryController";
constexpr const char* ScienceTag = "InAppScienceCategoryController";
constexpr const char* LootboxesTag = "InAppLootboxesCategoryController";

// A lootbox without an amount component counts as none held.
int32_t HeldAmount(LootboxEntity& lootbox) { return lootbox.hasAmount() ? lootbox.amount()->Value : 0; }

}  // namespace

std::string GroupedNumber(int64_t value) {
    const bool negative = value < 0;
    std::string digits = std::to_string(value);
    // The sign is cut from the text instead of negating the value, because the smallest int64_t
    // has no positive counterpart.
    if (negative) digits.erase(0, 1);
    std::string grouped;
    const size_t count = digits.size();
    for (size_t i = 0; i < count; ++i) {
        // A blank goes in wherever the count of digits left is a multiple of three: 1234567 gets
        // one with 6 left and one with 3 left, giving "1 234 567". The test on i stops 123456 from
        // starting with a blank.
        if (i > 0 && (count - i) % 3 == 0) grouped.push_back(' ');
        grouped.push_back(digits[i]);
    }
    return negative ? "-" + grouped : grouped;
}

std::string OfferOldPriceText(double price, int32_t discount, const std::string& isoCurrencyCode,
                              const std::string& freeText) {
    // At 100 the division below would be by zero and above it by a negative number, so such a
    // discount returns the caller's text instead.
    if (discount >= 100) return freeText;
    // In cents, so that 4.99 at 50 percent is 998 cents and rounds up to 10, not 11.
    const double cents = std::round(price * 100.0);
    // Undoes the discount and rounds up to a whole unit. 5.00 at 50 percent gives 500 cents, then
    // 1000 cents, then 10; the small subtraction keeps a floating-point excess from turning that
    // 10 into 11. With no discount 4.99 becomes 5.
    const double raised = std::ceil(cents * 100.0 / static_cast<double>(100 - discount) / 100.0 - 1e-9);
    return core::Format("{0} {1}", {static_cast<int64_t>(raised), isoCurrencyCode});
}

InAppValtorCategoryController::InAppValtorCategoryController(std::shared_ptr<InappView> view,
                                                             std::shared_ptr<di::SignalBus> signalBus,
                                                             std::shared_ptr<IInAppDatabase> inAppDatabase,
                                                             std::shared_ptr<IIconsDatabase> iconsDatabase,
                                                             std::shared_ptr<IPaymentService> paymentService)
    : AInAppCategoryController(std::move(view), std::move(signalBus)),
      _inAppDatabase(std::move(inAppDatabase)),
      _iconsDatabase(std::move(iconsDatabase)),
      _paymentService(std::move(paymentService)) {}

void InAppValtorCategoryController::OnInitialized() { SpawnPurchases(); }

// A pack that cannot be shown is left out and the others still are.
void InAppValtorCategoryController::SpawnPurchases() {
    for (const InAppItem& item : _inAppDatabase->GetItems()) {
        try {
            auto row = _view->ValtorItems.AddItem();
            const StoreProductMetadata price = _paymentService->GetPrice(item.ProductId);
            row->Price->SetText(core::Format("{0} {1}", {price.LocalizedPrice, price.IsoCurrencyCode.value_or("")}));
            row->RewardCount->SetText(GroupedNumber(item.Reward));
            row->RewardIcon.Sprite = _iconsDatabase->Get(item.Icon).Name;
            // Set in both cases, so the badge's state does not depend on how the row was created;
            // a discount of 20 reads "+20%".
            row->DiscountContaiter.SetActive(item.Discount > 0);
            if (item.Discount > 0) row->DiscountText->SetText(core::Format("+{0}%", {item.Discount}));
            row->Initialize(item.ProductId);
            NameRowElement(row->Button.GetNode(), "InappItemBuy:" + item.ProductId);
            row->Listen([this](const std::string& productId) { _paymentService->BuyProduct(productId); });
        } catch (const std::exception& error) {
            core::Log::Error(ValtorTag, "The pack " + item.ProductId + " is not shown: " + error.what());
        }
    }
}

InAppScienceCategoryController::InAppScienceCategoryController(
    std::shared_ptr<InappView> view, std::shared_ptr<di::SignalBus> signalBus,
    std::shared_ptr<IIconsDatabase> iconsDatabase, std::shared_ptr<IScienceExchangeDatabase> scienceExchangeDatabase,
    std::shared_ptr<ISciencePurchaseService> sciencePurchaseService)
    : AInAppCategoryController(std::move(view), std::move(signalBus)),
      _iconsDatabase(std::move(iconsDatabase)),
      _scienceExchangeDatabase(std::move(scienceExchangeDatabase)),
      _sciencePurchaseService(std::move(sciencePurchaseService)) {}

// The coach can unlock before the store starts: unlocks are heard from the scene's start.
void InAppScienceCategoryController::Initialize() {
    // The base call waits for payments with a subscription that ends after one signal; the unlock
    // subscription is separate and goes on listening.
    AInAppCategoryController::Initialize();
    _unlocks = _signalBus->Subscribe<SignalContentUnlocked>(
        [this](const SignalContentUnlocked& signal) { ContentUnlock(signal); });
}

void InAppScienceCategoryController::OnInitialized() { SpawnScience(); }

void InAppScienceCategoryController::ContentUnlock(const SignalContentUnlocked& signal) {
    try {
        // Keys other than the coach's return at once inside ActivateOnCoach, so each unlock can be
        // passed on unfiltered.
        ActivateOnCoach(*_view, EShopCategory::Science, static_cast<int32_t>(signal.GameContent.Key));
    } catch (const std::exception& error) {
        core::Log::Error(ScienceTag, std::string("The science section was not shown: ") + error.what());
    }
}

void InAppScienceCategoryController::SpawnScience() {
    for (const ScienceExchangeVo& pack : _scienceExchangeDatabase->GetScienceExchanges()) {
        try {
            auto row = _view->ScienceItems.AddItem();
            row->RewardIcon.Sprite = _iconsDatabase->Get(pack.Icon).Name;
            // Plain digits, unlike the grouped reward of the store packs: 25000 stays "25000".
            row->Price->SetText(std::to_string(pack.Price));
            row->RewardCount->SetText(std::to_string(pack.ScienceReward));
            // The key is copied into the handler because pack is a reference to the loop's
            // element. The service gets the key alone, not the price shown.
            row->Listen([this, key = pack.Key] { _sciencePurchaseService->BuyScience(key); });
            NameRowElement(row->Button.GetNode(), "ItemScienceBuy:" + pack.Key);
        } catch (const std::exception& error) {
            core::Log::Error(ScienceTag, "The pack " + pack.Key + " is not shown: " + error.what());
        }
    }
}

InAppLootboxesCategoryController::InAppLootboxesCategoryController(
    std::shared_ptr<InappView> view, std::shared_ptr<ILootboxesStyleDatabase> lootboxesStyleDatabase,
    std::shared_ptr<ILootboxSettingsDatabase> lootboxSettingsDatabase,
    std::shared_ptr<ICardStyleDatabase> cardStyleDatabase, std::shared_ptr<ILocalizationProvider> localization,
    std::shared_ptr<ILootboxService> lootboxService, std::shared_ptr<di::SignalBus> signalBus)
    : AInAppCategoryController(std::move(view), std::move(signalBus)),
      _lootboxesStyleDatabase(std::move(lootboxesStyleDatabase)),
      _lootboxSettingsDatabase(std::move(lootboxSettingsDatabase)),
      _cardStyleDatabase(std::move(cardStyleDatabase)),
      _localization(std::move(localization)),
      _lootboxService(std::move(lootboxService)) {}

void InAppLootboxesCategoryController::Initialize() {
    AInAppCategoryController::Initialize();
    // Kept in _rows with the click subscriptions of the rows, so OnDisposed ends them together.
    _rows += _signalBus->Subscribe<SignalContentUnlocked>(
        [this](const SignalContentUnlocked& signal) { ContentUnlock(signal); });
}

// Runs at the end of the base Dispose. A lootbox can be gone before the shop, so each handle is
// resolved first and skipped when it gives null; a living one must drop this listener, or it would
// keep a pointer to a controller that has been disposed.
void InAppLootboxesCategoryController::OnDisposed() {
    _rows.Dispose();
    for (auto& handle : _linked) {
        LootboxEntity* lootbox = handle.Get();
        if (lootbox != nullptr && lootbox->hasLootboxTimerTimeLeftListener()) {
            lootbox->RemoveLootboxTimerTimeLeftListener(static_cast<ILootboxTimerTimeLeftListener*>(this));
        }
    }
    // Emptied so that a second Dispose finds nothing to undo and a later LinkView would register
    // the listener again.
    _linked.clear();
}

void InAppLootboxesCategoryController::ContentUnlock(const SignalContentUnlocked& signal) {
    try {
        ActivateOnCoach(*_view, EShopCategory::LootBoxes, static_cast<int32_t>(signal.GameContent.Key));
    } catch (const std::exception& error) {
        core::Log::Error(LootboxesTag, std::string("The lootbox section was not shown: ") + error.what());
    }
}

// Searches the rows one by one and returns null if none carries the id. LinkView then makes the
// row, UpdateAvailableInStock logs a warning and OnTimerTimeLeft does nothing.
std::shared_ptr<LootboxShopItemView> InAppLootboxesCategoryController::FindRow(int32_t id) const {
    for (const auto& row : _view->LootboxItems.GetItems()) {
        if (row->Id == id) return row;
    }
    return nullptr;
}

void InAppLootboxesCategoryController::LinkView(LootboxEntity& lootbox, LootboxContext&) {
    try {
        const int32_t id = lootbox.id()->Value;
        std::shared_ptr<LootboxShopItemView> row = FindRow(id);
        if (!row) {
            row = _view->LootboxItems.AddItem();
            // Set right after the row is made, so FindRow can find it even if a later step throws.
            row->Id = id;
            NameRowElement(row->ShowInfoButton.GetNode(), "LootboxShopItem:" + std::to_string(id));
        }
        const LootboxStyleVo& style = _lootboxesStyleDatabase->GetLootboxStyle(id);
        // A lootbox without card rewards has no rarest card to name: the row goes without a description.
        std::string description;
        // Caught separately from the outer try, so the steps after it still run.
        try {
            if (lootbox.isFree()) {
                description = _localization->Find("Lootbox.Description.FreeCapsule");
            } else {
                const RarityCardRewardLimitsVo limits = _lootboxSettingsDatabase->GetMostRareCardLimits(id);
                description = core::Format(
                    "{0} {1} {2}",
                    {limits.Limits.LowerLimit, _localization->Find("Lootbox.Description.Reward"),
                     _localization->Find(_cardStyleDatabase->GetByRarity(limits.Rarity).RewardLocalizationKey)});
            }
        } catch (const std::exception& error) {
            core::Log::Warning(LootboxesTag, "Lootbox " + std::to_string(id) + " has no description: " + error.what());
        }
        row->SetSprites(style.LeftLootboxSprite.Name, style.RightLootboxSprite.Name);
        row->SetPermanentTexts(lootbox.hasName() ? lootbox.name()->Value : std::string(), description);
        _rows += SubscribeClick(row->ShowInfoButton, [this, id] { _lootboxService->ShowLootboxInfo(id); });
        SetState(*row, lootbox);
        // Entities are compared by address through the handle, so linking the same lootbox again
        // does not add this listener or its handle twice.
        const bool linked = std::any_of(_linked.begin(), _linked.end(),
                                        [&](const auto& handle) { return handle.Get() == &lootbox; });
        if (!linked) {
            lootbox.AddLootboxTimerTimeLeftListener(static_cast<ILootboxTimerTimeLeftListener*>(this));
            _linked.emplace_back(&lootbox);
        }
    } catch (const std::exception& error) {
        core::Log::Error(LootboxesTag, std::string("A lootbox row was not shown: ") + error.what());
    }
}

// Chooses the button's text in a fixed order. Holding at least one comes first, so a free lootbox
// with amount 1 offers to open; a free one with amount 0 reads as not ready; any other shows its
// price, or 0 when it has none.
void InAppLootboxesCategoryController::SetState(LootboxShopItemView& row, LootboxEntity& lootbox) {
    const int32_t amount = HeldAmount(lootbox);
    const bool free = lootbox.isFree();
    std::string text;
    if (amount > 0) {
        text = _localization->Find("Ui.Button.OpenLootbox");
    } else if (free) {
        text = _localization->Find("Ui.Lootbox.NotReady");
    } else {
        text = std::to_string(lootbox.hasPrice() ? lootbox.price()->Value : 0);
    }
    row.SetState(amount > 0, free, _lootboxesStyleDatabase->GetButtonSprite(amount > 0, !free).Name, text);
    row.SetAvailableInStock(false, std::string());
    row.SetAmount(amount);
    // Without both timer components the row's timer is left as it was, not cleared.
    if (lootbox.hasTimer() && lootbox.hasTimerTimeLeft()) row.SetTimer(lootbox.timerTimeLeft()->Seconds);
}

void InAppLootboxesCategoryController::UpdateAvailableInStock(LootboxEntity& lootbox) {
    try {
        // Works on rows that LinkView has made and never adds one.
        std::shared_ptr<LootboxShopItemView> row = FindRow(lootbox.id()->Value);
        if (!row) {
            core::Log::Warning(LootboxesTag, "No row shows lootbox " + std::to_string(lootbox.id()->Value));
            return;
        }
        SetState(*row, lootbox);
    } catch (const std::exception& error) {
        core::Log::Error(LootboxesTag, std::string("A lootbox row was not updated: ") + error.what());
    }
}

void InAppLootboxesCategoryController::OnTimerTimeLeft(LootboxEntity& entity, int64_t seconds) {
    // An entity without an id cannot be matched to a row. The tick changes the timer alone and
    // leaves text, sprite and amount to SetState.
    if (!entity.hasId()) return;
    if (std::shared_ptr<LootboxShopItemView> row = FindRow(entity.id()->Value)) row->SetTimer(seconds);
}

}  // namespace tindrel
