/*
 * Checks three small installer helpers that share no state: rebinding a value in a child
 * container, a list of plain function listeners, and the build setting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/di/Container.h"
#include "startup/installers/BuildSetting.h"
#include "startup/installers/ContainerRebindExtension.h"
#include "startup/installers/ViewEvents.h"

namespace tindrel::testing {
namespace {

struct Table {
    int Rows = 0;
};

// The factory returns a null pointer, and the scene then falls back to the object bound in its
// parent. The second Resolve shows that the fallback holds on later calls too.
TEST(ContainerRebindExtensionTest, AFactoryThatYieldsNoneKeepsTheBoundObject) {
    di::Container project;
    auto builtIn = std::make_shared<Table>();
    project.Bind<Table>().FromInstance(builtIn);
    di::Container& scene = project.CreateChild();
    ContainerRebindExtension::RebindValue<Table>(scene, [] { return std::shared_ptr<Table>(); });

    EXPECT_EQ(scene.Resolve<Table>(), builtIn);
    EXPECT_EQ(scene.Resolve<Table>(), builtIn);
}

TEST(ContainerRebindExtensionTest, AFactoryWithAProductIsCalledOnce) {
    di::Container project;
    project.Bind<Table>().FromInstance(std::make_shared<Table>());
    di::Container& scene = project.CreateChild();
    int calls = 0;
    ContainerRebindExtension::RebindValue<Table>(scene, [&] {
        ++calls;
        return std::make_shared<Table>(Table{3});
    });

    auto first = scene.Resolve<Table>();
    EXPECT_EQ(first->Rows, 3);
    EXPECT_EQ(scene.Resolve<Table>(), first);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(project.Resolve<Table>()->Rows, 0) << "the project's binding is untouched";
}

// Global because First and Second are plain functions and cannot capture a local. The test clears
// it before use.
std::vector<int> g_heard;
void First() { g_heard.push_back(1); }
void Second() { g_heard.push_back(2); }

TEST(ViewEventsTest, ListenersRunInOrderAndUnlistenRemovesTheFirstEqualOne) {
    g_heard.clear();
    ViewEvents::Event event;
    event.Set();
    EXPECT_TRUE(g_heard.empty());
    event.Listen(First);
    event.Listen(Second);
    event.Listen(First);
    // The list is First, Second, First. Removing the first equal entry leaves Second, First, hence
    // {2, 1}; removing the last one would give {1, 2}.
    event.Unlisten(First);
    event.Set();
    EXPECT_EQ(g_heard, (std::vector<int>{2, 1}));
}

TEST(BuildSettingTest, ThisBuildIsADebugBuildUnlessCompiledForRelease) {
    // The argument comes back as ConfigsDownload, while the expected build type follows NDEBUG.
    const BuildSetting setting = BuildSetting::OfThisBuild(true);
    EXPECT_TRUE(setting.ConfigsDownload());
#ifdef NDEBUG
    EXPECT_EQ(setting.BuildType(), BuildType::Release);
#else
    EXPECT_EQ(setting.BuildType(), BuildType::Debug);
#endif
    EXPECT_FALSE(BuildSetting(BuildType::Release, false).IsDebug());
}

}  // namespace
}  // namespace tindrel::testing
