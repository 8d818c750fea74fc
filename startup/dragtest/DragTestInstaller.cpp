#include "startup/dragtest/DragTestInstaller.h"

#include <memory>

#include "ecs/generated/Contexts.h"
#include "economy/board/DragResolver.h"
#include "economy/board/HangarsLevelManager.h"
#include "economy/board/HangarsManager.h"
#include "economy/items/UnitFactory.h"
#include "economy/items/UsableFactory.h"
#include "economy/levels/LevelsManager.h"
#include "economy/profile/ProfileManager.h"
#include "economy/track/IncomeManager.h"
#include "economy/track/UnitUsable.h"
#include "foundation/content/ContentLoader.h"
#include "foundation/content/ContentTablesInstaller.h"
#include "foundation/interfaces/ITutorialController.h"
#include "foundation/items/ItemType.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalDeclarations.h"
#include "platform/di/Container.h"
#include "startup/menu/SceneCanvas.h"
#include "ui/framework/UiFrameworkInstallers.h"
#include "ui/framework/services/sound/AudioSourcePool.h"
#include "ui/framework/services/sound/SoundsPoolsPoolManager.h"
#include "ui/framework/windows/WindowCatalogue.h"
#include "ui/gameplay/board/HangarBoardInstaller.h"
#include "ui/gameplay/dragtest/DragTestManager.h"
#include "ui/gameplay/dragtest/DragTestWindow.h"

namespace tindrel {

namespace {

// No tutorial runs here: every drag is the player's own.
class NoTutorial final : public ITutorialController {
public:
    bool IsTutorialComplete() const override { return true; }
    // Reports success without starting anything.
    bool StartTutorial(const std::string&) override { return true; }
};

// Makes a fresh profile on each call, so nothing carries over from one run of the scene to the
// next. Soft is the only currency it lists.
std::shared_ptr<PlayerProfile> TestProfile() {
    auto profile = std::make_shared<PlayerProfile>();
    profile->Currencies = {Currency(ECurrencyType::Soft, 10)};
    profile->Level = 1;
    profile->MaxUnitLevel = 50;
    return profile;
}

}  // namespace

void DragTestInstaller::InstallBindings(di::Container& container) {
    InstallWindows(container);
    DeclareGameSignals(container);
    // The tables are read through a loader rooted at the content folder given to the constructor.
    ContentTablesInstaller::BindGameSceneTables(container, ContentLoader(_content));
    Menu::BindSceneCanvas(container, "DragTestCanvas", 0);
    // The board's sounds, without the player's sound settings of the game scene.
    container.BindInterfacesAndSelfTo<AudioSourcePool>().AsSingle();
    container.BindInterfacesTo<SoundsPoolsPoolManager>().AsSingle();

    // Bound as a ready instance, so every class that asks for the profile shares this one object
    // and sees the others' changes.
    container.Bind<PlayerProfile>().FromInstance(TestProfile());
    container.Bind<IDragResolver>().To<DragResolver>();
    // Transient, so each look-up makes a new UnitUsable; the id means it is found only when asked
    // for as ItemType::Unit.
    container.Bind<IUsable>().To<UnitUsable>().AsTransient().WithId(ItemType::Unit);
    container.Bind<IUsableFactory>().To<UsableFactory>();
    container.Bind<IUnitFactory>().To<UnitFactory>();
    container.Bind<ITutorialController>().FromInstance(std::make_shared<NoTutorial>());
    container.Bind<IncomeManager>();
    // Listed under both the interface and the class, so callers may ask for either.
    container.Bind<ILevelsManager, LevelsManager>().To<LevelsManager>();
    container.Bind<IProfileManager>().To<ProfileManager>();
    container.Bind<HangarsManager>();
    container.Bind<HangarsLevelManager>();
    container.Bind<UpgradeManager>();

    InstallHangarBoardViews(container);
    BindWindow<DragTestWindow>(container);
    container.Bind<SceneWindowsCheck>().AsSingle().NonLazy().WithArguments(WindowScene::DragTest);
    // Created when the container starts; without NonLazy it would wait until something resolved
    // it.
    container.Bind<DragTestManager>().NonLazy();
}

}  // namespace tindrel
