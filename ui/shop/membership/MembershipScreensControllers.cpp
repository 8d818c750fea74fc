/*
 * Runs the status window, the sign-in suggestion and the purchase confirmation. Each controller
 * hooks its buttons in Initialize and leaves by firing SignalWindowBack on the shared bus instead
 * of hiding its own view. The status cards are built once from the membership table, but the
 * purchase permission is read again at each Show. A click on a card goes through OnClick to
 * MembershipPurchase, which gets that permission along with the store product id.
 */
#include "ui/shop/membership/MembershipScreensControllers.h"

#include <exception>
#include <utility>

#include "backend/membership/StatusManager.h"
#include "foundation/content/offers/IInAppDatabase.h"
#include "foundation/content/settings/UrlSettings.h"
#include "foundation/content/skills/IStatusesMembershipDatabase.h"
#include "foundation/content/skills/StatusesMembershipViewDatabase.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/IPaymentService.h"
#include "foundation/numbers/SIUtils.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/storage/IDataService.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "ui/shop/inapp/AInAppCategoryController.h"
#include "ui/shop/inapp/MembershipPurchase.h"
#include "ui/shop/inapp/StatusTypeName.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "StatusMembershipController";
}

StatusMembershipController::StatusMembershipController(
    std::shared_ptr<StatusMembershipView> view, std::shared_ptr<di::SignalBus> signalBus,
    std::shared_ptr<IPaymentService> paymentService, std::shared_ptr<IInAppDatabase> inAppDatabase,
    std::shared_ptr<IStatusesMembershipDatabase> statusesMembershipDatabase,
    std::shared_ptr<StatusesMembershipViewDatabase> viewDatabase, std::shared_ptr<IDataService> dataService,
    std::shared_ptr<UrlSettings> urlSettings, std::shared_ptr<ILocalizationProvider> localization,
    std::shared_ptr<StatusManager> statusManager, std::shared_ptr<IAnalyticsWrapper> analytics,
    std::shared_ptr<PlayerProfile> profile, std::shared_ptr<engine::IUrlOpener> urlOpener)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _paymentService(std::move(paymentService)),
      _inAppDatabase(std::move(inAppDatabase)),
      _statusesMembershipDatabase(std::move(statusesMembershipDatabase)),
      _viewDatabase(std::move(viewDatabase)),
      _dataService(std::move(dataService)),
      _urlSettings(std::move(urlSettings)),
      _localization(std::move(localization)),
      _statusManager(std::move(statusManager)),
      _analytics(std::move(analytics)),
      _profile(std::move(profile)),
      _urlOpener(std::move(urlOpener)) {}

void StatusMembershipController::Initialize() {
    // Close is hooked before the cards are built, so the window can still be left when building
    // them throws.
    _disposable += SubscribeClick(View->Close, [this] { _signalBus->Fire(SignalWindowBack()); });
    try {
        // A throw ends the loop at the failing row: the cards already added stay, the later rows
        // get none, and the error goes no further than the log.
        CreateStatuses();
    } catch (const std::exception& error) {
        core::Log::Error(Tag, std::string("The status cards were not all built: ") + error.what());
    }
}

// Releases the Close subscription; the card listeners were handed to the cards and are not held in
// this container.
void StatusMembershipController::Dispose() { _disposable.Dispose(); }

// Adds to the collection without clearing it, which fits the single call from Initialize; a second
// call would add every card again.
void StatusMembershipController::CreateStatuses() {
    // These texts are the same for every row, so they are looked up once before the loop.
    const std::string bestValue = _localization->Find("Ui.Membership.BestValue");
    const std::string daily = _localization->Find("Ui.Membership.DailyRewards");
    const std::string immediate = _localization->Find("Ui.Membership.Now");
    for (const StatusMembershipVo& row : _statusesMembershipDatabase->Statuses()) {
        // The store product is found by the name of the status type, while the card's model and
        // the later click go by the row's id.
        const std::string productId = _inAppDatabase->GetProductIdByKey(StatusTypeName(row.Type));
        auto card = View->StatusCollection.AddItem();
        card->Initialize(row, _viewDatabase->GetModel(row.Id), productId);
        NameRowElement(card->Button.GetNode(), "StatusMembershipItem:" + std::to_string(row.Id));
        card->SetBestPrice(bestValue);
        // The localized text receives the daily count as its first argument and the number of days
        // as its second.
        card->DailyEarningText->SetText(core::Format(daily, {row.ValtorCount, row.Duration}));
        card->SetImmediatelyBonus(immediate, row.ImmediatelyValtorCount);
        // The total is the immediate amount plus the daily amount times the duration: 100 now and
        // 50 a day for 30 days give 100 + 1500 = 1600. The casts come before the arithmetic, so a
        // large product is computed in 64 bits.
        card->TotalAmount->SetText(
            SIUtils::GetValueWithSuffix(static_cast<int64_t>(row.ImmediatelyValtorCount) +
                                        static_cast<int64_t>(row.ValtorCount) * row.Duration));
        card->SetAmount(std::string());
        card->SetButtonText(_localization->Find("Ui.MemberShip.Upgrade"));
        card->SetStatusState(EShopStatusState::Available);
        // The listener runs long after this loop has ended, so it captures the id and the product
        // id by value; a reference to the local productId would dangle.
        const int32_t id = row.Id;
        card->Listen([this, id, productId] {
            // Errors stop here, so a failed purchase is logged and does not travel up into the
            // code that raised the click.
            try {
                OnClick(id, productId);
            } catch (const std::exception& error) {
                core::Log::Error(Tag, std::string("The status was not bought: ") + error.what());
            }
        });
    }
}

// Only the permission and the scroll position are renewed at a showing; the cards stay as
// Initialize built them. The permission is set before the view appears, so the first click already
// uses it.
void StatusMembershipController::Show() {
    // The backend's permission is the profile's, kept from its last application start.
    _subscriptionPurchaseAvailable = _profile->IsMembershipSubscriptionPurchaseAvailable;
    View->Show();
    // The list opens at its start: the top, where a vertical position of 1 puts it.
    View->Scroll.SetNormalizedPosition({0.0f, 1.0f});
}

// The row is needed only for its name in the analytics event. That event is sent before the
// purchase starts, so it counts clicks and not finished purchases.
void StatusMembershipController::OnClick(int32_t statusId, const std::string& productId) {
    const StatusMembershipVo& row = _statusesMembershipDatabase->GetStatus(statusId);
    core::Log::Info(Tag, "Statys product Id = " + productId);
    _analytics->Event(EventKey::StatusMembership, AnalyticsParameters{{"statusType", row.Name}});
    // The helper is a temporary that borrows the services this controller holds, and it ends with
    // this statement. The permission is passed as it stands at the click.
    MembershipPurchase(*_signalBus, *_dataService, *_statusManager, *_paymentService, *_urlOpener, *_urlSettings)
        .Buy(productId, _subscriptionPurchaseAvailable, "LoginGameWindow", Tag);
}

MemberShipController::MemberShipController(std::shared_ptr<LoginSuggestView> view,
                                           std::shared_ptr<di::SignalBus> signalBus,
                                           std::shared_ptr<UrlSettings> urlSettings,
                                           std::shared_ptr<IDataService> dataService,
                                           std::shared_ptr<ILocalizationProvider> localization,
                                           std::shared_ptr<engine::IUrlOpener> urlOpener)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _urlSettings(std::move(urlSettings)),
      _dataService(std::move(dataService)),
      _localization(std::move(localization)),
      _urlOpener(std::move(urlOpener)) {}

void MemberShipController::Initialize() {
    _disposable += SubscribeClick(View->Close, [this] { Close(); });
    _disposable += SubscribeClick(View->Buy, [this] { UpgradeClick(); });
    _disposable += SubscribeClick(View->RegisterWebsite, [this] { RegisterClick(); });
    _disposable += SubscribeClick(View->Login, [this] { LoginClick(); });
}

// The offer part is filled again at each showing, before the view appears, so the player does not
// first see the contents of the last one.
void MemberShipController::Show() {
    View->SetOfferView(*_dataService, *_localization);
    View->Show();
}

// The back signal goes first to leave the suggestion; in the reverse order it would follow the
// opening and could close the login window instead.
void MemberShipController::LoginClick() {
    _signalBus->Fire(SignalWindowBack());
    _signalBus->Fire(SignalWindowOpen(std::string("LoginGameWindow")));
}

// Keeps the same order as LoginClick, for the same reason.
void MemberShipController::RegisterClick() {
    _signalBus->Fire(SignalWindowBack());
    _signalBus->Fire(SignalWindowOpen(std::string("RegistrationWindow")));
}

// Leaves the suggestion and then opens the membership page by its URL; no other game window is
// opened in its place.
void MemberShipController::UpgradeClick() {
    _signalBus->Fire(SignalWindowBack());
    _urlOpener->OpenURL(_urlSettings->StatusMembership);
}

void MemberShipController::Close() { _signalBus->Fire(SignalWindowBack()); }

SuccessfulPurchaseController::SuccessfulPurchaseController(std::shared_ptr<SuccessfulPurchaseView> view,
                                                           std::shared_ptr<di::SignalBus> signalBus)
    : UiController(std::move(view)), _signalBus(std::move(signalBus)) {}

// Confirm only leaves the window; nothing is bought or granted from here.
void SuccessfulPurchaseController::Initialize() {
    _disposable += SubscribeClick(View->Confirm, [this] { _signalBus->Fire(SignalWindowBack()); });
}

}  // namespace tindrel
