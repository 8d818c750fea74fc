#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/anim/AnimationRunner.h"
#include "platform/ui/anim/ParticleComponent.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "tests/support/ui/EffectsRig.h"
#include "tests/support/ui/StageRig.h"
#include "ui/framework/effects/CoinsGainFxPool.h"
#include "ui/framework/effects/TouchFxView.h"
#include "ui/framework/stage/SceneCanvases.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/framework/windows/ECanvasId.h"

namespace tindrel {
namespace {

// The committed effect templates, played on the stage's runner as the game plays them.
struct FxTemplatesFixture : ::testing::Test {
    FxTemplatesFixture() { testing::InstallGameEffects(rig); }

    void Play(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) rig.Stage->Animations().Update(0.05f);
    }

    testing::StageRig rig;
};

// A lap's amount rises from where the track put it and fades out over its
// clip; a crit one also shrinks in from large. A view used again starts seen.
TEST_F(FxTemplatesFixture, ALapsAmountRisesAndFadesOverItsClipAndACritOneAlsoShrinksIn) {
    auto pool = rig.Container.Resolve<CoinsGainFxPool>();
    for (const bool crit : {false, true, false}) {
        SCOPED_TRACE(crit ? "crit" : "plain");
        CoinsGainFxView& view = pool->Spawn(rig.Canvases->Canvas(static_cast<int>(ECanvasId::Ui)));
        view.Node().SetWorldPosition({100.0f, 200.0f, 0.0f});
        const float startY = view.Node().Transform().AnchoredPosition.y;
        view.SetCrit(crit);
        view.PlayAnimation();
        const auto& group = *view.Node().GetComponent<ui::CanvasGroup>();
        EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
        Play(0.05f);
        EXPECT_GT(view.Node().Transform().AnchoredPosition.y, startY);
        if (crit) {
            EXPECT_GT(view.Node().Transform().LocalScale.x, 1.1f);
        } else {
            EXPECT_FLOAT_EQ(view.Node().Transform().LocalScale.x, 1.0f);
        }
        Play(0.95f);
        EXPECT_NEAR(view.Node().Transform().AnchoredPosition.y, startY + 60.0f, 1e-2f);
        EXPECT_NEAR(group.Alpha(), 0.0f, 1e-4f);
        EXPECT_NEAR(view.Node().Transform().LocalScale.x, 1.0f, 1e-4f);
        view.Despawn();
    }
}

// The tap burst plays the particles its template gives its node, which the draw list draws.
TEST_F(FxTemplatesFixture, TheTapBurstPlaysTheParticlesOfItsTemplate) {
    auto burst = rig.Container.Resolve<TouchFxView>();
    const auto* component = burst->Node().GetComponent<ui::ParticleComponent>();
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(&component->System(), &burst->Particles());
    burst->Play();
    Play(0.1f);
    EXPECT_EQ(component->System().Particles().size(), 12u);
}

}  // namespace
}  // namespace tindrel
