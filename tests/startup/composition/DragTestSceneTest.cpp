/*
 * Loads the drag test scene from the menu, checks the window and the three units it starts with,
 * then drags one hangar onto another and expects their units to change places. The result is read
 * from the scene's PlayerProfile, so the test covers the stored data and not just the picture.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/items/Hangar.h"
#include "foundation/items/Unit.h"
#include "foundation/profile/PlayerProfile.h"
#include "platform/di/Container.h"
#include "platform/engine/ISceneManager.h"
#include "startup/dragtest/DragTestInstaller.h"
#include "tests/startup/StartupRig.h"
#include "ui/framework/windows/WindowController.h"
#include "ui/gameplay/dragtest/DragTestManager.h"

namespace tindrel::testing {
namespace {

// Takes a zero-based slot. An empty hangar or an item of another type gives an empty string, and
// the type check has to come before the static_cast to Unit.
std::string NameIn(PlayerProfile& profile, int slot) {
    const auto& item = profile.Hangars.at(static_cast<size_t>(slot))->GetItem();
    if (!item || item->Type() != ItemType::Unit) return "";
    return static_cast<const Unit&>(*item).Model->Name;
}

TEST(DragTestScene, OpensItsWindowOverThreeTestCatsAndSwapsTwoOfDifferentLevelsDraggedTogether) {
    StartupRig rig;
    ASSERT_TRUE(rig.Until([&] { return rig.InMenu(); }));
    rig.Application.Scenes().LoadSceneAsync(DragTestInstaller::SceneName, engine::LoadSceneMode::Single);
    // The load is asynchronous, so the container is dereferenced only after it has appeared.
    ASSERT_TRUE(rig.Until([&] { return rig.SceneContainer(DragTestInstaller::ContextName) != nullptr; }));
    di::Container& scene = *rig.SceneContainer(DragTestInstaller::ContextName);
    rig.Frame();
    EXPECT_EQ(scene.Resolve<WindowController>()->Stack().back()->Name(), "DragTestWindow");
    auto profile = scene.Resolve<PlayerProfile>();
    // Fatal on purpose, because the reads below index slots 0 to 2.
    ASSERT_GE(profile->Hangars.size(), 3u);
    EXPECT_EQ(NameIn(*profile, 0), "Unit1");
    EXPECT_EQ(NameIn(*profile, 1), "Unit2");
    EXPECT_EQ(NameIn(*profile, 2), "Unit3");

    // The element names count from one and NameIn from zero, so DragHangar2 and DragHangar3 are
    // slots 1 and 2.
    ASSERT_TRUE(rig.Drag("DragHangar2", "DragHangar3"));
    EXPECT_EQ(NameIn(*profile, 1), "Unit3");
    EXPECT_EQ(NameIn(*profile, 2), "Unit2");
}

}  // namespace
}  // namespace tindrel::testing
