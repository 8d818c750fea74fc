/*
 * Registers the quests screen with the scene's container in three bindings: the row factory, the
 * view paired with its controller, and the window built on that controller.
 */
#include "ui/gameplay/quests/QuestsInstaller.h"

// The controller's dependencies, complete where the container constructs them.
#include "economy/counters/GameEventManager.h"
#include "economy/quests/QuestsManager.h"
#include "economy/rewards/IStatusManager.h"
#include "foundation/content/economy/ItemsDatabase.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/profile/PlayerProfile.h"
#include "platform/di/Container.h"
#include "platform/rx/Scheduler.h"
#include "ui/framework/services/ILocalizationLanguage.h"
#include "ui/framework/windows/UiBindExtensions.h"
#include "ui/framework/windows/WindowCatalogue.h"
#include "ui/gameplay/quests/QuestsWindow.h"

namespace tindrel {

void InstallQuests(di::Container& scene) {
    BindItemFactory<QuestAchievementFactory>(scene, "QuestAchievement");
    // QuestsController is known here through QuestsWindow.h. The window bound next lists this
    // controller, so the two bindings belong together.
    UiBindExtensions::BindUiView<QuestsController, QuestsView>(scene, "Quests");
    BindWindow<QuestsWindow>(scene);
}

}  // namespace tindrel
