/*
 * Registers the card screens, the coach platform and the active bonuses in the container of the
 * game scene. InstallCards is the entry point and hands the same container on to the two helpers
 * at its end. A screen goes in as a group: the item factory where its list needs one, then the
 * controller with its view, then the window. The platform has no window here: a callback puts a
 * canvas on the stage, instantiates the screen on it and wraps the result in the view.
 */
#include "ui/gameplay/cards/CardsInstaller.h"

#include <memory>

// The controllers' dependencies, complete where the container constructs them.
#include "ecs/generated/Contexts.h"
#include "ecs/services/ICardService.h"
#include "ecs/services/ISkillService.h"
#include "foundation/content/cards/ICardSettingsDatabase.h"
#include "foundation/content/cards/ICardStyleDatabase.h"
#include "foundation/content/cards/ICoachTimersDatabase.h"
#include "foundation/content/economy/IGameContentDatabase.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/ITutorialInfoManager.h"
#include "platform/di/Container.h"
#include "platform/engine/IApplication.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/screens/ViewBinder.h"
#include "platform/ui/widgets/Text.h"
#include "ui/framework/stage/SceneCanvases.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/framework/windows/UiBindExtensions.h"
#include "ui/framework/windows/WindowCatalogue.h"
#include "ui/gameplay/cards/CardWindows.h"
#include "ui/gameplay/cards/CoachPlatformController.h"
#include "ui/gameplay/cards/CoachPlatformView.h"
#include "ui/gameplay/cards/ParameterPercentageTextFormatter.h"

namespace tindrel {

namespace {

// The platform's canvas: over the track, under the UI.
constexpr int CoachPlatformSortingOrder = -90;
// The key under which the canvas is handed to SceneCanvases. It equals the sorting order in value
// but has another role, so changing the drawing order does not require changing the key.
constexpr int CoachPlatformCanvasKey = -90;

// The template argument picks the implementation while the bound interface stays the same, so
// several calls put several strategies under one interface.
template <class TStrategy>
void BindStrategy(di::Container& scene) {
    scene.Bind<IParameterPercentageTextFormatStrategy>().To<TStrategy>().AsSingle();
}

void InstallActiveBonuses(di::Container& scene) {
    // A new strategy needs its own line here besides its class: nothing else in this function
    // names the strategies, and the formatter below is bound without listing them.
    BindStrategy<SpeedPercentageTextFormatStrategy>(scene);
    BindStrategy<IncomePercentageTextFormatStrategy>(scene);
    BindStrategy<CatShopDiscountPercentageTextFormatStrategy>(scene);
    BindStrategy<OfflineEarningPercentageTextFormatStrategy>(scene);
    BindStrategy<TrackEarningCritChancePercentageFormatStrategy>(scene);
    BindStrategy<MapLocationIncomeEarningPercentageTextFormatStrategy>(scene);
    BindStrategy<AdditionalHangarsPercentageTextFormatStrategy>(scene);
    scene.BindInterfacesTo<ParameterPercentageTextFormatter>().AsSingle();
    BindItemFactory<ActiveBonusItemFactory>(scene, "ActiveBonusItem");
    UiBindExtensions::BindUiView<ActiveBonusesController, ActiveBonusesView>(scene, "ActiveBonuses");
    BindWindow<ActiveBonusesWindow>(scene);
}

void InstallCoachPlatform(di::Container& scene) {
    // One binding covers the concrete view and its interface. The controller asks for the concrete
    // type, and with AsSingle it shares one platform with the users of the interface; two separate
    // bindings could build a second canvas.
    scene.Bind<CoachPlatformView, ICoachPlatformView>()
        .FromMethod([](di::Container& owner) {
            auto stage = owner.Resolve<UiStage>();
            auto canvas = stage->AddCanvas("CoachPlatformCanvas", CoachPlatformSortingOrder);
            // The scene's end takes the canvas off the stage.
            owner.Resolve<SceneCanvases>()->Add(CoachPlatformCanvasKey, canvas);
            auto root = stage->Screens().Instantiate("CoachPlatform", canvas.get());
            // The world's texts are not among the windows' localized ones: the label is written once here.
            ui::ViewBinder(*root, "CoachPlatform").Get<ui::Text>("ActivationButton/Label").Value =
                owner.Resolve<ILocalizationProvider>()->Find("Ui.CoachPlatform.Activate");
            // Shown when the coach content comes.
            root->SetActive(false);
            // The root is moved into the view here, so the label and the hiding have to be done
            // before this line. The view's constructor also needs the stage, to register the
            // root's animator.
            return std::make_shared<CoachPlatformView>(std::move(root), owner.Resolve<engine::IApplication>(), *stage);
        })
        .AsSingle();
    scene.BindInterfacesTo<CoachPlatformController>().AsSingle();
}

}  // namespace

void InstallCards(di::Container& scene) {
    BindItemFactory<CardsListItemFactory>(scene, "CardsListItem");
    UiBindExtensions::BindUiView<CardsListController, CardsListView>(scene, "CardsList");
    BindWindow<CardsListWindow>(scene);
    UiBindExtensions::BindUiView<CardInfoController, CardInfoView>(scene, "CardInfo");
    BindWindow<CardInfoWindow>(scene);
    UiBindExtensions::BindUiView<CardLevelUpController, CardLevelUpView>(scene, "CardLevelUp");
    BindWindow<CardLevelUpWindow>(scene);
    // The assign button's text is given with the template because the selection controller passes
    // a row its images, names and skill texts, but no text for that button.
    BindItemFactory<CoachSelectionItemFactory>(scene, "CoachSelectionItem",
                                               TemplateText::EveryCreate("Assign/Label", "Ui.SelectCoach.Assign"));
    UiBindExtensions::BindUiView<CoachSelectionController, CoachSelectionView>(scene, "CoachSelection");
    BindWindow<CoachSelectionWindow>(scene);
    InstallCoachPlatform(scene);
    InstallActiveBonuses(scene);
}

}  // namespace tindrel
