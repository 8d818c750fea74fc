// tindrel: the game, in a window or headless, against the backend its settings or --backend name.

#include <exception>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "app/AppOptions.h"
#include "app/FramePacer.h"
#include "app/GameRunner.h"
#include "app/StartupComposition.h"
#include "app/StopSignals.h"
#include "platform/di/Container.h"
#include "startup/debug/DebugInstaller.h"
#include "startup/headless/HeadlessGameInstaller.h"
#ifdef TINDREL_WITH_SDL
#include "app/sdl/WindowFrames.h"
#include "platform/di/Container.h"
#include "platform/engine/IUrlOpener.h"
#include "platform/render/sdl/SdlMixerAudioBackend.h"
#include "platform/render/sdl/SdlUrlOpener.h"
#include "platform/ui/audio/IAudioBackend.h"

namespace {

// A player at the window hears the game and follows its links in the browser;
// headless runs and screenshots keep the silent back end and open nothing.
class WindowPlatformInstaller final : public tindrel::di::Installer {
public:
    void InstallBindings(tindrel::di::Container& container) override {
        container.Rebind<tindrel::ui::IAudioBackend>().FromInstance(
            std::make_shared<tindrel::render::SdlMixerAudioBackend>());
        container.Rebind<tindrel::engine::IUrlOpener>().FromInstance(std::make_shared<tindrel::render::SdlUrlOpener>());
    }
};

}  // namespace
#endif

namespace {

// Installs the debug tools with the build setting the project binds.
class GameDebugInstaller final : public tindrel::di::Installer {
public:
    void InstallBindings(tindrel::di::Container& container) override { container.Install<tindrel::DebugInstaller>(); }
};

}  // namespace

int main(int argc, char** argv) {
    using namespace tindrel;
    app::AppOptions options;
    try {
        options = app::ParseAppArguments(std::vector<std::string>(argv + 1, argv + argc), TINDREL_DEFAULT_CONTENT);
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n" << app::AppUsage << "\n";
        return 2;
    }
    if (options.Help) {
        std::cout << app::AppUsage << "\n";
        return 0;
    }
    try {
        app::StopSignals::Install();
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    CompositionExtensions extensions;
#ifdef TINDREL_WITH_SDL
    if (!options.Headless && options.Screenshot.empty()) {
        extensions.Project.push_back([]() -> std::unique_ptr<di::Installer> { return std::make_unique<WindowPlatformInstaller>(); });
    }
#endif
    extensions.Game.push_back([skip = options.SkipTutorial]() -> std::unique_ptr<di::Installer> {
        return std::make_unique<HeadlessGameInstaller>(skip);
    });
    // The frame-rate label and the keyboard cheats; a release build binds neither.
    extensions.Game.push_back([]() -> std::unique_ptr<di::Installer> { return std::make_unique<GameDebugInstaller>(); });
    app::StartupComposition composition(std::move(extensions));
    app::RealTimePacer pacer;
#ifdef TINDREL_WITH_SDL
    // Made only for a window, so a headless run never touches SDL or a display.
    std::unique_ptr<app::WindowFrames> window;
    if (!options.Headless) window = std::make_unique<app::WindowFrames>();
    app::GameRunner runner(composition, std::move(options), pacer, &app::StopSignals::Received, window.get());
#else
    app::GameRunner runner(composition, std::move(options), pacer, &app::StopSignals::Received);
#endif
    return runner.Run();
}
