#include "startup/composition/GameWindowsInstaller.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Throw.h"
#include "platform/di/Container.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "startup/headless/HeadlessGameInstaller.h"
#include "ui/framework/windows/WindowCatalogue.h"

namespace tindrel {

namespace {

class GameWindowsCheck final : public di::IInitializable {
public:
    using Deps = di::Inject<di::AllLocal<Window>>;

    explicit GameWindowsCheck(std::vector<std::shared_ptr<Window>> windows) : _windows(std::move(windows)) {}

    void Initialize() override {
        const std::vector<std::string> problems = WindowCatalogue::CheckSceneWindows(WindowScene::Game, _windows);
        if (problems.empty()) return;
        std::string text = "[WindowCatalogue] The game scene's windows are not the catalogue's:";
        for (const std::string& problem : problems) text += " " + problem + ";";
        core::ThrowInvalidOperationException(text);
    }

private:
    std::vector<std::shared_ptr<Window>> _windows;
};

}  // namespace

void GameWindowsInstaller::InstallBindings(di::Container& container) {
    BindStandInWindows(container, WindowScene::Game);
    container.Bind<GameWindowsCheck>().AsSingle().NonLazy();
}

}  // namespace tindrel
