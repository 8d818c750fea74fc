#pragma once

#include "platform/di/Inject.h"
#include "startup/menu/MenuViews.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel::Menu {

// The splash picture: shown and hidden by its window, nothing more.
class SplashScreenController final : public UiController<SplashScreenView> {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<SplashScreenView>;
    using UiController::UiController;

    int Order() const override { return 5; }
};

}  // namespace tindrel::Menu
