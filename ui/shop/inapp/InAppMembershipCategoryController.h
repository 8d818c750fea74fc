/*
 * Declares the controller that owns the membership section's logic, while the cards themselves
 * live in the view's collection. The public methods follow the player's path from showing the
 * section through clicking a card to buying, and the private ones create the cards once and
 * refresh their state as often as needed. The only state of its own is the subscription flag;
 * stock, status and prices are read from the injected services when needed.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/numbers/BigDecimal.h"
#include "foundation/offers/OfferDataVo.h"
#include "foundation/offers/OfferItemDataVo.h"
#include "foundation/records/MembershipAmount.h"
#include "foundation/records/StatusMembershipVo.h"
#include "foundation/utils/IHolder.h"
#include "platform/di/Inject.h"
#include "platform/engine/IUrlOpener.h"
#include "ui/shop/inapp/AInAppCategoryController.h"

namespace tindrel {

// These types are held only through shared_ptr or named as template arguments, so declarations
// suffice and the source file includes their full headers.
class IAnalyticsWrapper;
class IDataService;
class IIconsDatabase;
class IInAppDatabase;
class ILocalizationProvider;
class IPaymentService;
class ISkillService;
class ISkillsDatabase;
class IStatusGameplayBonusesDatabase;
class IStatusesMembershipDatabase;
class IValtorApiManager;
class PlayerProfile;
class StatusManager;
class StatusesDatabase;
class StatusesMembershipViewDatabase;
struct UrlSettings;

// The membership section of the in-app shop: one card per active offer, in
// offer order, whose state follows the backend's remaining stock and the
// player's status; a card opens the offer's details, whose buy button buys
// the status from the store or sends the player to the membership page.
class InAppMembershipCategoryController final : public AInAppCategoryController {
public:
    using Deps = di::Inject<InappView, di::SignalBus, ISkillsDatabase, ISkillService, IInAppDatabase, IPaymentService,
                            IValtorApiManager, IIconsDatabase, StatusesDatabase, IStatusesMembershipDatabase,
                            StatusesMembershipViewDatabase, IStatusGameplayBonusesDatabase, IDataService,
                            IHolder<MembershipAmount>, UrlSettings, ILocalizationProvider, StatusManager,
                            IAnalyticsWrapper, PlayerProfile, engine::IUrlOpener>;

    // Parameters follow the order of Deps one for one; a new dependency needs an entry in both,
    // plus a member.
    InAppMembershipCategoryController(
        std::shared_ptr<InappView> view, std::shared_ptr<di::SignalBus> signalBus,
        std::shared_ptr<ISkillsDatabase> skillsDatabase, std::shared_ptr<ISkillService> skillService,
        std::shared_ptr<IInAppDatabase> inAppDatabase, std::shared_ptr<IPaymentService> paymentService,
        std::shared_ptr<IValtorApiManager> valtorApiManager, std::shared_ptr<IIconsDatabase> iconsDatabase,
        std::shared_ptr<StatusesDatabase> statusesDatabase,
        std::shared_ptr<IStatusesMembershipDatabase> statusesMembershipDatabase,
        std::shared_ptr<StatusesMembershipViewDatabase> viewDatabase,
        std::shared_ptr<IStatusGameplayBonusesDatabase> bonusesDatabase, std::shared_ptr<IDataService> dataService,
        std::shared_ptr<IHolder<MembershipAmount>> amountHolder, std::shared_ptr<UrlSettings> urlSettings,
        std::shared_ptr<ILocalizationProvider> localization, std::shared_ptr<StatusManager> statusManager,
        std::shared_ptr<IAnalyticsWrapper> analytics, std::shared_ptr<PlayerProfile> profile,
        std::shared_ptr<engine::IUrlOpener> urlOpener);

    void OnInitialized() override;
    // Nothing to release here: the one subscription is added to _disposable, which is not a member
    // of this class.
    void OnDisposed() override {}
    void Show() override;

    // The id must belong to a row in the membership database, as the row supplies the analytics
    // name and the offer's content.
    void OnClick(int32_t statusId, const std::string& productId);
    void OnStatusBuy(const std::string& productId);
    // The listener inside the result calls back into this controller, so it must not be invoked
    // once the controller is gone.
    OfferDataVo GetOfferData(const StatusMembershipVo& row, const std::string& productId);
    // Appends two items, offline earning and then income, and leaves the entries already in the
    // list untouched.
    void SetStatusGameBonuses(int32_t statusId, std::vector<OfferItemDataVo>& rewards);

    // False until OnInitialized has run, then the value the profile had at that moment.
    bool SubscriptionPurchaseAvailable() const { return _subscriptionPurchaseAvailable; }

    // The offline-earning line's percent: the skill's first value plus one, times 100, a half to the even number.
    static int64_t OfflineBonusPercent(const BigDecimal& value);

private:
    // Meant to run once: each run adds cards to the view without removing earlier ones, so a
    // second run would show the offers twice.
    void CreatingStatuses();
    void InitializeStatuses();
    // Can be repeated freely, since it only updates existing cards.
    void SetStatusesActivity();
    // The current offer, the amounts and the "left" text are the same for the whole pass, so the
    // caller looks them up once and shares them between cards.
    void SetCardState(StatusView& card, const StatusMembershipVo& currentOffer, int32_t currentId,
                      const MembershipAmount& amounts, const std::string& left);
    std::string PriceText(const std::string& productId);

    // Members are initialized in this declaration order whatever the constructor's list says; keep
    // the two in the same order.
    std::shared_ptr<ISkillsDatabase> _skillsDatabase;
    std::shared_ptr<ISkillService> _skillService;
    std::shared_ptr<IInAppDatabase> _inAppDatabase;
    std::shared_ptr<IPaymentService> _paymentService;
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
    std::shared_ptr<IIconsDatabase> _iconsDatabase;
    std::shared_ptr<StatusesDatabase> _statusesDatabase;
    std::shared_ptr<IStatusesMembershipDatabase> _statusesMembershipDatabase;
    std::shared_ptr<StatusesMembershipViewDatabase> _viewDatabase;
    std::shared_ptr<IStatusGameplayBonusesDatabase> _bonusesDatabase;
    std::shared_ptr<IDataService> _dataService;
    // The holder is kept rather than the amounts, because it may be empty at first and filled
    // later; each pass asks it again.
    std::shared_ptr<IHolder<MembershipAmount>> _amountHolder;
    std::shared_ptr<UrlSettings> _urlSettings;
    std::shared_ptr<ILocalizationProvider> _localization;
    std::shared_ptr<StatusManager> _statusManager;
    std::shared_ptr<IAnalyticsWrapper> _analytics;
    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<engine::IUrlOpener> _urlOpener;
    // The default covers the time before InitializeStatuses copies the profile's value.
    bool _subscriptionPurchaseAvailable = false;
};

}  // namespace tindrel
