#pragma once

#include <memory>

#include "platform/di/Inject.h"
#include "ui/gameplay/hud/IGameplayHudElement.h"

namespace tindrel::di {
class SignalBus;
}
namespace tindrel::ui {
class IGameCamera;
}

namespace tindrel {

class GameplayHudView;
class ICoachPlatformView;

// Pins the HUD's two coach markers to the coach platform of the game world,
// so the tutorial can point at the platform and its activation button. The
// positions are asked at every read, so the markers follow the platform.
class CoachPlatformIndicatorGameplayHudElement final : public IGameplayHudElement {
public:
    using Interfaces = di::Types<IGameplayHudElement>;
    using Deps = di::Inject<di::SignalBus, GameplayHudView, ICoachPlatformView, ui::IGameCamera>;
    CoachPlatformIndicatorGameplayHudElement(std::shared_ptr<di::SignalBus> signalBus,
                                             std::shared_ptr<GameplayHudView> view,
                                             std::shared_ptr<ICoachPlatformView> coachPlatform,
                                             std::shared_ptr<ui::IGameCamera> camera);

    void Initialize() override;
    void Dispose() override {}
    void Show() override {}
    void Hide() override {}

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<GameplayHudView> _view;
    std::shared_ptr<ICoachPlatformView> _coachPlatform;
    std::shared_ptr<ui::IGameCamera> _camera;
};

}  // namespace tindrel
