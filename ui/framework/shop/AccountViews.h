#pragma once

#include <memory>
#include <string>

#include "platform/di/Inject.h"
#include "platform/engine/IApplication.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Text.h"
#include "ui/framework/collections/IFactory.h"
#include "ui/framework/collections/ItemViewFactory.h"
#include "ui/framework/collections/UiCollection.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/ScreenView.h"

namespace tindrel {

// The blocking wait while a backend answer or an advert is pending.
class WaitingView final : public ScreenView {
public:
    explicit WaitingView(std::shared_ptr<ui::Node> root) : ScreenView(std::move(root)) {}
};

// Shown while the backend does not answer the keep-alive.
class ReconnectView final : public ScreenView {
public:
    explicit ReconnectView(std::shared_ptr<ui::Node> root) : ScreenView(std::move(root)) {}
};

// Frees the site account from the device it is tied to.
class UnlinkDeviceView final : public ScreenView {
public:
    explicit UnlinkDeviceView(std::shared_ptr<ui::Node> root)
        : ScreenView(std::move(root)),
          UnlinkButton(Bind<ui::Button>("Panel/UnlinkButton")),
          CloseButton(Bind<ui::Button>("Panel/Close")),
          ErrorMessageText(BindText("Panel/ErrorMessageText")),
          MessageText(BindText("Panel/MessageText")),
          UnlinkPriceText(BindText("Panel/UnlinkPriceText")),
          ErrorMessage(BindNode("Panel/ErrorMessageText")) {}

    ui::Button& UnlinkButton;
    ui::Button& CloseButton;
    const std::shared_ptr<LocalizedText> ErrorMessageText;
    const std::shared_ptr<LocalizedText> MessageText;
    const std::shared_ptr<LocalizedText> UnlinkPriceText;
    ui::Node& ErrorMessage;
};

// Asks the player to rate the game in the store.
class RateUsView final : public ScreenView {
public:
    explicit RateUsView(std::shared_ptr<ui::Node> root)
        : ScreenView(std::move(root)),
          Close(Bind<ui::Button>("Panel/Close")),
          Yes(Bind<ui::Button>("Panel/Yes")),
          No(Bind<ui::Button>("Panel/No")),
          DontAskAgain(Bind<ui::Button>("Panel/DontAskAgain")) {}

    ui::Button& Close;
    ui::Button& Yes;
    ui::Button& No;
    ui::Button& DontAskAgain;
};

// One survey provider's row: its icon on the button that opens its offer wall.
class SurveyItemView final : public ScreenView {
public:
    explicit SurveyItemView(std::shared_ptr<ui::Node> root)
        : ScreenView(std::move(root)),
          SurveyButton(Bind<ui::Button>("SurveyButton")),
          Icon(Bind<ui::Image>("SurveyButton/Icon")) {}

    void SetIcon(const std::string& sprite) { Icon.Sprite = sprite; }

    ui::Button& SurveyButton;
    ui::Image& Icon;
};

class SurveysItemCollection final : public UiCollection<SurveyItemView> {
public:
    using UiCollection::UiCollection;
};

using SurveyItemFactory = ItemViewFactory<SurveyItemView>;

// The survey offer walls and the switch that hides the HUD's survey button.
class SurveysView final : public ScreenView {
public:
    using Deps = di::Inject<IFactory<SurveyItemView>, engine::IApplication>;

    SurveysView(std::shared_ptr<ui::Node> root, std::shared_ptr<IFactory<SurveyItemView>> factory,
                std::shared_ptr<engine::IApplication> application)
        : ScreenView(std::move(root)),
          CloseButton(Bind<ui::Button>("Panel/Close")),
          DontShowButton(Bind<ui::Button>("Panel/DontShowButton")),
          SurveysCollection(Binder().HandleAt("Panel/SurveysCollection/Viewport/Content"), std::move(factory),
                            std::move(application)),
          DontShowMark(BindNode("Panel/DontShowMark")) {}

    void SetDontShowActive(bool active) { DontShowMark.SetActive(active); }

    ui::Button& CloseButton;
    ui::Button& DontShowButton;
    SurveysItemCollection SurveysCollection;
    ui::Node& DontShowMark;
};

// Shown after a survey reward.
class SurveyRewardView final : public ScreenView {
public:
    explicit SurveyRewardView(std::shared_ptr<ui::Node> root)
        : ScreenView(std::move(root)), CloseButton(Bind<ui::Button>("Panel/Close")) {}

    ui::Button& CloseButton;
};

// The login-or-register prompt of the screens that need a site account.
class AuthorizationView final : public ScreenView {
public:
    explicit AuthorizationView(std::shared_ptr<ui::Node> root)
        : ScreenView(std::move(root)),
          Close(Bind<ui::Button>("Panel/Close")),
          Login(Bind<ui::Button>("Panel/Login")),
          Register(Bind<ui::Button>("Panel/Register")) {}

    ui::Button& Close;
    ui::Button& Login;
    ui::Button& Register;
};

// The e-mail sign-in form, in the menu's full screen and in the game's pop-up.
// The password field is in password mode: only stars reach the screen.
class LoginView final : public ScreenView {
public:
    explicit LoginView(std::shared_ptr<ui::Node> root)
        : ScreenView(std::move(root)),
          Error(BindText("Panel/Error")),
          Email(Bind<ui::InputField>("Panel/Email")),
          Password(Bind<ui::InputField>("Panel/Password")),
          ForgotPassword(Bind<ui::Button>("Panel/ForgotPassword")),
          Login(Bind<ui::Button>("Panel/Login")),
          Skip(Bind<ui::Button>("Panel/Skip")) {}

    // Writes the error line and shows or hides it.
    void SetError(const std::string& text, bool visible) {
        Error->SetText(text);
        if (ui::Text* widget = Error->Widget()) widget->GetNode().SetActive(visible);
    }

    const std::shared_ptr<LocalizedText> Error;
    ui::InputField& Email;
    ui::InputField& Password;
    ui::Button& ForgotPassword;
    ui::Button& Login;
    ui::Button& Skip;
};

// The site account's registration form.
class RegistrationView final : public ScreenView {
public:
    explicit RegistrationView(std::shared_ptr<ui::Node> root)
        : ScreenView(std::move(root)),
          _errorMessage(BindText("Panel/ErrorMessage")),
          Close(Bind<ui::Button>("Panel/Close")),
          Register(Bind<ui::Button>("Panel/Register")),
          Email(Bind<ui::InputField>("Panel/Email")),
          ConfirmEmail(Bind<ui::InputField>("Panel/ConfirmEmail")),
          Password(Bind<ui::InputField>("Panel/Password")),
          ReferralCode(Bind<ui::InputField>("Panel/ReferralCode")),
          _errorNode(BindNode("Panel/ErrorMessage")) {}

    // An empty text hides the error line; any other shows it.
    void SetError(const std::string& text) {
        _errorMessage->SetText(text);
        _errorNode.SetActive(!text.empty());
    }
    std::string ErrorText() const { return _errorMessage->Text(); }
    bool IsErrorShown() const { return _errorNode.ActiveSelf(); }

private:
    const std::shared_ptr<LocalizedText> _errorMessage;

public:
    ui::Button& Close;
    ui::Button& Register;
    ui::InputField& Email;
    ui::InputField& ConfirmEmail;
    ui::InputField& Password;
    ui::InputField& ReferralCode;

private:
    ui::Node& _errorNode;
};

}  // namespace tindrel
