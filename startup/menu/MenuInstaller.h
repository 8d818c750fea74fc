#pragma once

#include <filesystem>

#include "platform/di/Installer.h"

namespace tindrel::Menu {

// The menu scene's own bindings: the scene's five window signals, the menu's
// settings assets from the content folder, and the start-up flow, created at
// once so that it starts with the scene. The menu's screens and window
// controller are bound beside it by the interface's menu installer.
class MenuInstaller final : public di::Installer {
public:
    explicit MenuInstaller(std::filesystem::path content) : _content(std::move(content)) {}

    void InstallBindings(di::Container& container) override;

private:
    std::filesystem::path _content;
};

}  // namespace tindrel::Menu
