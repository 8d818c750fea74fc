/*
 * Composes the menu scene in one container: the window stack, the assets, the windows over them,
 * then the services that run on top. Later bindings build on earlier ones, so the order of the
 * calls is part of the design.
 */
#include "startup/menu/MenuInstaller.h"

#include "backend/account/NetRequestService.h"
#include "economy/account/IRestoreSavesService.h"
#include "foundation/content/settings/UrlSettings.h"
#include "foundation/content/settings/VersionSetting.h"
#include "foundation/interfaces/ILoadLevelService.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/profile/RemoteProfile.h"
#include "foundation/storage/IDataService.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/IReachability.h"
#include "startup/loading/LoadLevelService.h"
#include "startup/loading/LoadingFailureWindow.h"
#include "startup/menu/AuthorizationService.h"
#include "startup/menu/MenuAssetInstaller.h"
#include "startup/menu/MenuSceneWindows.h"
#include "ui/framework/UiFrameworkInstallers.h"
#include "ui/framework/services/LocalizationInjector.h"
#include "ui/framework/windows/WindowCatalogue.h"
#include "webapi/settings/WebApiSettings.h"

namespace tindrel::Menu {

void MenuInstaller::InstallBindings(di::Container& container) {
    // The window stack first: it starts before the flow, whose first act opens the splash screen.
    InstallWindows(container);
    // A local that is gone once InstallBindings returns, so no binding it makes may refer back to
    // it.
    MenuAssetInstaller assets(_content);
    container.Install(assets);
    // Each window's controller is bound by the assets installer above. A new window needs its view
    // and controller there, and its entry in the catalogue for the check below.
    BindWindow<LoadScreenWindow>(container);
    BindWindow<LoginWindow>(container);
    BindWindow<NotificationWindow>(container);
    BindWindow<PrivacyPolicyWindow>(container);
    BindWindow<SplashScreenWindow>(container);
    BindLoadingFailureWindow(container, LoadLevelService::MenuScene);
    // The menu's windows are the catalogue's, each bound once, or the scene does not start.
    container.Bind<SceneWindowsCheck>().AsSingle().NonLazy().WithArguments(WindowScene::Menu);
    container.Bind<LocalizationInjector>().NonLazy();
    // Bound under the interface as well as the class: the screens need just Authorize and SignIn,
    // and stay independent of the flow's own dependencies.
    container.Bind<IAuthorizationService, AuthorizationService>().To<AuthorizationService>().NonLazy();
}

}  // namespace tindrel::Menu
