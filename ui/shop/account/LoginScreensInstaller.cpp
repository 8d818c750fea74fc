/*
 * Registers the three site account windows in the scene's container: the prompt, the sign-in form
 * and the registration form. As with the other account screens, a controller is bound to its view
 * under a key, followed by the window class that wraps the controller.
 */
#include "ui/shop/account/LoginScreensInstaller.h"

// The controllers' dependencies, complete where the container constructs them.
#include "backend/account/ValtorMergeNetworkService.h"
#include "foundation/content/settings/IGameSettingsDatabase.h"
#include "foundation/content/settings/UrlSettings.h"
#include "foundation/interfaces/ILoadLevelService.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/storage/IDataService.h"
#include "platform/di/Container.h"
#include "platform/engine/IUrlOpener.h"
#include "ui/framework/windows/UiBindExtensions.h"
#include "ui/framework/windows/WindowCatalogue.h"
#include "ui/shop/account/LoginWindows.h"

namespace tindrel {

void InstallLoginScreens(di::Container& scene) {
    // The key equals the window's Name(), here "Authorization". The prompt opens the two forms by
    // other strings, "LoginGameWindow" and "RegistrationWindow", which are the class names.
    UiBindExtensions::BindUiView<AuthorizationController, AuthorizationView>(scene, "Authorization");
    BindWindow<AuthorizationWindow>(scene);
    UiBindExtensions::BindUiView<LoginGameController, LoginView>(scene, "LoginGame");
    BindWindow<LoginGameWindow>(scene);
    UiBindExtensions::BindUiView<RegistrationController, RegistrationView>(scene, "Registration");
    BindWindow<RegistrationWindow>(scene);
}

}  // namespace tindrel
