/*
 * Registers the mew bonus controller with its view, and the window that hosts them, in the scene's
 * container.
 */
#include "ui/gameplay/mewbonus/MewBonusInstaller.h"

// The controller's dependencies, complete where the container constructs them.
#include "economy/flyingbonus/MewBonusManager.h"
#include "economy/shop/IHardShopService.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/content/skills/IGameplayBonuses.h"
#include "foundation/content/skills/ISkillsVariablesDatabase.h"
#include "foundation/interfaces/IAdWrapper.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "platform/di/Container.h"
#include "ui/framework/windows/UiBindExtensions.h"
#include "ui/framework/windows/WindowCatalogue.h"
#include "ui/gameplay/mewbonus/MewBonusWindow.h"

namespace tindrel {

void InstallMewBonus(di::Container& scene) {
    // The string is the same one MewBonusWindow::Name() returns. The template sees the controller
    // and its Deps here, hence the long list of includes above.
    UiBindExtensions::BindUiView<MewBonusController, MewBonusView>(scene, "MewBonus");
    BindWindow<MewBonusWindow>(scene);
}

}  // namespace tindrel
