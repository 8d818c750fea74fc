#pragma once

#include "platform/di/Installer.h"

namespace tindrel {

// The game scene's window framework: the window signals,
// WindowState, the holder of the scene's UI input and the window stack, the
// window flow (the first window, the pop-up queue, the rate-us prompt) and
// the scene's own localization injector, which localizes the scene's views.
// The UI and tutorial signals other than the window signals are declared
// with the game's signals. The windows themselves are bound by
// GameWindowsInstaller, after every installer of the scene.
class UiInstaller final : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace tindrel
