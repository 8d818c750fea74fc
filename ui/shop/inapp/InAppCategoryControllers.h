/*
 * Declares three store category controllers built on AInAppCategoryController and two text helpers
 * for numbers and prices. Each controller receives its view, signal bus and databases or services
 * through a Deps list that matches its constructor. The Valtor controller works from OnInitialized
 * alone, while the science and lootbox controllers also override Initialize and react to
 * SignalContentUnlocked through ContentUnlock. The lootbox controller is also reached from outside
 * through IInAppLootboxesCategoryController and through a timer listener, and it keeps handles to
 * lootbox entities beside its row subscriptions.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ecs/generated/ContextsFwd.h"
#include "ecs/generated/Lootbox/Events/ILootboxTimerTimeLeftListener.h"
#include "ecs/generated/Lootbox/LootboxEntity.h"
#include "platform/di/Inject.h"
#include "platform/ecs/EntityHandle.h"
#include "progression/lootboxes/IInAppLootboxesCategoryController.h"
#include "ui/shop/inapp/AInAppCategoryController.h"

namespace tindrel {

// Forward declarations are enough here because these types appear only as references, shared_ptr
// members and template arguments. Code that calls into them must include their own headers.
class ICardStyleDatabase;
class IIconsDatabase;
class IInAppDatabase;
class ILocalizationProvider;
class ILootboxService;
class ILootboxSettingsDatabase;
class ILootboxesStyleDatabase;
class IPaymentService;
class ISciencePurchaseService;
class IScienceExchangeDatabase;
struct SignalContentUnlocked;

// The store's Valtor packs, filled once the store has started.
class InAppValtorCategoryController final : public AInAppCategoryController {
public:
    using Deps = di::Inject<InappView, di::SignalBus, IInAppDatabase, IIconsDatabase, IPaymentService>;

    // The parameters stand in the same order as the types in Deps, so a new dependency goes into
    // both lists at the same place.
    InAppValtorCategoryController(std::shared_ptr<InappView> view, std::shared_ptr<di::SignalBus> signalBus,
                                  std::shared_ptr<IInAppDatabase> inAppDatabase,
                                  std::shared_ptr<IIconsDatabase> iconsDatabase,
                                  std::shared_ptr<IPaymentService> paymentService);

    void OnInitialized() override;
    // Empty because this class declares no subscription or row list of its own to release.
    void OnDisposed() override {}

private:
    void SpawnPurchases();

    std::shared_ptr<IInAppDatabase> _inAppDatabase;
    std::shared_ptr<IIconsDatabase> _iconsDatabase;
    std::shared_ptr<IPaymentService> _paymentService;
};

// The science packs bought for Valtor; the section comes with the coach.
class InAppScienceCategoryController final : public AInAppCategoryController {
public:
    using Deps = di::Inject<InappView, di::SignalBus, IIconsDatabase, IScienceExchangeDatabase, ISciencePurchaseService>;

    InAppScienceCategoryController(std::shared_ptr<InappView> view, std::shared_ptr<di::SignalBus> signalBus,
                                   std::shared_ptr<IIconsDatabase> iconsDatabase,
                                   std::shared_ptr<IScienceExchangeDatabase> scienceExchangeDatabase,
                                   std::shared_ptr<ISciencePurchaseService> sciencePurchaseService);

    // Both start hooks are overridden in this controller, whereas the Valtor one overrides only
    // OnInitialized and the lootbox one leaves OnInitialized empty.
    void Initialize() override;
    void OnInitialized() override;
    // Releases the one subscription this class owns itself, so ContentUnlock must not be relied on
    // after disposal.
    void OnDisposed() override { _unlocks.Dispose(); }
    void ContentUnlock(const SignalContentUnlocked& signal);

private:
    void SpawnScience();

    std::shared_ptr<IIconsDatabase> _iconsDatabase;
    std::shared_ptr<IScienceExchangeDatabase> _scienceExchangeDatabase;
    std::shared_ptr<ISciencePurchaseService> _sciencePurchaseService;
    // A single Disposable, not a composite: it has room for one subscription, and a second one
    // would need its own member or a composite as in the lootbox controller.
    rx::Disposable _unlocks;
};

// The lootbox rows, linked to their entities by the lootbox rules; the section comes with the coach.
class InAppLootboxesCategoryController final : public AInAppCategoryController,
                                               public IInAppLootboxesCategoryController,
                                               public ILootboxTimerTimeLeftListener {
public:
    using Interfaces = di::Types<IInAppLootboxesCategoryController>;
    using Deps = di::Inject<InappView, ILootboxesStyleDatabase, ILootboxSettingsDatabase, ICardStyleDatabase,
                            ILocalizationProvider, ILootboxService, di::SignalBus>;

    // Unlike the other two constructors, the signal bus comes last here, again matching the order
    // in Deps.
    InAppLootboxesCategoryController(std::shared_ptr<InappView> view,
                                     std::shared_ptr<ILootboxesStyleDatabase> lootboxesStyleDatabase,
                                     std::shared_ptr<ILootboxSettingsDatabase> lootboxSettingsDatabase,
                                     std::shared_ptr<ICardStyleDatabase> cardStyleDatabase,
                                     std::shared_ptr<ILocalizationProvider> localization,
                                     std::shared_ptr<ILootboxService> lootboxService,
                                     std::shared_ptr<di::SignalBus> signalBus);

    void Initialize() override;
    // Deliberately does nothing, so start-up work for this section belongs in Initialize or in
    // ContentUnlock.
    void OnInitialized() override {}
    void OnDisposed() override;
    void ContentUnlock(const SignalContentUnlocked& signal);

    // Takes the entity and its context by reference, so both must be alive for the call.
    void LinkView(LootboxEntity& lootbox, LootboxContext& context) override;
    void UpdateAvailableInStock(LootboxEntity& lootbox) override;
    // Comes from ILootboxTimerTimeLeftListener, which Interfaces does not list. The entity arrives
    // as an argument, so one controller can serve the timers of several rows.
    void OnTimerTimeLeft(LootboxEntity& entity, int64_t seconds) override;

private:
    // Returns a shared_ptr, which can be empty, while SetState takes a reference: a row has to be
    // found and checked before it is handed on.
    std::shared_ptr<LootboxShopItemView> FindRow(int32_t id) const;
    void SetState(LootboxShopItemView& row, LootboxEntity& lootbox);

    std::shared_ptr<ILootboxesStyleDatabase> _lootboxesStyleDatabase;
    std::shared_ptr<ILootboxSettingsDatabase> _lootboxSettingsDatabase;
    std::shared_ptr<ICardStyleDatabase> _cardStyleDatabase;
    std::shared_ptr<ILocalizationProvider> _localization;
    std::shared_ptr<ILootboxService> _lootboxService;
    rx::CompositeDisposable _rows;
    // Holds handles rather than the references that LinkView receives, since a reference cannot be
    // stored in a vector.
    std::vector<ecs::EntityHandle<LootboxEntity>> _linked;
};

// "25 000": whole number in three-digit groups with a blank between them.
std::string GroupedNumber(int64_t value);

// An offer row's price before its discount, "{0} {1}" with the ISO code: the
// price raised back by the discount and rounded up to a whole amount. A
// discount of 100 or more leaves no price to raise: the row shows freeText.
std::string OfferOldPriceText(double price, int32_t discount, const std::string& isoCurrencyCode,
                              const std::string& freeText);

}  // namespace tindrel
