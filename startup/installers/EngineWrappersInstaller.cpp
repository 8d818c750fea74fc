#include "startup/installers/EngineWrappersInstaller.h"

#include <memory>

#include "platform/di/Container.h"
#include "platform/ui/input/Keyboard.h"
#include "platform/ui/physics/Raycaster.h"
#include "ui/framework/stage/UiStage.h"

namespace tindrel {

void InstallEngineWrappers(di::Container& container) {
    container.Bind<ui::physics::IRaycaster>().FromMethod([](di::Container& owner) {
        auto stage = owner.Resolve<UiStage>();
        // Shares the stage's ownership, so the scene lives as long as the ray caster.
        return std::make_shared<ui::physics::Raycaster>(std::shared_ptr<const ui::UiScene>(stage, &stage->Scene()));
    });
    container.Bind<ui::Keyboard>();
}

}  // namespace tindrel
