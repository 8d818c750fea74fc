#pragma once

#include <filesystem>

#include "platform/di/Installer.h"

namespace tindrel::Menu {

// The menu scene: its window stack and signals, its assets, screens and
// windows, the localization of its texts, and the start-up flow, created at
// once so that it starts with the scene, after everything it opens.
class MenuInstaller final : public di::Installer {
public:
    explicit MenuInstaller(std::filesystem::path content) : _content(std::move(content)) {}

    void InstallBindings(di::Container& container) override;

private:
    std::filesystem::path _content;
};

}  // namespace tindrel::Menu
