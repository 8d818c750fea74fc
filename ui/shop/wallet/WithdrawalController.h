/*
 * Declares the controller of the withdrawal screen, which sits between the wallet view and the
 * services for profile, status, settings and stored sign-in. Initialize() connects the buttons and
 * bus signals to the public handlers, and Dispose() disconnects them. The container also offers it
 * as an IHardCurrencyObserverController, through which other code reaches the element for the
 * in-game balance.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/screens/IHardCurrencyObserverController.h"
#include "ui/framework/shop/WalletViews.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {

// Kept as declarations so that including this header does not pull in the services; their full
// definitions are needed only in the .cpp file.
class IDataService;
class IGameContentDatabase;
class IGameSettingsDatabase;
class ILocalizationProvider;
class IValtorApiManager;
class StatusManager;
class PlayerProfile;
struct SignalContentUnlocked;
struct TokenValidationReply;
struct UrlSettings;
namespace engine {
class IUrlOpener;
}

// The withdrawal screen: the rate, the balances in the game and on the site,
// and the ways out of the game (withdraw) and into it (deposit) for a player
// signed in to a site account; a signed-out player is sent to sign in.
class WithdrawalController final : public UiController<WithdrawalView>,
                                   public di::IInitializable,
                                   public di::IDisposeHook,
                                   public IHardCurrencyObserverController {
public:
    using Interfaces = di::Types<IHardCurrencyObserverController>;
    using Deps = di::Inject<WithdrawalView, di::SignalBus, PlayerProfile, StatusManager, IGameSettingsDatabase,
                            IDataService, UrlSettings, ILocalizationProvider, IGameContentDatabase, IValtorApiManager,
                            engine::IUrlOpener>;

    WithdrawalController(std::shared_ptr<WithdrawalView> view, std::shared_ptr<di::SignalBus> signalBus,
                         std::shared_ptr<PlayerProfile> playerProfile, std::shared_ptr<StatusManager> statusManager,
                         std::shared_ptr<IGameSettingsDatabase> gameSettingsDatabase,
                         std::shared_ptr<IDataService> dataService, std::shared_ptr<UrlSettings> urlSettings,
                         std::shared_ptr<ILocalizationProvider> localizationProvider,
                         std::shared_ptr<IGameContentDatabase> gameContentDatabase,
                         std::shared_ptr<IValtorApiManager> valtorApiManager,
                         std::shared_ptr<engine::IUrlOpener> urlOpener);

    // The wallet controllers each return a different value: 1 for the confirmation, 2 for the
    // deposit and 3 here.
    int Order() const override { return 3; }
    void Initialize() override;
    void Dispose() override;

    void OnWithdrawalClick();
    void OnDepositClick();
    void OnRegisterClick();
    void OnHowToWithdrawClick();
    void OnLoginClick();
    void SetAuthorizedContent(bool authorized);
    // Expects the server's membership id. Passing a StatusManager type instead would be off by one
    // and hold back a player who just qualifies.
    void SetAvailableDeposit(int32_t membershipId);
    // Only formats and shows the number, with a suffix for large values; the balance is not stored
    // in this class, so a later check cannot read it back from here.
    void OnSiteBalance(int64_t siteBalance);
    void OnContentUnlocked(const SignalContentUnlocked& signal);
    void OnTokenValidationSuccess(const TokenValidationReply& reply);

    // Returns a reference into the view, so it is valid only as long as the view's element exists,
    // and ValtorText must be set before the call. The handlers in this class never write the
    // in-game balance themselves.
    CurrencyObserverView& GetHardObserverView() override { return *View->ValtorText; }

private:
    // The three helpers below are the common exits of the click handlers: a window signal, a
    // notification by localization key, or an external link.
    void OpenWindow(const char* windowType);
    void Notify(const char* key);
    void OpenLink(const std::string& url);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<PlayerProfile> _playerProfile;
    std::shared_ptr<StatusManager> _statusManager;
    std::shared_ptr<IGameSettingsDatabase> _gameSettingsDatabase;
    std::shared_ptr<IDataService> _dataService;
    std::shared_ptr<UrlSettings> _urlSettings;
    std::shared_ptr<ILocalizationProvider> _localizationProvider;
    std::shared_ptr<IGameContentDatabase> _gameContentDatabase;
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
    std::shared_ptr<engine::IUrlOpener> _urlOpener;
    // Every click and signal subscription made in Initialize() is added here, so that one
    // Dispose() call ends them together.
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
