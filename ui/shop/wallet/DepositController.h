#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/shop/WalletViews.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {

class IDepositManager;
class ILocalizationProvider;
class IValtorApiManager;
class WindowState;
struct SignalCompletedDepositFromSiteToGame;

// Moves Valtor from the player's site balance into the game: the typed
// amount is checked against the server's limits and the known site balance
// before the deposit service sends it; the new hard balance comes from the server.
class DepositController final : public UiController<DepositView>, public di::IInitializable, public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<DepositView, di::SignalBus, IValtorApiManager, IDepositManager, ILocalizationProvider,
                            WindowState>;

    DepositController(std::shared_ptr<DepositView> view, std::shared_ptr<di::SignalBus> signalBus,
                      std::shared_ptr<IValtorApiManager> valtorApiManager,
                      std::shared_ptr<IDepositManager> depositManager,
                      std::shared_ptr<ILocalizationProvider> localizationProvider,
                      std::shared_ptr<WindowState> windowState);

    int Order() const override { return 2; }
    void Initialize() override;
    void Dispose() override;

    // Refuses with the error text of the first test that fails. Amounts
    // beyond 32 bits fail the sign or the upper limit, so an accepted one fits.
    bool CheckAmount(int64_t amount);
    void OnOkClick();
    void OnCancelClick();
    void OnMaxClick();
    void OnMakeDepositCallback(const SignalCompletedDepositFromSiteToGame& signal);

    // Optional blanks, an optional sign and decimal digits; a value beyond
    // 64 bits keeps its sign at the 64-bit bound. None for any other text.
    static std::optional<int64_t> ParseAmount(std::string_view text);

protected:
    void Show() override;

private:
    void SetError(const char* key);
    void Notify(const char* key);
    // Closes the named window when it is the one on top.
    bool CloseIfOnTop(const char* name);
    void OnValidationAnswered();

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
    std::shared_ptr<IDepositManager> _depositManager;
    std::shared_ptr<ILocalizationProvider> _localizationProvider;
    std::shared_ptr<WindowState> _windowState;
    rx::CompositeDisposable _disposable;
    // From an accepted OK until its reply: the pop-up shows again under the
    // closing wait with the typed amount kept.
    bool _depositPending = false;
    // The validation that leaves with a deposit may be read on the server
    // before the deposit is applied. Whether one was answered since the
    // deposit left, and whether to ask again once the one out is answered.
    bool _validationAnswered = false;
    bool _validateAgain = false;
};

}  // namespace tindrel
