#pragma once

#include <memory>

#include "platform/di/Inject.h"
#include "platform/di/Installer.h"
#include "startup/installers/IBuildSetting.h"

namespace tindrel::di {
class Container;
}

namespace tindrel {

// Binds the debug services of the game scene (the frame-rate label and the
// keyboard cheats) when the build is not a release build; a release build
// binds nothing. The cheats are compiled into debug (not NDEBUG) binaries only.
void InstallDebugTools(di::Container& container, const IBuildSetting& buildSetting);

// The same as an installer, reading the build setting the project binds.
class DebugInstaller final : public di::Installer {
public:
    using Deps = di::Inject<IBuildSetting>;

    explicit DebugInstaller(std::shared_ptr<IBuildSetting> buildSetting);

    void InstallBindings(di::Container& container) override;

private:
    std::shared_ptr<IBuildSetting> _buildSetting;
};

}  // namespace tindrel
