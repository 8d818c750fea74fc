/*
 * Fills the game scene's container by stating which class answers for which contract, and leaves
 * the building of the services to the container. A service is created when something asks for it
 * or, where NonLazy is given, as the container starts. Initialize and execution orders then rank
 * the services that depend on others having gone first. Tables, UI, sounds, ads, payments and the
 * rest come from installers and functions called in turn on the same container. The entity world
 * goes in last, over the Contexts that the project container also uses.
 */
#include "startup/composition/GameInstaller.h"

#include "startup/composition/GameBackendBindings.h"
#include "monetisation/payments/PaymentInstaller.h"
#include "startup/composition/UiAssetsInstaller.h"
#include "startup/composition/UiInstaller.h"
#include "startup/composition/ValtorApiErrorHandler.h"
#include "ui/framework/services/sound/SoundInstallers.h"

#include "backend/account/AuthorizedContentManager.h"
#include "backend/account/DLSiteReferralStrategy.h"
#include "backend/account/DepositManager.h"
#include "backend/account/DynamicLinksWrapper.h"
#include "backend/account/LoginSuggestManager.h"
#include "backend/account/MorvaneAdService.h"
#include "backend/account/ValtorMergeNetworkService.h"
#include "backend/connection/KeepAliveService.h"
#include "backend/leaderboards/LeaderboardManager.h"
#include "backend/leaderboards/ValtorLeaderboardManager.h"
#include "backend/membership/StatusGameplayBonusesService.h"
#include "backend/membership/StatusManager.h"
#include "ecs/bootstrap/EcsGameInstaller.h"
#include "ecs/generated/Contexts.h"
#include "economy/account/GameUnlinkDeviceService.h"
#include "economy/account/ReferralSystemManager.h"
#include "economy/board/AdditionalHangarsCountService.h"
#include "economy/board/DragResolver.h"
#include "economy/board/HangarsLevelManager.h"
#include "economy/board/HangarsManager.h"
#include "economy/board/UpgradeManager.h"
#include "economy/boxes/AirdropManager.h"
#include "economy/boxes/BoxUsable.h"
#include "economy/boxes/BoxsService.h"
#include "economy/boxes/ChestService.h"
#include "economy/counters/GameEventManager.h"
#include "economy/counters/GameEventsCollector.h"
#include "economy/counters/WindowEventsCollector.h"
#include "economy/shop/HardShopService.h"
#include "economy/flyingbonus/MewBonusManager.h"
#include "economy/game/GameManager.h"
#include "economy/hints/HelperFingerInfo.h"
#include "economy/hints/HelperFingerManager.h"
#include "economy/items/AuraFactory.h"
#include "economy/items/IncomeAura.h"
#include "economy/items/SpeedBoostAura.h"
#include "economy/items/UnitFactory.h"
#include "economy/items/UsableFactory.h"
#include "economy/levels/LevelsManager.h"
#include "economy/locations/LevelLocationsService.h"
#include "economy/locations/LocationInfoService.h"
#include "economy/offline/OfflineEarningManager.h"
#include "economy/quests/QuestsManager.h"
#include "economy/recovery/ProgressResetManager.h"
#include "economy/rewards/AchievementRewardService.h"
#include "economy/rewards/LevelUpRewardService.h"
#include "economy/rewards/MewBonusRewardService.h"
#include "economy/rewards/QuestRewardService.h"
#include "economy/rewards/ReferralRewardService.h"
#include "economy/rewards/SpinRewardService.h"
#include "economy/rewards/TrivialRewardService.h"
#include "economy/saving/ProfileSaveManager.h"
#include "economy/shop/PurchaseManager.h"
#include "economy/shop/ShopService.h"
#include "economy/skills/SwitchableSkillsManager.h"
#include "economy/track/IncomeManager.h"
#include "economy/track/UnitUsable.h"
#include "foundation/remoteconfig/ConfigRebinding.h"
#include "foundation/content/ContentLoader.h"
#include "foundation/content/ContentTablesInstaller.h"
#include "foundation/items/ItemType.h"
#include "foundation/persistence/PlayerProfileInitializer.h"
#include "foundation/persistence/ProgressManager.h"
#include "foundation/signals/SignalDeclarations.h"
#include "foundation/storage/SettingsService.h"
#include "platform/di/Container.h"
#include "progression/content/GameContentUnlockedService.h"
#include "progression/content/InitializeGameContentService.h"
#include "monetisation/MonetisationInstallers.h"
#include "progression/jackpot/JackpotService.h"
#include "progression/science/SciencePurchaseService.h"

namespace tindrel {

void GameInstaller::InstallBindings(di::Container& container) {
    // A new usable for every item.
    container.Bind<IUsable>().To<UnitUsable>().AsTransient().WithId(ItemType::Unit);
    // Both usables answer to the same contract and are told apart only by id, so a request has to
    // name the ItemType: Box leads here, Unit to the binding above.
    container.Bind<IUsable>().To<BoxUsable>().AsTransient().WithId(ItemType::Box);

    container.Bind<IUnitFactory>().To<UnitFactory>();
    container.Bind<IAuraFactory>().To<AuraFactory>();
    container.Bind<IUsableFactory>().To<UsableFactory>();

    container.Bind<ValtorApiErrorHandler>();

    DeclareGameSignals(container);

    ConfigRebinding::BindConfigs(container, _settings.BuildSetting.ConfigsDownload());

    container.Bind<IDynamicLinksWrapper>().To<DynamicLinksWrapper>().NonLazy().WithExecutionOrder(1);
    container.Bind<IDynamicLinkStrategy>().To<DLSiteReferralStrategy>();

    // Settings and profile initialization share -100, which puts them ahead of the services
    // without an initialize order and of AuthorizedContentManager at 1 and GameManager at 10. The
    // equal numbers do not rank the two against each other, so neither should count on the other
    // having gone first.
    container.Bind<ISettingsService>().To<SettingsService>().NonLazy().WithInitializeOrder(-100);
    container.Bind<PlayerProfileInitializer>().NonLazy().WithInitializeOrder(-100);
    container.Bind<ProgressManager>();
    // Naming the interface and the class in one Bind makes a single registration for both, so a
    // request for either is answered by the same binding. The same form is used below wherever a
    // class is asked for both ways.
    container.Bind<ISwitchableSkillsManager, SwitchableSkillsManager>().To<SwitchableSkillsManager>();
    container.Bind<IGameContentUnlockedService>().To<GameContentUnlockedService>().NonLazy();
    // The order number lives in the class, as it does for LevelsManager below, so a change to it
    // is made there and not in this list.
    container.Bind<IInitializeGameContentService>().To<InitializeGameContentService>().NonLazy().WithExecutionOrder(
        InitializeGameContentService::ExecutionOrder);

    container.Bind<IGameEventCollectors, GameEventManager>().To<GameEventManager>();
    // The two collectors are bound under their own class, with no interface. NonLazy is what gets
    // them built with the scene even when nothing asks for them.
    container.Bind<GameEventsCollector>().NonLazy();
    container.Bind<WindowEventsCollector>().NonLazy();
    container.Bind<IValtorMergeNetworkService>().To<ValtorMergeNetworkService>().NonLazy();

    container.Bind<IProfileSaveManager, ProfileSaveManager>().To<ProfileSaveManager>();
    container.Bind<IKeepAliveService>().To<KeepAliveService>().NonLazy();

    // The reward services are eager, so each exists from the start of the scene without waiting
    // for a first request. LootboxRewardService is not among them because ProjectInstaller binds
    // it in the project container; binding it here too would give the game scene a second
    // registration.
    container.Bind<IAchievementRewardService, AchievementRewardService>().To<AchievementRewardService>().NonLazy();
    container.Bind<ILevelUpRewardService, LevelUpRewardService>().To<LevelUpRewardService>().NonLazy();
    container.Bind<IMewBonusRewardService, MewBonusRewardService>().To<MewBonusRewardService>().NonLazy();
    container.Bind<IQuestRewardService, QuestRewardService>().To<QuestRewardService>().NonLazy();
    container.Bind<IReferralRewardService, ReferralRewardService>().To<ReferralRewardService>().NonLazy();
    container.Bind<ISpinRewardService, SpinRewardService>().To<SpinRewardService>().NonLazy();
    container.Bind<ITrivialRewardService, TrivialRewardService>().To<TrivialRewardService>().NonLazy();

    container.Bind<PurchaseManager>();
    container.Bind<QuestsManager>().NonLazy();
    GameBackendBindings::BindAchievementManager(container);

    // An initialize order of 10 places this after the settings and the profile at -100, the
    // unordered services, and AuthorizedContentManager at 1.
    container.Bind<GameManager>().NonLazy().WithInitializeOrder(10);
    // Execution orders are relative, lower first. Those written out in this function are
    // StatusGameplayBonusesService at -101, StatusManager at -1, DynamicLinksWrapper,
    // ValtorLeaderboardManager and LevelLocationsService at 1, ChestService at 2, AirdropManager
    // at 10 and LoginSuggestManager at 100. InitializeGameContentService and LevelsManager take
    // theirs from constants. Before changing one number, compare it with the others.
    container.Bind<IStatusManager, StatusManager>().To<StatusManager>().NonLazy().WithExecutionOrder(-1);
    container.Bind<IStatusGameplayBonusesService>().To<StatusGameplayBonusesService>().WithExecutionOrder(-101);
    container.Bind<IAdditionalHangarsCountService>().To<AdditionalHangarsCountService>();
    container.Bind<IShopService, ShopService>().To<ShopService>();
    container.Bind<IHardShopService>().To<HardShopService>().NonLazy();
    container.Bind<IncomeManager>();
    container.Bind<ILevelsManager, LevelsManager>().To<LevelsManager>().WithExecutionOrder(LevelsManager::ExecutionOrder);
    container.Bind<UpgradeManager>();
    container.Bind<HangarsManager>();
    container.Bind<HangarsLevelManager>();
    container.Bind<IDragResolver>().To<DragResolver>();

    container.Bind<AirdropManager>().NonLazy().WithExecutionOrder(10);
    container.Bind<BoxsService>().NonLazy();
    container.Bind<OfflineEarningManager>();
    container.Bind<IProgressResetManager>().To<ProgressResetManager>();
    container.Bind<IChestsService>().To<ChestService>().WithExecutionOrder(2);
    // Its first report (no site account) goes to screens that listen from their
    // own initialize hooks, so it starts after the unordered ones.
    container.Bind<AuthorizedContentManager>().WithInitializeOrder(1);
    container.Bind<MewBonusManager>();
    container.Bind<IHelperFingerInfo>().To<HelperFingerInfo>();
    container.Bind<HelperFingerManager>().NonLazy();
    container.Bind<LeaderboardManager>().NonLazy();
    container.Bind<IReferralSystemManager>().To<ReferralSystemManager>().NonLazy();
    container.Bind<IDepositManager>().To<DepositManager>().NonLazy();
    container.Bind<ValtorLeaderboardManager>().NonLazy().WithExecutionOrder(1);
    container.Bind<ILevelLocationsService>().To<LevelLocationsService>().WithExecutionOrder(1);
    container.Bind<ILocationInfoService>().To<LocationInfoService>();
    container.Bind<ISciencePurchaseService>().To<SciencePurchaseService>();
    container.Bind<GameUnlinkDeviceService>().NonLazy();

    container.Bind<IJackpotService>().To<JackpotService>();
    container.Bind<IMorvaneAdService>().To<MorvaneAdService>();
    container.Bind<LoginSuggestManager>().NonLazy().WithExecutionOrder(100);

    // The game assets installer's tables.
    ContentTablesInstaller::BindGameSceneTables(container, ContentLoader(_settings.ContentFolder));

    // The UI: the canvases, then the window framework and window flow; the sounds; the ads; the survey offer
    // walls; the analytics collector; the store purchases; the offers.
    UiAssetsInstaller uiAssets;
    // Each of these installs runs to its end before the next begins, so their bindings land in the
    // order written. GameWindowsInstaller is a separate installer that GameComposition adds after
    // this one and after the extensions, so windows bound by any of them are there for its check.
    container.Install(uiAssets);
    UiInstaller ui;
    container.Install(ui);
    InstallSounds(container);
    InstallAds(container, nullptr, _settings.BuildSetting.AdNetwork());
    InstallSurveys(container);
    InstallAnalyticsCollector(container);
    PaymentInstaller payments;
    container.Install(payments);
    InstallOffers(container);
    InstallSharing(container);

    // A new aura object per request.
    container.Bind<Aura>().To<SpeedBoostAura>().AsTransient().WithId(AuraType::SpeedBoost);
    // As with the usables, the id picks the class: AuraType::Income leads here,
    // AuraType::SpeedBoost to the binding above.
    container.Bind<Aura>().To<IncomeAura>().AsTransient().WithId(AuraType::Income);

    // The shared Contexts is the object ProjectInstaller binds and installs its own systems over,
    // so both sets of systems work on the same entities. The registry is the one GameComposition
    // filled; it is only pointed to here, so it has to be alive when this installer runs.
    EcsGameInstaller ecs("GameContext", _settings.BuildSetting.IsDebug(), *_registry, Contexts::sharedInstance());
    container.Install(ecs);
}

}  // namespace tindrel
