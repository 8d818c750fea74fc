/*
 * Gives each of the menu's controllers a window type of its own. The classes inherit WindowOf's
 * constructors and add little more than a name, so a window's behaviour lies in its controller and
 * the base.
 */
#pragma once

#include <string>

#include "startup/menu/LoadScreenController.h"
#include "startup/menu/LoginController.h"
#include "startup/menu/NotificationController.h"
#include "startup/menu/PrivacyPolicyController.h"
#include "startup/menu/SplashScreenController.h"
#include "ui/framework/windows/Window.h"

namespace tindrel::Menu {

// The menu scene's five windows, each of one controller; opened by type.
class LoadScreenWindow final : public WindowOf<LoadScreenController> {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "LoadScreenWindow"; }
};

class LoginWindow final : public WindowOf<LoginController> {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "LoginWindow"; }
};

class NotificationWindow final : public WindowOf<NotificationController>, public IPopUp {
public:
    using WindowOf::WindowOf;
    // The name differs from the class name, which MenuWindows::NotificationWindow holds, so the
    // two strings are not interchangeable. The same goes for the privacy and splash windows:
    // "PrivacyPolicy" here is "PrivacyPolicyWindow" there.
    std::string Name() const override { return "NoInternetConnectionWindow"; }
};

class PrivacyPolicyWindow final : public WindowOf<PrivacyPolicyController> {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "PrivacyPolicy"; }
};

class SplashScreenWindow final : public WindowOf<SplashScreenController> {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "SplashScreen"; }
};

}  // namespace tindrel::Menu
