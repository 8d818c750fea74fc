/*
 * Declares the controllers of three membership windows, each tied to one view and handed its
 * services as shared pointers. Deps tells the container what to pass, in the order of the
 * constructor's parameters, so the two lists have to change together. Initialize hooks the
 * buttons, and the subscriptions are kept in each controller's _disposable. The controllers do not
 * call one another; they change windows by firing signals on the bus they share.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/engine/IUrlOpener.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/shop/MembershipViews.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {

// The controllers hold these services by shared pointer, so this header needs no full types; the
// source file that calls them and the installer include the real headers.
class IAnalyticsWrapper;
class IDataService;
class IInAppDatabase;
class ILocalizationProvider;
class IPaymentService;
class IStatusesMembershipDatabase;
class PlayerProfile;
class StatusManager;
class StatusesMembershipViewDatabase;
struct UrlSettings;

// The status window: every membership offer, inactive ones too, in table
// order; a card buys the status from the store for a Standart player the
// backend allows it to, and sends everyone else to the membership page.
class StatusMembershipController final : public UiController<StatusMembershipView>,
                                         public di::IInitializable,
                                         public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<StatusMembershipView, di::SignalBus, IPaymentService, IInAppDatabase,
                            IStatusesMembershipDatabase, StatusesMembershipViewDatabase, IDataService, UrlSettings,
                            ILocalizationProvider, StatusManager, IAnalyticsWrapper, PlayerProfile, engine::IUrlOpener>;

    StatusMembershipController(std::shared_ptr<StatusMembershipView> view, std::shared_ptr<di::SignalBus> signalBus,
                               std::shared_ptr<IPaymentService> paymentService,
                               std::shared_ptr<IInAppDatabase> inAppDatabase,
                               std::shared_ptr<IStatusesMembershipDatabase> statusesMembershipDatabase,
                               std::shared_ptr<StatusesMembershipViewDatabase> viewDatabase,
                               std::shared_ptr<IDataService> dataService, std::shared_ptr<UrlSettings> urlSettings,
                               std::shared_ptr<ILocalizationProvider> localization,
                               std::shared_ptr<StatusManager> statusManager,
                               std::shared_ptr<IAnalyticsWrapper> analytics, std::shared_ptr<PlayerProfile> profile,
                               std::shared_ptr<engine::IUrlOpener> urlOpener);

    int Order() const override { return 3; }
    void Initialize() override;
    void Dispose() override;

    // Called by the listener that CreateStatuses gives each card, which catches and logs what this
    // throws. A direct caller has to deal with exceptions itself, such as one from a failed status
    // lookup.
    void OnClick(int32_t statusId, const std::string& productId);
    // Replaces the permission for the clicks that follow, but only until the next Show, which
    // writes the profile's value over it.
    void OnTokenValidation(bool available) { _subscriptionPurchaseAvailable = available; }

protected:
    // Takes the purchase permission from the profile, shows the view and puts the list back at its
    // top.
    void Show() override;

private:
    // Builds one card for each row of the membership table; Initialize calls it once and logs any
    // error that ends it early.
    void CreateStatuses();

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IPaymentService> _paymentService;
    std::shared_ptr<IInAppDatabase> _inAppDatabase;
    std::shared_ptr<IStatusesMembershipDatabase> _statusesMembershipDatabase;
    std::shared_ptr<StatusesMembershipViewDatabase> _viewDatabase;
    std::shared_ptr<IDataService> _dataService;
    std::shared_ptr<UrlSettings> _urlSettings;
    std::shared_ptr<ILocalizationProvider> _localization;
    std::shared_ptr<StatusManager> _statusManager;
    std::shared_ptr<IAnalyticsWrapper> _analytics;
    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<engine::IUrlOpener> _urlOpener;
    // Stays false until Show or OnTokenValidation sets it. The cards do not copy it: OnClick reads
    // it at the click, so a change also reaches cards that are already built.
    bool _subscriptionPurchaseAvailable = false;
    // Holds the Close subscription until Dispose.
    rx::CompositeDisposable _disposable;
};

// The sign-in suggestion the pop-up queue shows: log in, register or upgrade.
class MemberShipController final : public UiController<LoginSuggestView>, public di::IInitializable {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<LoginSuggestView, di::SignalBus, UrlSettings, IDataService, ILocalizationProvider,
                            engine::IUrlOpener>;

    // The parameters are in the order of Deps, with the view first because it goes to the base
    // class.
    MemberShipController(std::shared_ptr<LoginSuggestView> view, std::shared_ptr<di::SignalBus> signalBus,
                         std::shared_ptr<UrlSettings> urlSettings, std::shared_ptr<IDataService> dataService,
                         std::shared_ptr<ILocalizationProvider> localization,
                         std::shared_ptr<engine::IUrlOpener> urlOpener);

    int Order() const override { return 2; }
    void Initialize() override;

    // This and the next two handlers first leave the suggestion with a back signal and only then
    // open their target, be it a window or a web page.
    void LoginClick();
    void RegisterClick();
    void UpgradeClick();
    // Leaves the suggestion without opening anything else.
    void Close();

protected:
    // Fills the offer part of the view from the data service and the localization before showing
    // it.
    void Show() override;

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<UrlSettings> _urlSettings;
    std::shared_ptr<IDataService> _dataService;
    std::shared_ptr<ILocalizationProvider> _localization;
    std::shared_ptr<engine::IUrlOpener> _urlOpener;
    // Keeps the subscriptions of the four buttons hooked in Initialize.
    rx::CompositeDisposable _disposable;
};

// Confirms a finished store purchase; its one button closes it.
class SuccessfulPurchaseController final : public UiController<SuccessfulPurchaseView>, public di::IInitializable {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<SuccessfulPurchaseView, di::SignalBus>;

    SuccessfulPurchaseController(std::shared_ptr<SuccessfulPurchaseView> view, std::shared_ptr<di::SignalBus> signalBus);

    int Order() const override { return 3; }
    void Initialize() override;

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    // Keeps the subscription of the Confirm button, the only one this controller makes.
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
