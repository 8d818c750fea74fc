#include "ui/framework/effects/EffectsInstaller.h"

#include <memory>
#include <string>

#include "platform/di/Container.h"
#include "platform/ui/anim/Animator.h"
#include "platform/ui/anim/AnimatorController.h"
#include "platform/ui/anim/ParticleSystem.h"
#include "platform/ui/scene/Node.h"
#include "ui/framework/effects/CoinFxPool.h"
#include "ui/framework/effects/CoinsGainFxPool.h"
#include "ui/framework/effects/ExperienceFxPool.h"
#include "ui/framework/effects/FxAnimation.h"
#include "ui/framework/effects/FxCanvas.h"
#include "ui/framework/effects/FxTouch.h"
#include "ui/framework/effects/ScienceFxPool.h"
#include "ui/framework/effects/TouchFxView.h"
#include "ui/framework/effects/ValtorFxPool.h"
#include "ui/framework/stage/SceneCanvases.h"
#include "ui/framework/stage/UiStage.h"

namespace tindrel {

namespace {

// The lap amount's clip; the track gives the view back once it has played.
constexpr float CoinsGainClipLength = 1.0f;

ui::ParticleSettings ExperienceTrail() {
    ui::ParticleSettings settings;
    settings.Looping = true;
    settings.RateOverTime = 30.0f;
    settings.StartLifetime = 0.3f;
    settings.StartSpeed = 20.0f;
    settings.StartSize = 8.0f;
    settings.StartColor[0] = 0.55f;
    settings.StartColor[1] = 0.85f;
    settings.StartColor[2] = 1.0f;
    return settings;
}

ui::ParticleSettings TouchBurst() {
    ui::ParticleSettings settings;
    settings.Duration = 0.4f;
    settings.Looping = false;
    settings.RateOverTime = 0.0f;
    settings.Bursts = {{0.0f, 12}};
    settings.StartLifetime = 0.4f;
    settings.StartSpeed = 160.0f;
    settings.StartSize = 10.0f;
    return settings;
}

std::shared_ptr<const ui::AnimatorController> CoinsGainAnimations() {
    auto controller = std::make_shared<ui::AnimatorController>();
    controller->Clips = {{CoinsGainFxView::CoinsGainState, CoinsGainClipLength, false},
                         {CoinsGainFxView::CritCoinsGainState, CoinsGainClipLength, false}};
    // Resting until the track plays one of the two.
    controller->States = {{"Idle", "", 1.0f},
                          {CoinsGainFxView::CoinsGainState, CoinsGainFxView::CoinsGainState, 1.0f},
                          {CoinsGainFxView::CritCoinsGainState, CoinsGainFxView::CritCoinsGainState, 1.0f}};
    controller->DefaultState = "Idle";
    return controller;
}

// A copy of the template screen on the effects canvas, in the template's own state.
std::shared_ptr<ui::Node> FromTemplate(FxCanvas& canvas, const char* screen) {
    return canvas.Stage().Screens().Instantiate(screen, &canvas.Root());
}

template <class TView>
std::shared_ptr<TView> MakeActivated(FxCanvas& canvas, const char* screen) {
    return std::make_shared<TView>(FromTemplate(canvas, screen));
}

template <class TInterface, class TPool, class Make>
void BindPool(di::Container& scene, const char* screen, Make make) {
    scene.Bind<TInterface, TPool>()
        .FromMethod([screen, make](di::Container& owner) {
            auto canvas = owner.Resolve<FxCanvas>();
            return std::make_shared<TPool>(screen, [canvas, screen, make] { return make(*canvas, screen); });
        })
        .AsSingle();
}

}  // namespace

void InstallEffects(di::Container& scene) {
    scene.Bind<FxCanvas>().AsSingle();
    BindPool<ICoinFxPool, CoinFxPool>(scene, "CoinFx", MakeActivated<CoinFxView>);
    BindPool<IScienceFxPool, ScienceFxPool>(scene, "ScienceFx", MakeActivated<ScienceFxView>);
    BindPool<IValtorFxPool, ValtorFxPool>(scene, "ValtorFx", MakeActivated<ValtorFxView>);
    BindPool<IExperienceFxPool, ExperienceFxPool>(scene, "ExperienceFx", [](FxCanvas& canvas, const char* screen) {
        auto particles = std::make_shared<ui::ParticleSystem>(ExperienceTrail());
        canvas.Stage().Animations().Add(particles);
        return std::make_shared<ExperienceFxView>(FromTemplate(canvas, screen), particles);
    });
    BindPool<ICoinsGainFxPool, CoinsGainFxPool>(scene, "CoinsGainFx", [](FxCanvas& canvas, const char* screen) {
        auto animator = std::make_shared<ui::Animator>(CoinsGainAnimations());
        canvas.Stage().Animations().Add(animator);
        return std::make_shared<CoinsGainFxView>(FromTemplate(canvas, screen), animator);
    });
    scene.Bind<IFxAnimation>().To<FxAnimation>().AsSingle();
    scene.Bind<TouchFxView>()
        .FromMethod([](di::Container& owner) {
            auto canvas = owner.Resolve<FxCanvas>();
            auto particles = std::make_shared<ui::ParticleSystem>(TouchBurst());
            canvas->Stage().Animations().Add(particles);
            return std::make_shared<TouchFxView>(FromTemplate(*canvas, "TouchFx"), particles);
        })
        .AsSingle();
    scene.Bind<IFxTouch, FxTouch>().To<FxTouch>().AsSingle().NonLazy();
}

}  // namespace tindrel
