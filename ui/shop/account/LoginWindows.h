/*
 * Names the window types of the prompt, the sign-in form and the registration form, each a thin
 * shell around its controller with inherited constructors.
 */
#pragma once

#include <string>

#include "ui/framework/windows/Window.h"
#include "ui/shop/account/AuthorizationController.h"
#include "ui/shop/account/LoginGameController.h"
#include "ui/shop/account/RegistrationController.h"

namespace tindrel {

class AuthorizationWindow final : public WindowOf<AuthorizationController>, public IPopUp {
public:
    using WindowOf::WindowOf;
    // The same text is the key for this screen in the login installer; change both together.
    std::string Name() const override { return "Authorization"; }
};

class LoginGameWindow final : public WindowOf<LoginGameController>, public IPopUp {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "LoginGame"; }
};

class RegistrationWindow final : public WindowOf<RegistrationController>, public IPopUp {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "Registration"; }
};

}  // namespace tindrel
