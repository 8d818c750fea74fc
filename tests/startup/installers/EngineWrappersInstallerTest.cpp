/*
 * Puts a collider on a stage's canvas, hits it with a ray cast through the installed container,
 * then checks that the ray caster alone can hold the stage alive.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/di/Container.h"
#include "platform/engine/EngineTime.h"
#include "platform/ui/input/Keyboard.h"
#include "platform/ui/physics/Collider2D.h"
#include "platform/ui/physics/IRaycaster.h"
#include "platform/ui/physics/Physics2D.h"
#include "platform/ui/scene/Node.h"
#include "startup/installers/EngineWrappersInstaller.h"
#include "tests/support/ui/StageRig.h"

namespace tindrel::testing {
namespace {

TEST(EngineWrappersInstallerTest, TheRayCasterSeesTheStagesCanvasesAndKeepsTheStageItCastsInto) {
    std::shared_ptr<ui::physics::IRaycaster> raycaster;
    // Weak, so that watching the stage does not keep it alive and spoil the ownership checks at
    // the end.
    std::weak_ptr<UiStage> stage;
    {
        // The rig and the container live only in this block; after it, the ray caster is the one
        // object of the test that can still own the stage.
        StageRig rig;
        stage = rig.Stage;
        di::Container project;
        project.Bind<UiStage>().FromInstance(rig.Stage);
        project.Bind<engine::ITime>().FromInstance(std::make_shared<engine::EngineTime>());
        InstallEngineWrappers(project);
        project.Start();
        EXPECT_NE(project.Resolve<ui::Keyboard>(), nullptr);
        raycaster = project.Resolve<ui::physics::IRaycaster>();

        ui::Node& button = rig.Canvases->Canvas(static_cast<int>(ECanvasId::Ui)).AddChild("WorldButton");
        button.AddComponent<ui::physics::Collider2D>();
        const ui::Vector3 centre = button.WorldPosition();
        // The ray starts at z = -10 over the button's centre and points along +z, so it meets the
        // collider head on.
        const auto hit = raycaster->GetRayIntersection({{centre.x, centre.y, -10.0f}, {0.0f, 0.0f, 1.0f}},
                                                       ui::physics::Physics2D::Infinity, ui::physics::Physics2D::AllLayers);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.Target.get(), &button);
    }
    // The ray caster keeps the stage whose scene it casts into.
    EXPECT_FALSE(stage.expired());
    raycaster.reset();
    EXPECT_TRUE(stage.expired());
}

}  // namespace
}  // namespace tindrel::testing
