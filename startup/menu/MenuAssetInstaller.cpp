/*
 * Fills the container it is given with the menu's content tables, its canvas and five view and
 * controller pairs. It binds no windows: MenuInstaller runs it first and then binds the windows
 * that are built on these controllers.
 */
#include "startup/menu/MenuAssetInstaller.h"

#include "foundation/content/ContentLoader.h"
#include "foundation/content/settings/UrlSettings.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/storage/IDataService.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/IUrlOpener.h"
#include "startup/loading/LoadLevelService.h"
#include "startup/menu/IAuthorizationService.h"
#include "foundation/content/ContentTablesInstaller.h"
#include "platform/di/Container.h"
#include "startup/menu/MenuSceneWindows.h"
#include "startup/menu/SceneCanvas.h"
#include "ui/framework/windows/UiBindExtensions.h"

namespace tindrel::Menu {

namespace {
// Below the loading scene's canvas order of 100, so the loading screen is drawn over the menu.
constexpr int MenuCanvasOrder = 0;
}

void MenuAssetInstaller::InstallBindings(di::Container& container) {
    ContentTablesInstaller::BindMenuTables(container, ContentLoader(_content));
    // The canvas comes before the views, which are placed under it.
    BindSceneCanvas(container, "MenuCanvas", MenuCanvasOrder);
    UiBindExtensions::BindUiView<LoadScreenController, LoadScreenView>(container, "LoadScreen");
    UiBindExtensions::BindUiView<NotificationController, NotificationView>(container, "Notification");
    UiBindExtensions::BindUiView<LoginController, LoginView>(container, "Login");
    UiBindExtensions::BindUiView<PrivacyPolicyController, PrivacyPolicyView>(container, "PrivacyPolicy");
    UiBindExtensions::BindUiView<SplashScreenController, SplashScreenView>(container, "SplashScreen");
}

}  // namespace tindrel::Menu
