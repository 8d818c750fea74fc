#pragma once

#include <memory>

#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Slider.h"
#include "ui/framework/shop/AccountViews.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/ScreenView.h"

namespace tindrel::Menu {

// The menu's views: passive members of their screens, bound by path once. The
// screens live in content/screens under the view's name without "View".

// Nothing but its picture.
class SplashScreenView final : public ScreenView {
public:
    explicit SplashScreenView(std::shared_ptr<ui::Node> root) : ScreenView(std::move(root)) {}
};

// The menu's sign-in form is the game's: one view over the same members.
using LoginView = tindrel::LoginView;

class NotificationView final : public ScreenView {
public:
    explicit NotificationView(std::shared_ptr<ui::Node> root)
        : ScreenView(std::move(root)),
          Ok(Bind<ui::Button>("Panel/Ok")),
          Message(BindText("Panel/Message")),
          ButtonText(BindText("Panel/Ok/ButtonText")) {}

    ui::Button& Ok;
    const std::shared_ptr<LocalizedText> Message;
    const std::shared_ptr<LocalizedText> ButtonText;
};

class PrivacyPolicyView final : public ScreenView {
public:
    explicit PrivacyPolicyView(std::shared_ptr<ui::Node> root)
        : ScreenView(std::move(root)),
          Message(BindText("Panel/Message")),
          OpenPrivacyPolicy(Bind<ui::Button>("Panel/OpenPrivacyPolicy")),
          AcceptPrivacyPolicy(Bind<ui::Button>("Panel/AcceptPrivacyPolicy")) {}

    const std::shared_ptr<LocalizedText> Message;
    ui::Button& OpenPrivacyPolicy;
    ui::Button& AcceptPrivacyPolicy;
};

// The texts and the withdrawal note carry fixed content from the screen.
class LoadScreenView final : public ScreenView {
public:
    explicit LoadScreenView(std::shared_ptr<ui::Node> root)
        : ScreenView(std::move(root)),
          Progress(Bind<ui::Slider>("Progress")),
          ProcessName(BindText("ProcessName")),
          ValtorText(BindText("Info/ValtorText")),
          WebText(BindText("Info/WebText")),
          WalletText(BindText("Info/WalletText")),
          WithdrawalInfo(BindNode("Info/WithdrawalInfo")) {}

    ui::Slider& Progress;
    const std::shared_ptr<LocalizedText> ProcessName;
    const std::shared_ptr<LocalizedText> ValtorText;
    const std::shared_ptr<LocalizedText> WebText;
    const std::shared_ptr<LocalizedText> WalletText;
    ui::Node& WithdrawalInfo;
};

}  // namespace tindrel::Menu
