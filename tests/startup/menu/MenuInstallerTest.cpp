#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backend/account/NetRequestService.h"
#include "economy/account/RestoreSavesService.h"
#include "foundation/persistence/RemoteBackupState.h"
#include "foundation/profile/RemoteProfile.h"
#include "foundation/signals/SignalActualVersion.h"
#include "foundation/signals/SignalDeclarations.h"
#include "foundation/signals/SignalError.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/storage/DataService.h"
#include "platform/di/Container.h"
#include "platform/engine/HeadlessReachability.h"
#include "platform/prefs/MemoryPlayerPrefs.h"
#include "platform/web/FakeWebRequestService.h"
#include "startup/menu/AuthorizationService.h"
#include "startup/menu/MenuInstaller.h"
#include "tests/support/foundation/EchoLocalization.h"
#include "tests/support/di/RecordingSignalLog.h"
#include "tests/support/foundation/RecordingLoadLevelService.h"
#include "tests/support/foundation/RecordingValtorApiManager.h"
#include "webapi/settings/WebApiSettings.h"

namespace tindrel::testing {
namespace {

// The project-wide services the menu's flow takes from its parent.
void BindProjectServices(di::Container& project, const std::shared_ptr<RecordingValtorApiManager>& facade) {
    DeclareProjectSignals(project);
    auto data = std::make_shared<DataService>(std::make_shared<prefs::MemoryPlayerPrefs>());
    project.Bind<IDataService>().FromInstance(data);
    project.Bind<INetRequestService>().FromInstance(
        std::make_shared<NetRequestService>(std::make_shared<web::FakeWebRequestService>()));
    project.Bind<ILoadLevelService>().FromInstance(std::make_shared<RecordingLoadLevelService>());
    project.Bind<WebApiSettings>().FromInstance(std::make_shared<WebApiSettings>());
    project.Bind<IValtorApiManager>().FromInstance(facade);
    project.Bind<IRestoreSavesService>().FromInstance(std::make_shared<RestoreSavesService>(
        std::shared_ptr<di::SignalBus>(std::shared_ptr<void>(), &project.Bus()), data, facade,
        std::make_shared<RemoteBackupState>()));
    project.Bind<ILocalizationProvider>().FromInstance(std::make_shared<EchoLocalization>());
    project.Bind<RemoteProfile>().FromInstance(std::make_shared<RemoteProfile>());
    project.Bind<engine::IReachability>().FromInstance(std::make_shared<engine::HeadlessReachability>());
}

TEST(MenuInstaller, TheMenuSceneStartsTheFlowAndEndsItWithTheScene) {
    di::Container project;
    auto facade = std::make_shared<RecordingValtorApiManager>();
    BindProjectServices(project, facade);
    project.Start();

    di::Container& menu = project.CreateChild();
    Menu::MenuInstaller installer(std::filesystem::path(TINDREL_SOURCE_DIR) / "content");
    menu.Install(installer);
    menu.Validate();
    RecordingSignalLog log(menu.Bus());
    log.Record<SignalWindowOpen>("open", [](const SignalWindowOpen& s) { return s.WindowType; })
        .Record<SignalError>("notice");
    menu.Start();

    EXPECT_EQ(log.Lines, (std::vector<std::string>{"open(SplashScreenWindow)"}));
    EXPECT_EQ(facade->Calls, (std::vector<std::string>{"ActualVersion"}));
    EXPECT_EQ(menu.Resolve<Menu::IAuthorizationService>(), menu.Resolve<Menu::AuthorizationService>());

    // With the scene gone, the flow hears nothing on the project's bus.
    project.DestroyChild(menu);
    log.Clear();
    RecordingSignalLog projectLog(project.Bus());
    projectLog.Record<SignalError>("notice");
    project.Bus().Fire(SignalActualVersion(1, ValtorApiErrorCode(7)));
    EXPECT_TRUE(projectLog.Lines.empty());
    EXPECT_EQ(facade->Calls.size(), 1u);
}

}  // namespace
}  // namespace tindrel::testing
