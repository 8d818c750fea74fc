/*
 * Registers the lootbox summary's item pool, its animation service and the jackpot reel runner as
 * single instances of the scene container. The pool receives a factory function that builds an
 * item view under the effects canvas together with its own smoke effect.
 */
#include "ui/framework/lootbox/LootboxViewsInstaller.h"

#include <memory>

#include "platform/di/Container.h"
#include "platform/ui/anim/ParticleSystem.h"
#include "platform/ui/scene/Node.h"
#include "ui/framework/effects/FxCanvas.h"
#include "ui/framework/elements/JackpotSpinRunner.h"
#include "ui/framework/lootbox/CardItemLootboxFxPool.h"
#include "ui/framework/lootbox/FxLootboxAnimation.h"
#include "ui/framework/stage/UiStage.h"

namespace tindrel {

namespace {

// A single puff: no steady rate, one burst of 10 at time 0, no loop. MaxParticles equals the
// burst, so a larger burst needs a larger cap as well.
ui::ParticleSettings LandingSmoke() {
    ui::ParticleSettings settings;
    settings.Duration = 0.4f;
    settings.Looping = false;
    settings.RateOverTime = 0.0f;
    settings.Bursts = {{0.0f, 10}};
    settings.StartLifetime = 0.4f;
    settings.StartSpeed = 90.0f;
    settings.StartSize = 10.0f;
    settings.MaxParticles = 10;
    settings.StartColor[0] = 0.85f;
    settings.StartColor[1] = 0.85f;
    settings.StartColor[2] = 0.85f;
    return settings;
}

}  // namespace

void InstallLootboxViews(di::Container& scene) {
    scene.Bind<ICardItemLootboxFxPool, CardItemLootboxFxPool>()
        .FromMethod([](di::Container& owner) {
            auto canvas = owner.Resolve<FxCanvas>();
            // The lambda holds the canvas by shared pointer, so the canvas lives at least as long
            // as the factory.
            return std::make_shared<CardItemLootboxFxPool>([canvas] {
                UiStage& stage = canvas->Stage();
                auto node = stage.Screens().Instantiate(CardItemLootboxView::ScreenName, &canvas->Root());
                // Made in the pool, out of sight until a summary spawns it.
                node->SetActive(false);
                auto smoke = std::make_shared<ui::ParticleSystem>(LandingSmoke());
                // The stage and the item view share this one particle system.
                stage.Animations().Add(smoke);
                return std::make_shared<CardItemLootboxView>(std::move(node), std::move(smoke));
            });
        })
        .AsSingle();
    scene.Bind<IFxLootboxAnimation>().To<FxLootboxAnimation>().AsSingle();
    scene.Bind<JackpotSpinRunner>().AsSingle();
}

}  // namespace tindrel
