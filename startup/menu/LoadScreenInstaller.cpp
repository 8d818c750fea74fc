#include "startup/menu/LoadScreenInstaller.h"

#include <memory>
#include <utility>

#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "platform/di/Container.h"
#include "platform/engine/IApplication.h"
#include "platform/engine/ISceneManager.h"
#include "platform/di/SignalBus.h"
#include "startup/loading/LoadLevelService.h"
#include "startup/loading/LoadingAnalyticService.h"
#include "startup/loading/LoadingFailureWindow.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "startup/menu/MenuSceneWindows.h"
#include "startup/menu/SceneCanvas.h"
#include "ui/framework/UiFrameworkInstallers.h"
#include "ui/framework/services/LocalizationInjector.h"
#include "ui/framework/windows/UiBindExtensions.h"

namespace tindrel::Menu {

namespace {

// Above the game scene's canvases, which are made beneath it while it loads.
constexpr int LoadScreenCanvasOrder = 100;

// The loading screen is the scene's first window, open from the start; the
// loading-failure notice opens over it and goes back to it.
class LoadScreenOpenedAtStart final : public di::IInitializable {
public:
    using Deps = di::Inject<di::SignalBus>;
    explicit LoadScreenOpenedAtStart(std::shared_ptr<di::SignalBus> signalBus) : _signalBus(std::move(signalBus)) {}
    void Initialize() override { _signalBus->Fire(SignalWindowOpen("LoadScreenWindow")); }

private:
    std::shared_ptr<di::SignalBus> _signalBus;
};

}  // namespace

void LoadScreenInstaller::InstallBindings(di::Container& container) {
    InstallWindows(container);
    BindSceneCanvas(container, "LoadScreenCanvas", LoadScreenCanvasOrder);
    UiBindExtensions::BindUiView<LoadScreenController, LoadScreenView>(container, "LoadScreen");
    container.Bind<Window, LoadScreenWindow>().To<LoadScreenWindow>().AsSingle();
    container.BindInterfacesAndSelfTo<LoadingAnalyticService>().AsSingle().NonLazy();
    BindLoadingFailureWindow(container, LoadLevelService::LoadScreenScene);
    container.Bind<LocalizationInjector>().NonLazy();
    container.Bind<LoadScreenOpenedAtStart>().NonLazy();
}

}  // namespace tindrel::Menu
