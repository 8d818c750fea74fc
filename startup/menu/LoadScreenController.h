#pragma once

#include <memory>
#include <string>

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "startup/menu/MenuViews.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {
class LoadLevelService;
}

namespace tindrel::Menu {

// The loading bar: every frame from its creation on, the bar shows the
// current scene change's progress and the text its running step's name.
class LoadScreenController final : public UiController<LoadScreenView>, public di::ITickable {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<LoadScreenView, LoadLevelService>;

    LoadScreenController(std::shared_ptr<LoadScreenView> view, std::shared_ptr<LoadLevelService> loadLevelService);

    int Order() const override { return 1; }
    void Tick() override;

private:
    std::shared_ptr<LoadLevelService> _loadLevelService;
    // The step name written last: the text is localized once per step, not per frame.
    std::string _shownName;
};

}  // namespace tindrel::Menu
