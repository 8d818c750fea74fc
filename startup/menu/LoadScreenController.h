#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "startup/menu/MenuViews.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {
class LoadLevelService;
class LoadingProcessor;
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
    // What was shown last: the name is read once per started step and the text
    // localized once per name, so a frame of the loading screen allocates nothing.
    std::weak_ptr<LoadingProcessor> _shownProcessor;
    std::size_t _shownSteps = 0;
    std::string _shownName;
};

}  // namespace tindrel::Menu
