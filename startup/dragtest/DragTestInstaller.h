#pragma once

#include <filesystem>
#include <utility>

#include "platform/di/Installer.h"

namespace tindrel {

// The drag test scene: the hangar board and the drag picture over a profile of
// its own (10 coins, level 1, no hangars, highest unit level 50), with the
// board's economy and nothing else, and the manager that fills it.
class DragTestInstaller final : public di::Installer {
public:
    static constexpr const char* SceneName = "DragTest";
    static constexpr const char* ContextName = "DragTestContext";

    explicit DragTestInstaller(std::filesystem::path content) : _content(std::move(content)) {}
    void InstallBindings(di::Container& container) override;

private:
    std::filesystem::path _content;
};

}  // namespace tindrel
