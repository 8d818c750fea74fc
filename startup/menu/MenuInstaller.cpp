#include "startup/menu/MenuInstaller.h"

#include "backend/account/NetRequestService.h"
#include "economy/account/IRestoreSavesService.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/content/ContentLoader.h"
#include "foundation/content/ContentTablesInstaller.h"
#include "foundation/content/settings/UrlSettings.h"
#include "foundation/content/settings/VersionSetting.h"
#include "foundation/profile/RemoteProfile.h"
#include "foundation/interfaces/ILoadLevelService.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/signals/SignalWindowActive.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowClose.h"
#include "foundation/signals/SignalWindowFocus.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/storage/IDataService.h"
#include "platform/di/Container.h"
#include "platform/engine/IReachability.h"
#include "startup/menu/AuthorizationService.h"
#include "webapi/settings/WebApiSettings.h"

namespace tindrel::Menu {

void MenuInstaller::InstallBindings(di::Container& container) {
    container.DeclareSignal<SignalWindowOpen>();
    container.DeclareSignal<SignalWindowActive>();
    container.DeclareSignal<SignalWindowBack>();
    container.DeclareSignal<SignalWindowFocus>();
    container.DeclareSignal<SignalWindowClose>();
    ContentTablesInstaller::BindMenuTables(container, ContentLoader(_content));
    container.Bind<IAuthorizationService, AuthorizationService>().To<AuthorizationService>().NonLazy();
}

}  // namespace tindrel::Menu
