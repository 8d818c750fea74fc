#pragma once

#include <memory>

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "platform/ui/scene/Vector2.h"
#include "ui/framework/scene/WorldSpaceUiView.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel::ui {
class IGameCamera;
}
namespace tindrel::ui::physics {
class IRaycaster;
}

namespace tindrel {

// Turns a tap on the game world (one that no view of the HUD took) into a
// press of the world-space button under it: the game camera's ray through the
// tap, cast on the world-space UI layer.
class WorldSpaceUiController final : public UiController<WorldSpaceUiView>,
                                     public di::IInitializable,
                                     public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<WorldSpaceUiView, ui::IGameCamera, ui::physics::IRaycaster>;

    WorldSpaceUiController(std::shared_ptr<WorldSpaceUiView> view, std::shared_ptr<ui::IGameCamera> gameCamera,
                           std::shared_ptr<ui::physics::IRaycaster> raycaster);

    int Order() const override { return 1000; }
    void Initialize() override;
    void Dispose() override;

private:
    void OnClick(ui::Vector2 screenPosition);

    std::shared_ptr<ui::IGameCamera> _gameCamera;
    std::shared_ptr<ui::physics::IRaycaster> _raycaster;
    rx::Disposable _subscription;
};

}  // namespace tindrel
