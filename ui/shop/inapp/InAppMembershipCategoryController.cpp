/*
 * Builds the membership cards, keeps their state in step with stock and the player's status, and
 * turns a click into a details window with a buy button. OnInitialized creates the cards, sets
 * their first state and then listens for SignalAvailableMembership; each such signal reruns
 * SetStatusesActivity, which reads the amounts from the shared holder. Show only requests fresh
 * stock. A click runs OnClick, which builds the offer and fires it before the window signal, and
 * the offer's listener leads to OnStatusBuy. Callbacks catch exceptions and log them, so one
 * failed action does not travel back into the caller.
 */
#include "ui/shop/inapp/InAppMembershipCategoryController.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "backend/membership/StatusManager.h"
#include "ecs/services/ISkillService.h"
#include "foundation/content/offers/IInAppDatabase.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/content/settings/UrlSettings.h"
#include "foundation/content/skills/ISkillsDatabase.h"
#include "foundation/content/skills/IStatusGameplayBonusesDatabase.h"
#include "foundation/content/skills/IStatusesMembershipDatabase.h"
#include "foundation/content/skills/StatusesDatabase.h"
#include "foundation/content/skills/StatusesMembershipViewDatabase.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/IPaymentService.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/numbers/BigDecimal.h"
#include "foundation/numbers/SIUtils.h"
#include "foundation/offers/ButtonListener.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalAvailableMembership.h"
#include "foundation/signals/SignalSetMembershipDetailsData.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/storage/IDataService.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "ui/shop/inapp/MembershipPurchase.h"
#include "ui/shop/inapp/StatusTypeName.h"

namespace tindrel {

namespace {
// Two log tags are in use: this one marks clicks and is passed on to the purchase, while
// CategoryTag marks warnings and failures. Searching the log for this section takes both.
constexpr const char* Tag = "StatusMembershipController";
constexpr const char* CategoryTag = "InAppMembershipCategoryController";
}  // namespace

// Stores the dependencies and calls none of them; work starts in OnInitialized. The view and
// signal bus go to the base class, which is why later methods use _view and _signalBus without a
// member here.
InAppMembershipCategoryController::InAppMembershipCategoryController(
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
    std::shared_ptr<engine::IUrlOpener> urlOpener)
    : AInAppCategoryController(std::move(view), std::move(signalBus)),
      _skillsDatabase(std::move(skillsDatabase)),
      _skillService(std::move(skillService)),
      _inAppDatabase(std::move(inAppDatabase)),
      _paymentService(std::move(paymentService)),
      _valtorApiManager(std::move(valtorApiManager)),
      _iconsDatabase(std::move(iconsDatabase)),
      _statusesDatabase(std::move(statusesDatabase)),
      _statusesMembershipDatabase(std::move(statusesMembershipDatabase)),
      _viewDatabase(std::move(viewDatabase)),
      _bonusesDatabase(std::move(bonusesDatabase)),
      _dataService(std::move(dataService)),
      _amountHolder(std::move(amountHolder)),
      _urlSettings(std::move(urlSettings)),
      _localization(std::move(localization)),
      _statusManager(std::move(statusManager)),
      _analytics(std::move(analytics)),
      _profile(std::move(profile)),
      _urlOpener(std::move(urlOpener)) {}

void InAppMembershipCategoryController::OnInitialized() {
    // The cards have to exist first, because InitializeStatuses sets states by walking the view's
    // collection and would find nothing in an empty one.
    CreatingStatuses();
    InitializeStatuses();
    // The signal's content is ignored; it serves only as a prompt to read the amount holder again.
    _disposable += _signalBus->Subscribe<SignalAvailableMembership>([this](const SignalAvailableMembership&) {
        try {
            SetStatusesActivity();
        } catch (const std::exception& error) {
            core::Log::Error(CategoryTag, std::string("The membership cards were not updated: ") + error.what());
        }
    });
}

// Touches no card. States change in SetStatusesActivity, when SignalAvailableMembership arrives.
void InAppMembershipCategoryController::Show() { _valtorApiManager->GetAvailableMemberships(); }

// Joins the store's localized price and currency code, as in "4.99 USD". A missing code becomes
// empty text, while the blank from the format stays.
std::string InAppMembershipCategoryController::PriceText(const std::string& productId) {
    const StoreProductMetadata price = _paymentService->GetPrice(productId);
    return core::Format("{0} {1}", {price.LocalizedPrice, price.IsoCurrencyCode.value_or("")});
}

void InAppMembershipCategoryController::CreatingStatuses() {
    // These texts are the same for each card, so they are looked up once before the loop.
    const std::string bestValue = _localization->Find("Ui.Membership.BestValue");
    const std::string immediate = _localization->Find("Ui.Membership.Now");
    const std::string total = _localization->Find("Ui.Membership.Total");
    const std::string soldOut = _localization->Find("Ui.Membership.SoldOut");
    // A local copy, so sorting leaves the database's own order alone.
    std::vector<StatusMembershipVo> rows = _statusesMembershipDatabase->Statuses();
    // The stable sort keeps rows of equal Order in database order: Orders 2, 1, 2 become 1, 2, 2
    // with the two 2s still in their original sequence.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const StatusMembershipVo& a, const StatusMembershipVo& b) { return a.Order < b.Order; });
    for (const StatusMembershipVo& row : rows) {
        // An inactive offer gets no card and is therefore skipped by later state updates too,
        // though its row can still be looked up as the player's current offer.
        if (!row.IsActive) continue;
        // The product is found by the name of the status type, not by the row's id, so the in-app
        // database needs a key for the type of each active row.
        const std::string productId = _inAppDatabase->GetProductIdByKey(StatusTypeName(row.Type));
        auto card = _view->StatusCollection.AddItem();
        card->Initialize(row, _viewDatabase->GetModel(row.Id), productId);
        NameRowElement(card->Button.GetNode(), "StatusItem:" + std::to_string(row.Id));
        card->SetBestPrice(bestValue);
        card->SetSoldOutText(soldOut);
        // The cast comes before the multiplication so the product is formed in 64 bits. With 100 a
        // day for 30 days the card shows the total of 3000; the immediate bonus is not included
        // and is set separately below.
        const int64_t daily = static_cast<int64_t>(row.ValtorCount) * row.Duration;
        card->SetTotalAmount(total, SIUtils::GetValueWithSuffix(daily));
        card->SetImmediatelyBonus(immediate, row.ImmediatelyValtorCount);
        // The listener outlives this loop, so it captures copies of the id and product id; row
        // refers into a local vector that is gone once the method returns.
        const int32_t id = row.Id;
        card->Listen([this, id, productId] {
            try {
                OnClick(id, productId);
            } catch (const std::exception& error) {
                core::Log::Error(CategoryTag, std::string("The membership details were not opened: ") + error.what());
            }
        });
    }
}

void InAppMembershipCategoryController::InitializeStatuses() {
    // The flag is copied once. OnStatusBuy later passes this copy, not the profile's current
    // value.
    _subscriptionPurchaseAvailable = _profile->IsMembershipSubscriptionPurchaseAvailable;
    SetStatusesActivity();
}

void InAppMembershipCategoryController::SetStatusesActivity() {
    // The local shared_ptr keeps this set of amounts alive for the whole pass, even if the holder
    // is given another one meanwhile.
    std::shared_ptr<MembershipAmount> amounts = _amountHolder->GetObject();
    // With no amounts nothing can be decided, so the pass ends before any card changes; the next
    // SignalAvailableMembership tries again.
    if (!amounts) {
        core::Log::Warning(CategoryTag, "No membership amounts are held yet: the cards keep their state");
        return;
    }
    const std::string left = _localization->Find("Ui.Membership.Left");
    // The player's status type leads to a status record, whose Id leads to the offer row that the
    // cards are ranked against. These lookups stand outside the per-card try, so a failure here
    // ends the whole pass and goes to the caller.
    const StatusVo& current = _statusesDatabase->GetStatusByType(_statusManager->CurrentStatus().Type);
    const StatusMembershipVo& currentOffer = _statusesMembershipDatabase->GetStatus(current.Id);
    for (const auto& card : _view->StatusCollection.GetItems()) {
        // A card the stock does not count keeps its state; the others still follow.
        try {
            SetCardState(*card, currentOffer, current.Id, *amounts, left);
        } catch (const std::exception& error) {
            core::Log::Error(CategoryTag, "The card of status " + std::to_string(card->StatusID()) +
                                              " keeps its state: " + error.what());
        }
    }
}

// The order of the checks decides the result. Say the current offer has Order 2 and stock is 5: a
// card with Order 1 becomes NotAvailable, the current one AlreadyHave, and one with Order 3
// Available. With stock 0 each of them becomes SoldOut, even the one the player owns. A different
// card sharing the current Order counts as Available.
void InAppMembershipCategoryController::SetCardState(StatusView& card, const StatusMembershipVo& currentOffer,
                                                     int32_t currentId, const MembershipAmount& amounts,
                                                     const std::string& left) {
    // Both lookups run before the first setter, so an exception from either leaves the card's
    // amount, text and state as they were.
    const StatusMembershipVo& offer = _statusesMembershipDatabase->GetStatus(card.StatusID());
    const int32_t n = amounts.GetMembershipAmountById(card.StatusID());
    card.SetAmount(core::Format(left, {n}));
    if (n <= 0) {
        // The button text is left alone here; the sold-out label was already given to the card
        // when it was created.
        card.SetStatusState(EShopStatusState::SoldOut);
    } else if (offer.Order < currentOffer.Order) {
        card.SetButtonText(std::string());
        card.SetStatusState(EShopStatusState::NotAvailable);
    } else if (card.StatusID() == currentId) {
        card.SetButtonText(_localization->Find("Ui.Button.AlreadyHave"));
        card.SetStatusState(EShopStatusState::AlreadyHave);
    } else {
        // The store price is read on each pass, and only for cards that can be bought.
        card.SetButtonText(PriceText(card.ProductId()));
        card.SetStatusState(EShopStatusState::Available);
    }
}

void InAppMembershipCategoryController::OnClick(int32_t statusId, const std::string& productId) {
    const StatusMembershipVo& row = _statusesMembershipDatabase->GetStatus(statusId);
    core::Log::Info(Tag, "Status product Id = " + productId);
    _analytics->Event(EventKey::StatusMembership, AnalyticsParameters{{"statusType", row.Name}});
    // The offer data goes out before the window is asked to open. If building it throws, neither
    // signal is fired, although the analytics event has already been sent.
    _signalBus->Fire(SignalSetMembershipDetailsData(GetOfferData(row, productId)));
    _signalBus->Fire(SignalWindowOpen(std::string("MembershipDetailsWindow")));
}

// Collects what the details window shows: the immediate reward, the daily reward and then the two
// gameplay bonuses, four items in that order. Building it buys nothing; the purchase starts only
// when the listener is invoked.
OfferDataVo InAppMembershipCategoryController::GetOfferData(const StatusMembershipVo& row,
                                                            const std::string& productId) {
    const StatusMembershipViewModel& look = _viewDatabase->GetModel(row.Id);
    std::vector<OfferItemDataVo> items;
    items.emplace_back(look.ImmediateRewardImage,
                       core::Format(_localization->Find("Ui.Membership.MenuNow"), {row.ImmediatelyValtorCount}), 0);
    items.emplace_back(look.DailyRewardImage,
                       core::Format(_localization->Find("Ui.Membership.MenuDailyRewards"),
                                    {row.ValtorCount, row.Duration}),
                       0);
    SetStatusGameBonuses(row.Id, items);
    // Binds the product id to the handler, so the button needs to know nothing about the offer.
    // Failures are logged here because OnStatusBuy does not catch them.
    auto listener = std::make_shared<ButtonListener<std::string>>(
        [this](const std::string& id) {
            try {
                OnStatusBuy(id);
            } catch (const std::exception& error) {
                core::Log::Error(CategoryTag, std::string("The membership was not bought: ") + error.what());
            }
        },
        productId);
    // Unlike the total on the card, this one includes the immediate part: 500 at once plus 30 days
    // of 100 gives 3500.
    const int32_t total = row.ImmediatelyValtorCount + row.Duration * row.ValtorCount;
    return OfferDataVo(row.Id, std::move(listener), std::move(items), look.OfferMenuImage,
                       _viewDatabase->GetOfferBackground(), PriceText(productId), row.Name, total, std::string());
}

void InAppMembershipCategoryController::SetStatusGameBonuses(int32_t statusId, std::vector<OfferItemDataVo>& rewards) {
    // The bonus row is found by the status id, and its own Id then serves as the second key in
    // both skill lookups below.
    const StatusGameplayBonusVo& bonus = _bonusesDatabase->GetById(statusId);
    const SkillVo& offline = _skillsDatabase->Get(bonus.OfflineEarningSkillId, bonus.Id);
    // A skill without parameters counts as 0, which shows as 100 percent because the formula adds
    // one.
    const int64_t percent = OfflineBonusPercent(
        offline.ParametersVo().empty() ? BigDecimal(0.0) : offline.ParametersVo().front().Value());
    rewards.emplace_back(_iconsDatabase->Get("MemberOfflineEarningBonus"),
                         core::Format(_localization->Find("Ui.Membership.OfflineBonus"), {percent}), 0);
    // A missing power becomes empty text, so the income line is still added and the list keeps its
    // length.
    const std::string power = _skillService->GetSkillPower(bonus.IncomeUnitSkillId, bonus.Id).value_or(std::string());
    rewards.emplace_back(_iconsDatabase->Get("MemberIncomeBonus"),
                         core::Format(_localization->Find("Ui.Membership.CatEarningBonus"), {power}), 0);
}

// The default rounding mode keeps a half on the even number.
int64_t InAppMembershipCategoryController::OfflineBonusPercent(const BigDecimal& value) {
    const BigDecimal raised = value + BigDecimal(1.0);
    // Rounding comes before the cast because the cast only cuts off: 0.15 gives 1.15, whose
    // product with 100 may land just under 115 and would be cut to 114. For halves, 0.125 gives
    // 112.5 and becomes 112, while 0.375 gives 137.5 and becomes 138.
    return static_cast<int64_t>(std::nearbyint(static_cast<double>(raised) * 100.0));
}

// Makes a temporary purchase object for each attempt from the controller's own services, so no
// purchase state is kept here between attempts. Exceptions pass through to the caller.
void InAppMembershipCategoryController::OnStatusBuy(const std::string& productId) {
    MembershipPurchase(*_signalBus, *_dataService, *_statusManager, *_paymentService, *_urlOpener, *_urlSettings)
        .Buy(productId, _subscriptionPurchaseAvailable, "AuthorizationWindow", Tag);
}

}  // namespace tindrel
