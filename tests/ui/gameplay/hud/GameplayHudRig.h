#pragma once

#include <memory>
#include <vector>

#include "platform/di/Container.h"
#include "platform/ui/scene/Node.h"
#include "ui/framework/effects/IFxAnimation.h"

namespace tindrel::testing {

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

// The game scene's HUD over recorded effect moves.
inline void InstallTestGameplayHud(di::Container& scene, const std::shared_ptr<RecordingFxAnimation>& fx) {
    scene.Rebind<IFxAnimation>().FromInstance(std::static_pointer_cast<IFxAnimation>(fx));
}

}  // namespace tindrel::testing
