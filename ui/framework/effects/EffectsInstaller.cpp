/*
 * Registers how the scene's effects are made, without making the views itself. Each pool binding
 * wraps a maker that copies a template screen onto the effects canvas and builds a view from the
 * copy. The makers share one FxCanvas, resolved when a pool or the touch view is made. Views with
 * particles or an animator also have these added to the stage's animations before the view is
 * built.
 */
#include "ui/framework/effects/EffectsInstaller.h"

#include <memory>
#include <string>

#include "platform/di/Container.h"
#include "platform/ui/anim/AnimatorComponent.h"
#include "platform/ui/anim/ParticleComponent.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/screens/ViewBinder.h"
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

// A copy of the template screen on the effects canvas, in the template's own state.
std::shared_ptr<ui::Node> FromTemplate(FxCanvas& canvas, const char* screen) {
    return canvas.Stage().Screens().Instantiate(screen, &canvas.Root());
}

// The template's particle effect, playing on the stage's runner.
std::shared_ptr<ui::ParticleSystem> ParticlesOf(FxCanvas& canvas, ui::Node& node, const char* view) {
    auto particles = ui::ViewBinder(node, view).Get<ui::ParticleComponent>("").Handle();
    canvas.Stage().Animations().Add(particles);
    return particles;
}

// Serves the views that need nothing but a node.
template <class TView>
std::shared_ptr<TView> MakeActivated(FxCanvas& canvas, const char* screen) {
    return std::make_shared<TView>(FromTemplate(canvas, screen));
}

// The screen name is kept as a bare pointer, so it must outlive the pool; the string literals
// passed below do.
template <class TInterface, class TPool, class Make>
void BindPool(di::Container& scene, const char* screen, Make make) {
    scene.Bind<TInterface, TPool>()
        .FromMethod([screen, make](di::Container& owner) {
            // The factory keeps this shared pointer, so the canvas lives at least as long as the
            // pool that may still grow on it.
            auto canvas = owner.Resolve<FxCanvas>();
            // The pool fills itself as it is constructed, so the first resolve already runs the
            // maker 20 times.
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
        auto node = FromTemplate(canvas, screen);
        // The particles are fetched while node still holds the copy; the next statement moves it
        // into the view.
        auto particles = ParticlesOf(canvas, *node, "ExperienceFxView");
        return std::make_shared<ExperienceFxView>(std::move(node), std::move(particles));
    });
    BindPool<ICoinsGainFxPool, CoinsGainFxPool>(scene, "CoinsGainFx", [](FxCanvas& canvas, const char* screen) {
        // The template's "CoinsGain" and "CritCoinsGain" states; the track gives the view back once one has played.
        auto node = FromTemplate(canvas, screen);
        auto& animator = ui::ViewBinder(*node, "CoinsGainFxView").Get<ui::AnimatorComponent>("");
        canvas.Stage().Animations().Add(animator);
        return std::make_shared<CoinsGainFxView>(std::move(node), animator.Handle());
    });
    scene.Bind<IFxAnimation>().To<FxAnimation>().AsSingle();
    scene.Bind<TouchFxView>()
        .FromMethod([](di::Container& owner) {
            auto canvas = owner.Resolve<FxCanvas>();
            auto node = FromTemplate(*canvas, "TouchFx");
            auto particles = ParticlesOf(*canvas, *node, "TouchFxView");
            return std::make_shared<TouchFxView>(std::move(node), std::move(particles));
        })
        .AsSingle();
    // No other binding here depends on the tap effect, so NonLazy has it made without a request.
    // Making it also resolves the TouchFxView and, through that, the canvas.
    scene.Bind<IFxTouch, FxTouch>().To<FxTouch>().AsSingle().NonLazy();
}

}  // namespace tindrel
