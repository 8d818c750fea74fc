/*
 * Fills a scene container with everything the gameplay HUD consists of: the view with its
 * controller, a run of elements, and finally the toast line. The elements are not handed to the
 * controller directly. GameplayHudController asks the container for all IGameplayHudElement
 * bindings and keeps them as one list, so the sequence of calls below becomes the sequence in
 * which the HUD handles them. A new element therefore needs a binding here, placed where it should
 * start and stop.
 */
#include "ui/gameplay/hud/GameplayHudInstaller.h"

// The elements' dependencies, complete where the container constructs them.
#include "backend/leaderboards/ValtorLeaderboardManager.h"
#include "economy/board/HangarsManager.h"
#include "economy/parameters/IBonusCatService.h"
#include "economy/quests/QuestsManager.h"
#include "economy/shop/IShopService.h"
#include "economy/shop/PurchaseManager.h"
#include "foundation/content/economy/IGameContentDatabase.h"
#include "foundation/content/settings/GamePlaySettings.h"
#include "foundation/content/settings/UnitBuyTutorialSettings.h"
#include "foundation/interfaces/IAnalyticsWrapper.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/interfaces/ISurveyService.h"
#include "platform/di/Container.h"
#include "platform/engine/IApplication.h"
#include "platform/prefs/IPlayerPrefs.h"
#include "platform/rx/Scheduler.h"
#include "platform/ui/camera/ICamera.h"
#include "progression/screens/ISpeedBoostController.h"
#include "ui/framework/effects/IFxAnimation.h"
#include "ui/framework/effects/IFxPool.h"
#include "ui/framework/hud/ICoachPlatformView.h"
#include "ui/framework/screens/ScoreCounterRunner.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/framework/windows/UiBindExtensions.h"
#include "ui/gameplay/hud/CoachPlatformIndicatorGameplayHudElement.h"
#include "ui/gameplay/hud/CoinsIndicatorController.h"
#include "ui/gameplay/hud/GameplayHudController.h"
#include "ui/gameplay/hud/GameplayNotificationsController.h"
#include "ui/gameplay/hud/HudButtons.h"
#include "ui/gameplay/hud/LeaderboardButtons.h"
#include "ui/gameplay/hud/MewBonusButtonController.h"
#include "ui/gameplay/hud/NotificableGameplayHudController.h"
#include "ui/gameplay/hud/ShopButtonGameHudController.h"
#include "ui/gameplay/hud/SpeedButtonGameHudController.h"
#include "ui/gameplay/hud/UnlockableGameplayHudController.h"

namespace tindrel {

namespace {

// Registers one instance under the element's own type and under the interfaces listed in its
// Interfaces alias. Sharing that instance matters: SpinButtonGameHudController, for example, is
// listed as IGameplayHudElement, IContentUnlockable and INotificableButton, and an unlock must
// reach the same object that the HUD has started.
template <class TElement>
void BindElement(di::Container& scene) {
    scene.BindInterfacesAndSelfTo<TElement>().AsSingle();
}

}  // namespace

void InstallGameplayHud(di::Container& scene) {
    // The elements take this same GameplayHudView through their own Deps, so the view's binding
    // serves them as well as the controller.
    UiBindExtensions::BindUiView<GameplayHudController, GameplayHudView>(scene, "GameplayHud");
    // The HUD's order: its controller starts, shows, hides and stops them in it.
    BindElement<NotificableGameplayHudController>(scene);
    // Stands with the notificable controller ahead of the buttons, so both are started before any
    // button is.
    BindElement<UnlockableGameplayHudController>(scene);
    BindElement<LeaderboardButtonGameHudController>(scene);
    BindElement<QuestsButtonGameHudController>(scene);
    BindElement<WithdrawButtonGameHudController>(scene);
    BindElement<ShopButtonGameHudController>(scene);
    BindElement<ValtorLeaderboardButtonGameHudController>(scene);
    BindElement<SpeedButtonGameHudController>(scene);
    BindElement<SpinButtonGameHudController>(scene);
    BindElement<LoginButtonGameHudController>(scene);
    BindElement<CoinsIndicatorController>(scene);
    BindElement<ReferralButtonGameplayHudController>(scene);
    BindElement<InAppShopButtonGameplayHudController>(scene);
    BindElement<MapButtonGameplayHudController>(scene);
    BindElement<CardButtonGameplayHudController>(scene);
    BindElement<ActiveBonusesButtonController>(scene);
    BindElement<LootboxButtonGameplayHudController>(scene);
    BindElement<CoachPlatformIndicatorGameplayHudElement>(scene);
    BindElement<SurveysButtonGameplayHudController>(scene);
    BindElement<MewBonusButtonController>(scene);
    // Not a HUD element: its Interfaces alias is empty, so it stays out of the controller's list
    // and hiding the HUD does not hide a toast. CanvasKey puts its view on a canvas of its own.
    UiBindExtensions::BindUiView<GameplayNotificationsController, GameplayNotificationsView>(
        scene, "GameplayNotifications", GameplayNotificationsView::CanvasKey);
}

}  // namespace tindrel
