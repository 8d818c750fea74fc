/*
 * Fills the scene's container with the lootbox bindings. The shared views go in first, then one
 * animation sequence, then three screens, where a controller and its view are bound together and
 * the window built on that controller follows. The function returns nothing, so its result is the
 * bindings left in the container.
 */
#include "ui/gameplay/lootbox/LootboxInstaller.h"

// The controllers' dependencies, complete where the container constructs them.
#include "ecs/generated/Contexts.h"
#include "ecs/services/ISkillService.h"
#include "economy/boxes/ChestService.h"
#include "economy/rewards/ITrivialRewardService.h"
#include "foundation/content/cards/ICardSettingsDatabase.h"
#include "foundation/content/cards/ICardStyleDatabase.h"
#include "foundation/content/cards/ILootboxesStyleDatabase.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/ISoundsPoolManager.h"
#include "platform/di/Container.h"
#include "platform/rx/Scheduler.h"
#include "ui/framework/effects/IFxAnimation.h"
#include "ui/framework/effects/IFxPool.h"
#include "ui/framework/elements/JackpotSpinRunner.h"
#include "ui/framework/lootbox/IFxLootboxAnimation.h"
#include "ui/framework/lootbox/LootboxViewsInstaller.h"
#include "ui/framework/screens/ScoreCounterRunner.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/framework/windows/UiBindExtensions.h"
#include "ui/framework/windows/WindowCatalogue.h"
#include "ui/gameplay/lootbox/AnimationSequence.h"
#include "ui/gameplay/lootbox/LootboxWindows.h"

namespace tindrel {

void InstallLootboxScreens(di::Container& scene) {
    InstallLootboxViews(scene);
    // One run for the scene, ready before the first opening.
    scene.Bind<IAnimationSequence>().To<AnimationSequence>().AsSingle().NonLazy();
    // The window type names the same controller through its WindowOf base, so a change of
    // controller type has to be made in both places.
    UiBindExtensions::BindUiView<AnimationLootboxOpenController, AnimationLootboxOpenView>(scene,
                                                                                          "AnimationLootboxOpen");
    BindWindow<AnimationLootboxOpenWindow>(scene);
    UiBindExtensions::BindUiView<ChestOpenController, ChestOpenView>(scene, "ChestOpen");
    BindWindow<ChestOpenWindow>(scene);
    // This string and the window's Name() are separate: the view is bound as ChestPreview, while
    // the window answers ChestPreviewWindow.
    UiBindExtensions::BindUiView<ChestPreviewController, ChestPreviewView>(scene, "ChestPreview");
    BindWindow<ChestPreviewWindow>(scene);
}

}  // namespace tindrel
