#include "startup/composition/BackendInstaller.h"

#include <memory>

#include "backend/account/NetRequestService.h"
#include "backend/clock/TimeProvider.h"
#include "backend/facade/ValtorApiManager.h"
#include "platform/di/Container.h"
#include "platform/prefs/IPlayerPrefs.h"
#include "platform/web/IWebRequestService.h"
#include "startup/composition/BackendAddressAssets.h"
#include "webapi/api/ValtorApi.h"
#include "webapi/assets/FileWebApiAssets.h"
#include "webapi/settings/WebApiSettings.h"

namespace tindrel {

void BackendInstaller::BindWebApiClient(di::Container& container, std::shared_ptr<IWebApiAssets> assets) {
    // The menu's server-status request names the same application as the client.
    container.Bind<WebApiSettings>().FromInstance(std::make_shared<WebApiSettings>(assets->LoadSettings()));
    container.Bind<IWebApiAssets>().FromInstance(std::move(assets));
    // Bound after the transport, the preferences and the assets, which it keeps
    // references to: the container drops later bindings first.
    container.Bind<ValtorApi>().FromMethod([](di::Container& owner) {
        return std::make_shared<ValtorApi>(*owner.Resolve<web::IWebRequestService>(),
                                           *owner.Resolve<prefs::IPlayerPrefs>(), *owner.Resolve<IWebApiAssets>());
    });
}

void BackendInstaller::InstallBindings(di::Container& container) {
    BindWebApiClient(container, std::make_shared<BackendAddressAssets>(
                                    std::make_shared<FileWebApiAssets>(_settings.ContentFolder), _settings.BackendAddress));
    container.Bind<IValtorApiManager, IWebCallbacks>().To<ValtorApiManager>().NonLazy();
    container.Bind<INetRequestService>().To<NetRequestService>().NonLazy();
    container.Bind<ITimeProvider>().To<TimeProvider>().NonLazy();
}

}  // namespace tindrel
