/*
 * Adds the debug services to a scene's container behind two gates, the build setting at run time
 * and NDEBUG at compile time. The installer class only holds the setting and hands it to the free
 * function, which can also be called directly.
 */
#include "startup/debug/DebugInstaller.h"

#include "platform/core/Throw.h"
#include "platform/di/Container.h"

#ifndef NDEBUG
// The services' dependencies, complete for the bindings.
#include "economy/board/HangarsManager.h"
#include "economy/locations/IResourcesLoader.h"
#include "foundation/content/economy/ILevelLocationSettingsDatabase.h"
#include "foundation/interfaces/IBoxManager.h"
#include "foundation/interfaces/ILoadLevelService.h"
#include "foundation/profile/PlayerProfile.h"
#include "progression/lootboxes/IAnimationLootboxOpenController.h"
#include "startup/debug/DebugButtonsService.h"
#include "startup/debug/FpsDrawService.h"
#include "ui/framework/stage/SceneCanvases.h"
#include "ui/framework/stage/UiStage.h"
#endif

namespace tindrel {

void InstallDebugTools(di::Container& container, const IBuildSetting& buildSetting) {
    // Both gates must be open: a Debug setting in an NDEBUG binary still binds nothing.
    if (buildSetting.BuildType() == BuildType::Release) return;
#ifndef NDEBUG
    container.Bind<FpsDrawService>().AsSingle();
    container.Bind<DebugButtonsService>().AsSingle();
#else
    (void)container;
#endif
}

DebugInstaller::DebugInstaller(std::shared_ptr<IBuildSetting> buildSetting) : _buildSetting(std::move(buildSetting)) {
    // Checked here because InstallBindings dereferences the pointer without a test of its own.
    if (!_buildSetting) core::ThrowArgumentNullException("buildSetting");
}

void DebugInstaller::InstallBindings(di::Container& container) { InstallDebugTools(container, *_buildSetting); }

}  // namespace tindrel
