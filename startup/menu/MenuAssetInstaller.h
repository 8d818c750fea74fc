#pragma once

#include <filesystem>

#include "platform/di/Installer.h"

namespace tindrel::Menu {

// The menu scene's assets: the link and version settings from the content
// folder, the scene's UI canvas, and each view with its controller under it,
// in the order loading screen, notice, login, privacy policy, splash screen.
class MenuAssetInstaller final : public di::Installer {
public:
    explicit MenuAssetInstaller(std::filesystem::path content) : _content(std::move(content)) {}

    void InstallBindings(di::Container& container) override;

private:
    std::filesystem::path _content;
};

}  // namespace tindrel::Menu
