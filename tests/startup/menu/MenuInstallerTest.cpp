/*
 * Runs the application with the menu installer until the menu scene is up, then checks what that
 * scene's container holds: the focused window, the authorization service and the list of windows,
 * along with the one version request sent. It then starts the loading, waits for the menu scene to
 * go and fires a version answer on the project's bus. With the menu's flow gone, that answer must
 * cause neither an error notice nor a new request.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/interfaces/WindowState.h"
#include "foundation/signals/SignalActualVersion.h"
#include "foundation/signals/SignalError.h"
#include "platform/di/Container.h"
#include "platform/engine/SceneContext.h"
#include "startup/menu/AuthorizationService.h"
#include "startup/menu/MenuInstaller.h"
#include "tests/startup/StartupRig.h"
#include "ui/framework/windows/Window.h"

namespace tindrel::testing {
namespace {

TEST(MenuInstaller, TheMenuSceneOpensTheSplashStartsTheFlowAndEndsItWithTheScene) {
    StartupRig rig(false, {}, {[] { return std::make_unique<Menu::MenuInstaller>(ContentFolder()); }});
    ASSERT_TRUE(rig.Until([&] { return rig.InMenu(); }));
    rig.Frame();
    di::Container* menu = rig.Application.Scenes().FindSceneContext(GameComposition::MenuContextName)->Container();
    ASSERT_NE(menu, nullptr);
    menu->Validate();

    EXPECT_EQ(menu->Resolve<WindowState>()->Name, "SplashScreen") << "the window stack heard the flow's first act";
    EXPECT_EQ(rig.Api->Count("ActualVersion"), 1u);
    // Interface and class must lead to one object, not to an instance each.
    EXPECT_EQ(menu->Resolve<Menu::IAuthorizationService>(), menu->Resolve<Menu::AuthorizationService>());
    std::vector<std::string> windows;
    for (const auto& window : menu->ResolveAllLocal<Window>()) windows.push_back(window->WindowType() + " " + window->Name());
    // The lists are compared in order, so a change of order fails here just as a dropped window
    // does.
    EXPECT_EQ(windows, (std::vector<std::string>{"LoadScreenWindow LoadScreenWindow", "LoginWindow LoginWindow",
                                                 "NotificationWindow NoInternetConnectionWindow",
                                                 "PrivacyPolicyWindow PrivacyPolicy", "SplashScreenWindow SplashScreen",
                                                 "LoadingFailureWindow LoadingFailure"}));

    // With the scene gone, the flow hears nothing on the project's bus.
    ASSERT_TRUE(rig.Loading().LoadGame(false));
    ASSERT_TRUE(rig.Until([&] { return !rig.Application.Scenes().GetSceneByName(LoadLevelService::MenuScene); }));
    std::vector<SignalError> notices;
    auto subscription = rig.Composition->ProjectContainer().Bus().Subscribe<SignalError>(
        [&](const SignalError& notice) { notices.push_back(notice); });
    // Taken right before the answer is fired, with no frame in between, so the loading's own
    // requests cannot change the count.
    const size_t calls = rig.Api->Calls.size();
    rig.Composition->ProjectContainer().Bus().Fire(SignalActualVersion(1, ValtorApiErrorCode(7)));
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(rig.Api->Calls.size(), calls);
}

}  // namespace
}  // namespace tindrel::testing
