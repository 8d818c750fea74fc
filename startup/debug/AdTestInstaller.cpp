#include "startup/debug/AdTestInstaller.h"

#include "platform/di/Container.h"
#include "platform/sdk/ads/AdSdkStandIn.h"
#include "startup/menu/SceneCanvas.h"
#include "ui/framework/stage/SceneCanvases.h"
#include "ui/framework/stage/UiStage.h"

namespace tindrel {

void AdTestInstaller::InstallBindings(di::Container& container) {
    auto settings = _settings ? _settings : std::make_shared<AdTestSettings>(AdTestSettings::FromProcessEnvironment());
    container.Bind<AdTestSettings>().FromInstance(settings);
    Menu::BindSceneCanvas(container, "AdTestCanvas", 0);
    container.Bind<sdk::IAdSdk, sdk::IAdvertisingIdentifier, sdk::AdSdkStandIn>().To<sdk::AdSdkStandIn>().AsSingle();
    container.Bind<AppLovinAdTestBehaviour>().AsSingle().NonLazy();
}

}  // namespace tindrel
