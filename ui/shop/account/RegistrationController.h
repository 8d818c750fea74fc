#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "foundation/signals/SignalAutofillEmailAndPassword.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/shop/AccountViews.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {

class IGameSettingsDatabase;
class ILocalizationProvider;
class IValtorApiManager;
class IValtorMergeNetworkService;
struct SignalRegistrationResponse;

// Creates the player's site account: e-mail twice, a password and the code of
// the player who invited this one, if any. The referrer field starts empty and
// editable; only a site-referral link's inviter code fills (and locks) it. The
// player's own referral code never goes there: the backend would refuse every
// registration as an invitation of oneself.
class RegistrationController final : public UiController<RegistrationView>,
                                     public di::IInitializable,
                                     public di::IDisposeHook {
public:
    // The referrer field's "no code known".
    static constexpr int32_t NoCode = -1;

    using Interfaces = di::Types<>;
    using Deps = di::Inject<RegistrationView, di::SignalBus, IGameSettingsDatabase, IValtorApiManager,
                            IValtorMergeNetworkService, ILocalizationProvider>;

    RegistrationController(std::shared_ptr<RegistrationView> view, std::shared_ptr<di::SignalBus> signalBus,
                           std::shared_ptr<IGameSettingsDatabase> gameSettingsDatabase,
                           std::shared_ptr<IValtorApiManager> valtorApiManager,
                           std::shared_ptr<IValtorMergeNetworkService> networkService,
                           std::shared_ptr<ILocalizationProvider> localizationProvider);

    int Order() const override { return 2; }
    void Initialize() override;
    void Dispose() override;

    // NoCode empties the field and leaves it editable; a code shows in decimal
    // digits and is locked.
    void SetReferralCode(int32_t code);
    bool CheckCorrectEmail();
    bool CheckCorrectPassword();
    void OnRegisterClick();
    void OnCloseClick();
    void OnRegistrationResponse(const SignalRegistrationResponse& signal);

protected:
    void Hide() override;

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IGameSettingsDatabase> _gameSettingsDatabase;
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
    std::shared_ptr<IValtorMergeNetworkService> _networkService;
    std::shared_ptr<ILocalizationProvider> _localizationProvider;
    rx::CompositeDisposable _disposable;
    // The address and password as sent, until the answer: the login form is
    // filled with them also when this window closed meanwhile.
    std::optional<SignalAutofillEmailAndPassword> _sent;
};

}  // namespace tindrel
