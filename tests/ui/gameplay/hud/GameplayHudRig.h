#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/di/Container.h"
#include "platform/ui/scene/Node.h"
#include "ui/framework/effects/IFxAnimation.h"
#include "ui/framework/effects/IFxPool.h"
#include "ui/framework/screens/ScoreCounterRunner.h"
#include "ui/framework/windows/Window.h"
#include "ui/framework/windows/WindowCatalogue.h"
#include "ui/gameplay/hud/GameplayHudController.h"
#include "ui/gameplay/hud/GameplayHudInstaller.h"

// The coin pool's view type comes with the effects; until it is there, the
// tests' pool, which hands out no view, needs the type complete all the same.
#if __has_include("ui/framework/effects/CoinFxView.h")
#include "ui/framework/effects/CoinFxView.h"
#else
#include "ui/framework/effects/FxView.h"
namespace tindrel {
class CoinFxView : public FxView {};
}  // namespace tindrel
#endif

namespace tindrel::testing {

// The HUD's window as the scene's composition will hold it, for tests that
// drive the HUD in the composed game.
class GameplayHudWindow final : public WindowOf<GameplayHudController> {
public:
    using WindowOf::WindowOf;
    std::string Name() const override { return "GameplayHud"; }
};

// The effect moves as the HUD asks for them: every flight, drawn nowhere.
class RecordingFxAnimation final : public IFxAnimation {
public:
    struct Flight {
        int Count = 0;
        float WaveStrength = 0.0f;
        float StartDispersion = 0.0f;
    };
    std::shared_ptr<ui::Sequence> DOMoveWithWave(IFxPoolBase&, ui::Vector3, ui::Vector3, ui::Node&, int count,
                                                 float waveStrength, float startDispersion) override {
        Flights.push_back({count, waveStrength, startDispersion});
        return nullptr;
    }
    std::shared_ptr<ui::Sequence> DOMove(IFxPoolBase&, ui::Vector3, ui::Vector3, ui::Node&, int count) override {
        Flights.push_back({count, 0.0f, 0.0f});
        return nullptr;
    }
    std::vector<Flight> Flights;
};

// A coin pool that no recorded flight draws from.
class UnusedCoinPool final : public ICoinFxPool {
public:
    CoinFxView& Spawn(ui::Node&) override { throw std::logic_error("the recorded flights spawn no coins"); }
    void Despawn(CoinFxView&) override {}
};

// The HUD and its window in a game scene, over recorded effects.
// The amounts' counter comes with the score bars; rebinding it serves a scene
// that has them and one that has not.
inline void InstallTestGameplayHud(di::Container& scene, const std::shared_ptr<RecordingFxAnimation>& fx) {
    scene.Rebind<ScoreCounterRunner>().AsSingle();
    scene.Bind<IFxAnimation>().FromInstance(std::static_pointer_cast<IFxAnimation>(fx));
    scene.Bind<ICoinFxPool>().FromInstance(std::static_pointer_cast<ICoinFxPool>(std::make_shared<UnusedCoinPool>()));
    InstallGameplayHud(scene);
    BindWindow<GameplayHudWindow>(scene);
}

}  // namespace tindrel::testing
