#include "startup/menu/LoginController.h"

#include <utility>

#include "foundation/content/settings/UrlSettings.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalAuthorize.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/IUrlOpener.h"
#include "platform/ui/widgets/Text.h"
#include "webapi/requests/Authorization.h"

namespace tindrel::Menu {

namespace {

constexpr size_t MaxEmailLength = 254;

bool IsLetterOrDigit(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 0x80;
}

bool IsLocalPart(std::string_view local) {
    if (local.empty()) return false;
    for (unsigned char c : local) {
        if (!IsLetterOrDigit(c) && c != '.' && c != '_' && c != '%' && c != '+' && c != '-') return false;
    }
    return true;
}

bool IsDomain(std::string_view domain) {
    size_t labels = 0;
    std::string_view last;
    while (true) {
        const size_t dot = domain.find('.');
        const std::string_view label = domain.substr(0, dot);
        if (label.empty() || label.front() == '-' || label.back() == '-') return false;
        for (unsigned char c : label) {
            if (!IsLetterOrDigit(c) && c != '-') return false;
        }
        ++labels;
        last = label;
        if (dot == std::string_view::npos) break;
        domain.remove_prefix(dot + 1);
    }
    // A top-level domain is never all digits: "kit@10.0.0.1" is no address.
    return labels >= 2 && last.size() >= 2 && last.find_first_not_of("0123456789") != std::string_view::npos;
}

}  // namespace

LoginController::LoginController(std::shared_ptr<LoginView> view, std::shared_ptr<di::SignalBus> signalBus,
                                 std::shared_ptr<ILocalizationProvider> localizationProvider,
                                 std::shared_ptr<UrlSettings> urlSettings,
                                 std::shared_ptr<engine::IUrlOpener> urlOpener,
                                 std::shared_ptr<IValtorApiManager> valtorApiManager,
                                 std::shared_ptr<PlayerProfile> playerProfile)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _localizationProvider(std::move(localizationProvider)),
      _urlSettings(std::move(urlSettings)),
      _urlOpener(std::move(urlOpener)),
      _valtorApiManager(std::move(valtorApiManager)),
      _playerProfile(std::move(playerProfile)) {}

bool LoginController::IsEmail(std::string_view email) {
    if (email.size() > MaxEmailLength) return false;
    const size_t at = email.find('@');
    if (at == std::string_view::npos || email.find('@', at + 1) != std::string_view::npos) return false;
    return IsLocalPart(email.substr(0, at)) && IsDomain(email.substr(at + 1));
}

void LoginController::Initialize() {
    _disposable += SubscribeClick(View->Skip, [this] { _signalBus->Fire(SignalWindowBack()); });
    _disposable += SubscribeClick(View->ForgotPassword, [this] { _urlOpener->OpenURL(_urlSettings->SiteForgotPassword); });
    _disposable += SubscribeClick(View->Login, [this] { OnLogin(); });
    _disposable += View->Email.OnValueChanged().Subscribe([this](const std::string&) { HideError(); });
    _disposable += View->Password.OnValueChanged().Subscribe([this](const std::string&) { HideError(); });
    _disposable += _signalBus->Subscribe<SignalAuthorize>([this](const SignalAuthorize& signal) { OnAuthorize(signal); });
    HideError();
}

void LoginController::Dispose() { _disposable.Dispose(); }

void LoginController::OnLogin() {
    const std::string& email = View->Email.GetText();
    const std::string& password = View->Password.GetText();
    if (email.empty() || password.empty()) {
        ShowError("Error.EmptyField");
        return;
    }
    if (!IsEmail(email)) {
        ShowError("Error.InvalidEmail");
        return;
    }
    _valtorApiManager->Authorization(Authorization(email, password));
}

void LoginController::OnAuthorize(const SignalAuthorize& signal) {
    if (signal.ErrorCode == ValtorApiErrorCode::InvalidEmailOrPassword) {
        ShowError("Error.InvalidEmailOrPassword");
    } else if (signal.ErrorCode == ValtorApiErrorCode::AccountIsAlreadyTied) {
        ShowError("Error.AccountIsAlreadyTied");
    } else if (signal.ErrorCode == ValtorApiErrorCode::DeviceIsOccupied) {
        ShowError("Error.DeviceIsOccupied");
    } else if (signal.ErrorCode.IsSuccess()) {
        _playerProfile->Email = signal.Email;
        _playerProfile->Nick = signal.NickName;
    }
}

void LoginController::ShowError(const std::string& key) {
    View->Error->SetText(_localizationProvider->Find(key));
    if (ui::Text* text = View->Error->Widget()) text->GetNode().SetActive(true);
}

void LoginController::HideError() {
    View->Error->SetText("");
    if (ui::Text* text = View->Error->Widget()) text->GetNode().SetActive(false);
}

}  // namespace tindrel::Menu
