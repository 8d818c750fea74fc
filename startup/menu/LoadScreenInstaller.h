#pragma once

#include "platform/di/Installer.h"

namespace tindrel::Menu {

// The loading scene: its window stack with the loading screen, under a canvas
// of its own drawn over the scenes loaded beneath it and open from the start;
// the loading analytics; the loading-failure notice over the loading screen;
// the localization of its texts.
class LoadScreenInstaller final : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace tindrel::Menu
